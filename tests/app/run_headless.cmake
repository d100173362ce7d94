# Runs the real executable: a short headless run exits 0 with a result line; an unknown flag
# exits 2 with the usage; runs that fail exit non-zero.
# Each run works in a folder of its own, so two test runs at once never share one; a failed run
# leaves its folder for a look.
string(RANDOM LENGTH 12 run)
set(WORK ${WORK}/run-${run})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${HEXPOP} --headless --frames 10 --seed 1 --data-dir ${WORK}/data
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless run exited ${rc}: ${err}")
endif()
if(NOT out MATCHES "result: scene=[^ ]+ frames=10")
  message(FATAL_ERROR "no result line with 10 frames in: ${out}")
endif()

# A run that makes no web request never loads curl: the dynamic loader's own report of the
# libraries it opens names no libcurl.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=libs
  ${HEXPOP} --headless --frames 10 --seed 1 --data-dir ${WORK}/data
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE loaded)
if(NOT rc EQUAL 0 OR NOT loaded MATCHES "libSDL2")
  message(FATAL_ERROR "the loader's report of a headless run (${rc}) names no SDL: ${loaded}")
endif()
if(loaded MATCHES "libcurl")
  message(FATAL_ERROR "a run with no web request loaded curl")
endif()

# The demo mode plays level 1 through pointer input to its result and then exits; the result
# line names it, and the stored record holds it.
execute_process(COMMAND ${HEXPOP} --headless --level 1 --bot --seed 5 --data-dir ${WORK}/bot
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result: scene=scn_play frames=[0-9]+ .*outcome=win stars=[1-3] coins=50")
  message(FATAL_ERROR "the bot did not win level 1 to its result (${rc}): ${out}")
endif()
string(REGEX MATCH "score=[0-9]+" shown_score "${out}")
string(REGEX MATCH "stars=[0-9]" shown_stars "${out}")
string(REPLACE "score=" "" shown_score "${shown_score}")
string(REPLACE "stars=" "" shown_stars "${shown_stars}")
# The record as stored: the database keeps it as one text value.
file(STRINGS ${WORK}/bot/prefs.sqlite3 stored REGEX "\"levelMax\":2,")
if(NOT stored MATCHES "\\{\"bestScore\":0,\"star\":0\\},\\{\"bestScore\":${shown_score},\"star\":${shown_stars}\\}.*\"levelMax\":2,.*\"coin\":50,")
  message(FATAL_ERROR "the stored record does not hold the bot's result: ${stored}")
endif()

execute_process(COMMAND ${HEXPOP} --no-such-flag
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "unknown flag exited ${rc}, expected 2")
endif()
if(NOT err MATCHES "usage: hexpop")
  message(FATAL_ERROR "unknown flag printed no usage: ${err}")
endif()

# Runs that cannot do what they were asked end with a failure code and say why: 2 for a start
# the command line asks for that cannot be made, 1 for an output that could not be written.
function(expect_failure code message)
  execute_process(COMMAND ${HEXPOP} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL ${code} OR NOT err MATCHES "${message}")
    message(FATAL_ERROR "${ARGN}: exited ${rc} (expected ${code}) saying: ${err}")
  endif()
endfunction()
expect_failure(2 "no scene named scn_missing" --headless --frames 3 --scene scn_missing --data-dir ${WORK}/data)
expect_failure(2 "level 100 is not in the level file" --headless --frames 3 --level 100 --data-dir ${WORK}/data)
expect_failure(2 "bad value for --dt: 0.5" --headless --frames 3 --dt 0.5)
expect_failure(2 "bad value for --player: pro" --headless --frames 3 --player pro)
expect_failure(2 "--endless and --level cannot be used together" --headless --frames 3 --endless --level 5)
expect_failure(2 "no assets folder ${WORK}/no-such-assets" --headless --frames 3 --data-dir ${WORK}/data
  --assets ${WORK}/no-such-assets)
expect_failure(2 "input script ${WORK}/no-such.input cannot be read" --headless --frames 3 --data-dir ${WORK}/data
  --input ${WORK}/no-such.input)
expect_failure(1 "could not write the frame log" --headless --frames 3 --data-dir ${WORK}/data
  --frame-log ${WORK}/no-such-folder/frames.txt)
expect_failure(1 "could not write the frame log /dev/full" --headless --frames 3 --data-dir ${WORK}/data
  --frame-log /dev/full)
expect_failure(1 "screenshot not saved" --headless --frames 3 --data-dir ${WORK}/data --screenshot ${WORK}/shot.png)
# Two games started together on one data folder: one plays, the other refuses with the reason.
execute_process(COMMAND sh -c "\"$0\" $1 > /dev/null & first=$!; \"$0\" $1 > /dev/null; second=$?; wait $first; echo $? $second"
  ${HEXPOP} "--headless --frames 6000 --level 1 --data-dir ${WORK}/shared"
  OUTPUT_VARIABLE codes ERROR_VARIABLE err)
string(STRIP "${codes}" codes)
if(NOT (codes STREQUAL "0 1" OR codes STREQUAL "1 0") OR NOT err MATCHES "another game is running with the data folder")
  message(FATAL_ERROR "two games on one data folder exited ${codes} saying: ${err}")
endif()
set(ENV{SDL_VIDEODRIVER} no-such-driver)
expect_failure(1 "cannot start the video system|cannot open a window" --frames 3 --data-dir ${WORK}/data)

# A short run of the play scene in a window under the dummy video driver: it saves a screenshot,
# and every picture and sound it needs is there.
# The windowed run keeps whatever SDL or the desktop writes for a user inside the work folder.
foreach(var HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME)
  file(MAKE_DIRECTORY ${WORK}/home/${var})
  set(ENV{${var}} ${WORK}/home/${var})
endforeach()
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_RENDER_DRIVER} software)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${HEXPOP} --level 12 --frames 30 --window 270x480 --seed 1
  --data-dir ${WORK}/data --screenshot ${WORK}/level12.png
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result: scene=scn_play frames=30")
  message(FATAL_ERROR "windowed play scene run failed (${rc}): ${out} ${err}")
