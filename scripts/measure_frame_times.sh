#!/usr/bin/env bash
# Measures what a player pays for the game in a real window under a virtual X server (Xvfb
# 1280x1024, no window manager, dummy audio), capped at 60 frames per second:
#   - start -> first presented frame (from just before the game is started);
#   - CPU use (% of one core) of the game and of the X server while playing (a pointer-driven
#     player, through xdotool, aiming and shooting every second) and with the level idle (no
#     input), counted from 1.5 s after the start to the end, so start-up is not in it;
#   - peak resident memory of the game;
#   - frames drawn against frames skipped because nothing on the screen changed.
# Each figure is the median of RUNS runs (play and idle runs interleaved).
# Usage: scripts/measure_frame_times.sh [SECONDS] [game options...]
#   default: 10 s of classic level 1 in a 540x960 window, 3 runs. RUNS=5 for more runs;
#   --renderer software|accelerated among the game options forces a renderer.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-10}"
shift || true
game_args=("$@")
# The game starts on the loading screen; without options the measurement plays level 1.
[ ${#game_args[@]} -gt 0 ] || game_args=(--level 1)
runs="${RUNS:-3}"
fps=60
warmup=1.5

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
if [ ${#need[@]} -gt 0 ]; then
  echo "installing ${need[*]}" >&2
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${need[@]}" >/dev/null
fi
if [ ! -x build/release/hexpop ] || [ ! -d build/release/assets/audio ]; then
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

# One virtual X server for every run, so its own CPU can be counted.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# Nanoseconds on a CPU of every thread of a process so far.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'
}

# A player: presses above the shooter, drags to aim, releases to shoot, once a second.
play() {  # play WINDOW_ID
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

run() {  # run NAME play|idle
  local name="$1" mode="$2" start game_pid player_pid="" wid t0 g0 x0 t1 g1 x1
  mkdir -p "$work/$name.data"
  start=$(date +%s%N)
  SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M" -o "$work/$name.rss" \
    build/release/hexpop --window 540x960 --seed 7 --fps-cap "$fps" \
    --frames $((seconds * fps)) --data-dir "$work/$name.data" "${game_args[@]}" \
    >"$work/$name.out" 2>"$work/$name.err" &
  local time_pid=$!
  for _ in $(seq 100); do
    game_pid=$(pgrep -P "$time_pid" hexpop || true)
    [ -n "$game_pid" ] && break
    sleep 0.01
  done
  if [ "$mode" = play ]; then
    wid=$(xdotool search --sync --onlyvisible --name '^hexpop$' | head -n 1)
    play "$wid" &
    player_pid=$!
  fi
  sleep "$warmup"
  t0=$(date +%s%N); g0=$(cpu_ns "$game_pid"); x0=$(cpu_ns "$xvfb_pid")
  sleep "$(awk -v s="$seconds" -v w="$warmup" 'BEGIN {print s - w - 0.5}')"
  t1=$(date +%s%N); g1=$(cpu_ns "$game_pid"); x1=$(cpu_ns "$xvfb_pid")
  wait "$time_pid"
  [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null && wait "$player_pid" 2>/dev/null || true
  local shown drawn skipped
  shown=$(grep -o 'first_frame_unix_ms=[0-9.]*' "$work/$name.out" | cut -d= -f2)
  drawn=$(grep -o 'frames_drawn=[0-9]*' "$work/$name.out" | cut -d= -f2)
  skipped=$(grep -o 'frames_skipped=[0-9]*' "$work/$name.out" | cut -d= -f2)
  awk -v s="$start" -v f="$shown" -v t0="$t0" -v t1="$t1" -v g0="$g0" -v g1="$g1" \
    -v x0="$x0" -v x1="$x1" -v rss="$(tail -n 1 "$work/$name.rss")" -v d="$drawn" -v k="$skipped" \
    'BEGIN {printf "%.1f %.2f %.2f %.1f %d %d\n", f - s / 1e6, 100 * (g1 - g0) / (t1 - t0),
            100 * (x1 - x0) / (t1 - t0), rss / 1024, d, k}' >"$work/$name.figures"
}

median() {  # median COLUMN FILES...
  local column="$1"
  shift
  awk -v c="$column" '{print $c}' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

for i in $(seq "$runs"); do
  run "play$i" play
  run "idle$i" idle
done

renderer=$(grep -ho 'renderer: .*' "$work/play1.data/hexpop.log" | head -n 1 || true)
plays=("$work"/play*.figures)
idles=("$work"/idle*.figures)
sum() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a + b}'; }
echo "runs:                          $runs x ${seconds} s at ${fps} fps, 540x960 (${game_args[*]:-level 1})"
echo "renderer:                      ${renderer#renderer: }"
echo "start -> first frame shown:    $(median 1 "${plays[@]}" "${idles[@]}") ms"
echo "CPU playing, game + X server:  $(sum "$(median 2 "${plays[@]}")" "$(median 3 "${plays[@]}")") %" \
  "(game $(median 2 "${plays[@]}") %, X server $(median 3 "${plays[@]}") %)"
echo "CPU idle, game + X server:     $(sum "$(median 2 "${idles[@]}")" "$(median 3 "${idles[@]}")") %" \
  "(game $(median 2 "${idles[@]}") %, X server $(median 3 "${idles[@]}") %)"
echo "peak resident memory:          $(median 4 "${plays[@]}" "${idles[@]}") MB"
echo "frames drawn / skipped, play:  $(median 5 "${plays[@]}") / $(median 6 "${plays[@]}")"
echo "frames drawn / skipped, idle:  $(median 5 "${idles[@]}") / $(median 6 "${idles[@]}")"
