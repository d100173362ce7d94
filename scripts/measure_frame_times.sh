#!/usr/bin/env bash
# Measures what a player pays for the game in a real window under a virtual X server (Xvfb
# 1280x1024, no window manager, dummy audio), beside XBubble and Frozen Bubble (Debian's bubble
# shooters, installed for the comparison) in the same X server and the same run:
#   - start -> first picture: for hexpop its first presented frame of a plain start (the loading
#     screen), with the pictures rasterised by an earlier start kept (a player's later starts) and
#     from a fresh data folder (the first start); for the others the moment their window is mapped
#     (from just before each is started);
#   - CPU use (% of one core) of the game and of the X server while playing (a pointer-driven
#     player through xdotool aiming and shooting every second; keys for the other two), while the
#     demo bot plays (the game's own player through pointer input, about a shot a second, aimed at
#     matching colours: pops, falls and board moves, which the blind xdotool player rarely makes)
#     and idle
#     (no input: a level, home and the world map; the others on their first screen), counted
#     from WARMUP s after the start to the end, so start-up is not in it;
#   - peak resident memory: of a played level, and of level 1 won by the demo bot and left for
#     the world map;
#   - frames drawn against frames skipped because nothing on the screen changed, and the 99th
#     percentile of a frame's work while playing.
# Each figure is the median of RUNS runs, interleaved.
# Usage: scripts/measure_frame_times.sh [SECONDS] [game options...]
#   default: 10 s of classic level 1 in a 540x960 window, 3 runs, drawn at the virtual display's
#   60 frames a second. RUNS=5 for more runs; OTHERS=0 leaves out the two other games;
#   --renderer software|accelerated among the game options forces a renderer; HEXPOP=path
#   measures another build of the game (its assets beside it), e.g. one of an older commit;
#   XVFB_DISPLAY=N runs the X servers on display :N instead of the first free one.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-10}"
shift || true
game_args=("$@")
# The game starts on the loading screen; without options the measurement plays level 1.
[ ${#game_args[@]} -gt 0 ] || game_args=(--level 1)
runs="${RUNS:-3}"
others="${OTHERS:-1}"
fps=60
warmup="${WARMUP:-1.5}"

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
if [ "$others" = 1 ]; then
  [ -x /usr/games/xbubble ] || need+=(xbubble)
  [ -x /usr/games/frozen-bubble ] || need+=(frozen-bubble)
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "installing ${need[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${need[@]}" >/dev/null
fi
hexpop="${HEXPOP:-build/release/hexpop}"
if [ -z "${HEXPOP:-}" ] && { [ ! -x build/release/hexpop ] || [ ! -d build/release/assets/audio ]; }; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "${CMAKE_BUILD_PARALLEL_LEVEL:-8}" >/dev/null
fi

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A fresh virtual X server for each run, so its own CPU can be counted and no game leaves the
# next one a server it has changed (after the other two games the server's CPU read as nothing).
start_x_server() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -f "$work/display"
  if [ -n "${XVFB_DISPLAY:-}" ]; then
    # A display number of the caller's (a shared machine where each user keeps to a few).
    Xvfb ":$XVFB_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
    xvfb_pid=$!
    sleep 1
    echo "$XVFB_DISPLAY" >"$work/display"
  else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
  fi
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
}

# Nanoseconds on a CPU of every thread of a process so far.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'
}

# A player: presses above the shooter, drags to aim, releases to shoot, once a second.
pointer_player() {  # pointer_player WINDOW_ID
  local x
  while :; do
    for x in 150 270 390; do
      xdotool mousemove --window "$1" 270 600 mousedown 1 2>/dev/null || return 0
      sleep 0.2
      xdotool mousemove --window "$1" "$x" 500 2>/dev/null || return 0
      sleep 0.2
      xdotool mouseup 1 2>/dev/null || return 0
      sleep 0.6
    done
  done
}

# A player of the other two: past their menus with Return, then turns the launcher and fires
# with the arrow keys once a second.
key_player() {  # key_player WINDOW_ID
  local key
  xdotool key --window "$1" Return 2>/dev/null || return 0
  sleep 0.3
  xdotool key --window "$1" Return 2>/dev/null || return 0
  while :; do
    for key in Left Right; do
      xdotool keydown --window "$1" "$key" 2>/dev/null || return 0
      sleep 0.3
      xdotool keyup --window "$1" "$key" key --window "$1" Up 2>/dev/null || return 0
      sleep 0.7
    done
  done
}

