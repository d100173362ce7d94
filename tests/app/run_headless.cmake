# Runs the real executable: a short headless run exits 0 with a result line; an unknown flag
# exits 2 with the usage.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${HEXPOP} --headless --frames 10 --seed 1 --data-dir ${WORK}/data
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless run exited ${rc}: ${err}")
endif()
if(NOT out MATCHES "result: scene=[^ ]+ frames=10")
  message(FATAL_ERROR "no result line with 10 frames in: ${out}")
endif()

# The demo mode plays level 1 through pointer input to its result and then exits.
execute_process(COMMAND ${HEXPOP} --headless --level 1 --bot --seed 5 --data-dir ${WORK}/bot
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result: scene=scn_play frames=[0-9]+ .*outcome=(win|lose)")
  message(FATAL_ERROR "the bot did not play level 1 to its result (${rc}): ${out}")
endif()

execute_process(COMMAND ${HEXPOP} --no-such-flag
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "unknown flag exited ${rc}, expected 2")
endif()
if(NOT err MATCHES "usage: hexpop")
  message(FATAL_ERROR "unknown flag printed no usage: ${err}")
endif()

execute_process(COMMAND ${HEXPOP} --headless --frames 3 --scene scn_missing --data-dir ${WORK}/data
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "scn_missing")
  message(FATAL_ERROR "an unregistered scene must be logged by name and the run go on (${rc}): ${err}")
endif()

# A short run of the play scene in a window under the dummy video driver: it saves a screenshot,
# and every picture and sound it needs is there.
set(ENV{SDL_VIDEODRIVER} dummy)
set(ENV{SDL_RENDER_DRIVER} software)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(COMMAND ${HEXPOP} --level 12 --frames 30 --window 270x480 --seed 1
  --data-dir ${WORK}/data --screenshot ${WORK}/level12.png
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "result: scene=scn_play frames=30")
  message(FATAL_ERROR "windowed play scene run failed (${rc}): ${out} ${err}")
endif()
file(SIZE ${WORK}/level12.png shot_size)
if(shot_size LESS 10000)
  message(FATAL_ERROR "the play scene screenshot is nearly empty (${shot_size} bytes)")
endif()
if(err MATCHES "missing|unreadable|no clip|not found|cannot load|cannot decode")
  message(FATAL_ERROR "the play scene misses assets: ${err}")
endif()