endif()
expect_failure(1 "cannot write screenshot /dev/full" --level 12 --frames 3 --window 270x480 --seed 1
  --data-dir ${WORK}/data --screenshot /dev/full)
file(SIZE ${WORK}/level12.png shot_size)
if(shot_size LESS 10000)
  message(FATAL_ERROR "the play scene screenshot is nearly empty (${shot_size} bytes)")
endif()
if(err MATCHES "missing|unreadable|no clip|not found|cannot load|cannot decode")
  message(FATAL_ERROR "the play scene misses assets: ${err}")
endif()

# Every log line of that run is in the data folder's log file; plain lines (which renderer was
# chosen) stay off the terminal unless --verbose is given.
file(READ ${WORK}/data/hexpop.log logged)
if(NOT logged MATCHES "renderer: software")
  message(FATAL_ERROR "the log file lacks the renderer line: ${logged}")
endif()
if(err MATCHES "renderer:")
  message(FATAL_ERROR "a plain log line reached the terminal without --verbose: ${err}")
endif()
if(logged MATCHES "missing|unreadable|no clip|not found|cannot load|cannot decode")
  message(FATAL_ERROR "the play scene misses assets: ${logged}")
endif()
execute_process(COMMAND ${HEXPOP} --frames 1 --window 270x480 --data-dir ${WORK}/data --verbose
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "renderer: software")
  message(FATAL_ERROR "--verbose did not print the plain log lines (${rc}): ${err}")
endif()

# A run starts on the loading screen and reaches home after the bar (3 s) and one more second.
execute_process(COMMAND ${HEXPOP} --headless --frames 260 --seed 1 --data-dir ${WORK}/menus
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result: scene=scn_home frames=260")
  message(FATAL_ERROR "the loading screen did not lead home (${rc}): ${out} ${err}")
endif()

# An input script taps home's classic button; a script that cannot be read is logged.
file(WRITE ${WORK}/classic.input "# the classic button\n30 tap 0.5 0.531\n")
execute_process(COMMAND ${HEXPOP} --headless --frames 90 --scene scn_home --data-dir ${WORK}/menus
  --input ${WORK}/classic.input
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result: scene=scn_selectLevel frames=90")
  message(FATAL_ERROR "the scripted tap on classic did not reach the level selection (${rc}): ${out}")
endif()
# "press NAME" taps a widget by its name, as --tap NAME does; a name not shown is logged.
file(WRITE ${WORK}/press.input "30 press NoSuchWidget\n40 press BClassic\n")
execute_process(COMMAND ${HEXPOP} --headless --frames 100 --scene scn_home --data-dir ${WORK}/menus
  --input ${WORK}/press.input
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result: scene=scn_selectLevel frames=100"
   OR NOT err MATCHES "nothing to tap named NoSuchWidget")
  message(FATAL_ERROR "the scripted press on classic did not reach the level selection (${rc}): ${out} ${err}")
endif()
execute_process(COMMAND ${HEXPOP} --headless --frames 100 --scene scn_home --data-dir ${WORK}/menus
  --tap BClassic
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result: scene=scn_selectLevel frames=100")
  message(FATAL_ERROR "--tap BClassic did not reach the level selection (${rc}): ${out} ${err}")
endif()
file(WRITE ${WORK}/broken.input "30 pinch 0.5 0.5\n")
execute_process(COMMAND ${HEXPOP} --headless --frames 5 --scene scn_home --data-dir ${WORK}/menus
  --input ${WORK}/broken.input
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "line 1 is not an event")
  message(FATAL_ERROR "a broken input script must be logged and the run go on (${rc}): ${err}")
endif()

# The map in a window: every picture it needs is there.
execute_process(COMMAND ${HEXPOP} --scene scn_selectLevel --frames 30 --window 270x480 --seed 1
  --data-dir ${WORK}/menus --screenshot ${WORK}/map.png
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${WORK}/menus/hexpop.log logged)
if(NOT rc EQUAL 0 OR logged MATCHES "missing|unreadable|not found|cannot load|cannot decode")
  message(FATAL_ERROR "the map misses assets (${rc}): ${logged}")
endif()
# Home in a window, left alone: frames in which nothing drawable changed are not recorded; with
# --verify-drawing they are, and none of them changed.
foreach(verify OFF ON)
  set(flags --scene scn_home --frames 240 --fps-cap 240 --window 270x480 --seed 1
    --data-dir ${WORK}/menus)
  if(verify)
    list(APPEND flags --verify-drawing)
  endif()
  execute_process(COMMAND ${HEXPOP} ${flags} RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "frames_unchanged=[1-9]")
    message(FATAL_ERROR "idle home stood still in no frame (${rc}, verify ${verify}): ${out} ${err}")
  endif()
  if(verify AND NOT out MATCHES "missed_drawing_changes=0([^0-9]|$)")
    message(FATAL_ERROR "idle home changed unseen by the drawing revision: ${out} ${err}")
  endif()
  if(NOT verify AND out MATCHES "missed_drawing_changes")
    message(FATAL_ERROR "frames are verified without --verify-drawing: ${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