# The command of each game.
command_of() {  # command_of GAME DATA_DIR [hexpop options...]
  local game="$1" data="$2"
  shift 2
  case "$game" in
    hexpop) echo "$hexpop" --window 540x960 --seed 7 --fps-cap "$fps" \
      --frames $((seconds * fps)) --data-dir "$data" --frame-log "$data/frames.log" "$@" ;;
    xbubble) echo /usr/games/xbubble ;;
    frozen) echo /usr/games/frozen-bubble --no-sound --no-fullscreen ;;
  esac
}
window_name() {
  case "$1" in hexpop) echo '^hexpop$' ;; xbubble) echo 'XBubble' ;; frozen) echo 'Frozen-Bubble' ;; esac
}

# Figures of one run: first picture (ms), game CPU %, X CPU %, peak MB, drawn, skipped, 99th
# percentile of frame work (ms).
run() {  # run NAME GAME play|idle [hexpop options...]
  local name="$1" game="$2" mode="$3" start game_pid player_pid="" wid="" t0 g0 x0 t1 g1 x1 shown
  shift 3
  local data="$work/$name.data"
  mkdir -p "$data"
  start_x_server
  start=$(date +%s%N)
  # shellcheck disable=SC2046
  HOME="$data" SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M" -o "$work/$name.rss" \
    $(command_of "$game" "$data" "$@") >"$work/$name.out" 2>"$work/$name.err" &
  local time_pid=$!
  for _ in $(seq 300); do
    game_pid=$(pgrep -P "$time_pid" | head -n 1 || true)
    [ -n "$game_pid" ] && break
    sleep 0.01
  done
  for _ in $(seq 1000); do
    wid=$(xdotool search --onlyvisible --name "$(window_name "$game")" 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.01
  done
  shown=$(date +%s%N)
  if [ "$mode" = play ] && [ -n "$wid" ]; then
    if [ "$game" = hexpop ]; then pointer_player "$wid" & else key_player "$wid" & fi
    player_pid=$!
  fi
  sleep "$warmup"
  t0=$(date +%s%N); g0=$(cpu_ns "$game_pid"); x0=$(cpu_ns "$xvfb_pid")
  sleep "$(awk -v s="$seconds" -v w="$warmup" 'BEGIN {print s - w - 0.5}')"
  t1=$(date +%s%N); g1=$(cpu_ns "$game_pid"); x1=$(cpu_ns "$xvfb_pid")
  if [ "$game" = hexpop ]; then wait "$time_pid" || true; else kill "$game_pid" 2>/dev/null || true; wait "$time_pid" 2>/dev/null || true; fi
  [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null && wait "$player_pid" 2>/dev/null || true
  local first drawn=0 skipped=0 p99=0
  first=$(awk -v s="$start" -v w="$shown" 'BEGIN {printf "%.1f", (w - s) / 1e6}')
  if [ "$game" = hexpop ]; then
    local f
    f=$(grep -o 'first_frame_unix_ms=[0-9.]*' "$work/$name.out" | cut -d= -f2 || true)
    [ -n "$f" ] && first=$(awk -v s="$start" -v f="$f" 'BEGIN {printf "%.1f", f - s / 1e6}')
    drawn=$(grep -o 'frames_drawn=[0-9]*' "$work/$name.out" | cut -d= -f2 || echo 0)
    skipped=$(grep -o 'frames_skipped=[0-9]*' "$work/$name.out" | cut -d= -f2 || echo 0)
    [ -s "$data/frames.log" ] && p99=$(awk 'NF >= 2 && $2 + 0 == $2 {print $2}' "$data/frames.log" | sort -g |
      awk '{v[NR] = $1} END {i = int(NR * 0.99); if (i < 1) i = 1; print v[i] + 0}')
  fi
  awk -v f="$first" -v t0="$t0" -v t1="$t1" -v g0="$g0" -v g1="$g1" -v x0="$x0" -v x1="$x1" \
    -v rss="$(tail -n 1 "$work/$name.rss" 2>/dev/null || echo 0)" -v d="$drawn" -v k="$skipped" -v p="$p99" \
    'BEGIN {printf "%s %.2f %.2f %.1f %d %d %.2f\n", f, 100 * (g1 - g0) / (t1 - t0),
            100 * (x1 - x0) / (t1 - t0), rss / 1024, d, k, p}' >"$work/$name.figures"
}

median() {  # median COLUMN FILES...
  local column="$1"
  shift
  awk -v c="$column" '{print $c}' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}
sum() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a + b}'; }
both() {  # both FILES...: game + X server CPU, and the two apart
  echo "$(sum "$(median 2 "$@")" "$(median 3 "$@")") % (game $(median 2 "$@") %, X server $(median 3 "$@") %)"
}

