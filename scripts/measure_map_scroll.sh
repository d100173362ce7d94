#!/usr/bin/env bash
# Frame times of the world map while it scrolls: the 99 level buttons of the shipped level file,
# a record at level 40, and a finger dragging the map up and down without pause.
# Prints what scripts/measure_frame_times.sh prints.
# Usage: [SDL_RENDER_DRIVER=software] scripts/measure_map_scroll.sh [FRAMES]   (default 1200)
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-1200}"
if [ ! -x build/release/hexpop ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j8 >/dev/null
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
build/release/hexpop --headless --frames 1 --scene scn_selectLevel --data-dir "$work/data" \
  >/dev/null 2>&1
python3 scripts/set_record_level.py "$work/data" 40
# Drags of 40 frames up, then down, over and over; the camera eases all the while.
cat > "$work/scroll.input" <<'SCRIPT'
30 drag 0.04 0.85 0.04 0.15 40
72 drag 0.04 0.15 0.04 0.85 40
114 repeat 84
SCRIPT
scripts/measure_frame_times.sh "$frames" --scene scn_selectLevel --data-dir "$work/data" \
  --input "$work/scroll.input"
