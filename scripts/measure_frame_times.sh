#!/usr/bin/env bash
# Measures the play scene in a real window under a virtual X server:
#   frame time p50/p99 at the game's own 120 fps target, CPU use (% of one core) when capped at
#   60 fps, and the peak resident memory.
# Usage: [SDL_RENDER_DRIVER=software] scripts/measure_frame_times.sh [FRAMES] [game options...]
#   default: 1200 frames of endless mode (the fullest board: 15 full rows), window 540x960.
set -euo pipefail
cd "$(dirname "$0")/.."

frames="${1:-1200}"
shift || true
game_args=("$@")
if [ ${#game_args[@]} -eq 0 ]; then game_args=(--endless); fi

if ! command -v xvfb-run >/dev/null; then
  echo "installing xvfb" >&2
  sudo apt-get install -y xvfb >/dev/null
fi
if [ ! -x build/release/hexpop ] || [ ! -d build/release/assets/audio ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j8 >/dev/null
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {  # run NAME extra-args...
  local name="$1"
  shift
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/time -f "%U %S %e %M" -o "$work/$name.time" \
    build/release/hexpop --window 540x960 --seed 7 --frames "$frames" \
    --frame-log "$work/$name.log" "${game_args[@]}" "$@" >/dev/null 2>&1
}

percentile() {  # percentile FILE COLUMN P
  tail -n +2 "$1" | awk -v c="$2" '{print $c}' | sort -g |
    awk -v p="$3" '{v[NR]=$1} END {i=int((NR-1)*p/100)+1; printf "%.2f", v[i]}'
}

run target120
run cap60 --fps-cap 60

# Skip nothing: the first frames (scene build, first rasterising) belong to the figures too, but
# p50/p99 are barely moved by them.
read -r user sys elapsed rss120 < "$work/target120.time"
read -r user60 sys60 elapsed60 rss60 < "$work/cap60.time"
cpu60=$(awk -v u="$user60" -v s="$sys60" -v e="$elapsed60" 'BEGIN {printf "%.1f", 100*(u+s)/e}')
peak=$(( rss120 > rss60 ? rss120 : rss60 ))

echo "frames per run:              $frames (${game_args[*]})"
echo "render driver:               ${SDL_RENDER_DRIVER:-default (under Xvfb: OpenGL on llvmpipe, which adds threads)}"
echo "120 fps target, interval:    p50 $(percentile "$work/target120.log" 1 50) ms, p99 $(percentile "$work/target120.log" 1 99) ms"
echo "120 fps target, frame work:  p50 $(percentile "$work/target120.log" 2 50) ms, p99 $(percentile "$work/target120.log" 2 99) ms"
echo "60 fps cap, CPU:             ${cpu60} % of one core"
echo "peak resident memory:        $(( peak / 1024 )) MB"