# A plain start whose data folder later starts reuse: its rasterised pictures are kept there.
seconds=4 run warm hexpop idle
for i in $(seq "$runs"); do
  mkdir -p "$work/start$i.data"
  cp -r "$work/warm.data/raster-cache" "$work/start$i.data/" 2>/dev/null || true
  seconds=4 run "start$i" hexpop idle
  seconds=4 run "fresh$i" hexpop idle
  run "play$i" hexpop play "${game_args[@]}"
  run "bot$i" hexpop idle "${game_args[@]}" --bot
  run "idle$i" hexpop idle "${game_args[@]}"
  run "home$i" hexpop idle --scene scn_home
  run "map$i" hexpop idle --scene scn_selectLevel
  if [ "$others" = 1 ]; then
    run "xbplay$i" xbubble play
    run "xbidle$i" xbubble idle
    run "fbplay$i" frozen play
    run "fbidle$i" frozen idle
  fi
done
# Level 1 won by the demo bot, then the result's button back to the map (about 25 s of play):
# once the bot is done, every half second a tap on the rate popup's "not now" (it comes with every
# result until the player has rated, before the result popup) or on the result's "continue",
# until the map shows. The run's figure is only that of a won level left for the map when it
# ended on the map.
won_seconds=40
won_taps=()
for _ in $(seq 20); do won_taps+=(--tap BNotNow --tap BPlay); done
seconds=$won_seconds run won hexpop idle --level 1 --bot "${won_taps[@]}"
won_scene=$(grep -o 'scene=[a-zA-Z_]*' "$work/won.out" || true)
[ "$won_scene" = scene=scn_selectLevel ] ||
  echo "warning: the won run ended in ${won_scene#scene=}, not on the map" >&2

renderer=$(grep -ho 'renderer: .*' "$work/play1.data/hexpop.log" | head -n 1 || true)
echo "runs:                          $runs x ${seconds} s at ${fps} fps, 540x960 (${game_args[*]})"
echo "renderer:                      ${renderer#renderer: }"
echo "start -> first frame shown:    $(median 1 "$work"/start*.figures) ms (a later start;" \
  "first start $(median 1 "$work"/fresh*.figures) ms, straight into the level $(median 1 "$work"/play*.figures "$work"/idle*.figures) ms)"
echo "CPU playing, game + X server:  $(both "$work"/play*.figures)"
echo "CPU bot playing, game + X:    $(both "$work"/bot*.figures) (pops and falls)"
echo "CPU idle, game + X server:     $(both "$work"/idle*.figures)"
echo "CPU idle on home:              $(both "$work"/home*.figures)"
echo "CPU idle on the world map:     $(both "$work"/map*.figures)"
echo "peak resident memory, play:    $(median 4 "$work"/play*.figures) MB"
echo "peak memory, won level -> map: $(median 4 "$work"/won.figures) MB (ended in ${won_scene#scene=})"
echo "frame work, 99th pct, playing: $(median 7 "$work"/play*.figures) ms"
echo "frames drawn / skipped, play:  $(median 5 "$work"/play*.figures) / $(median 6 "$work"/play*.figures)"
echo "frames drawn / skipped, idle:  $(median 5 "$work"/idle*.figures) / $(median 6 "$work"/idle*.figures)"
if [ "$others" = 1 ]; then
  for other in xb:XBubble fb:"Frozen Bubble"; do
    tag="${other%%:*}"
    echo "${other#*:}:"
    echo "  start -> window shown:       $(median 1 "$work"/"$tag"play*.figures "$work"/"$tag"idle*.figures) ms"
    echo "  CPU playing, game + X:       $(both "$work"/"$tag"play*.figures)"
    echo "  CPU idle, game + X:          $(both "$work"/"$tag"idle*.figures)"
    echo "  peak resident memory:        $(median 4 "$work"/"$tag"play*.figures "$work"/"$tag"idle*.figures) MB"
  done
fi
