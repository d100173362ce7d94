#!/usr/bin/env bash
# Takes the screenshots of the screens around play shown in the README, with the game's own
# screenshot mode under SDL's dummy video driver:
#   docs/screen_loading.png, docs/screen_home.png, docs/screen_settings.png,
#   docs/map_level_1.png (a new record), docs/map_level_40.png (a record at level 40),
#   docs/level_popup.png.
# Usage: scripts/take_screenshots.sh   (after a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/hexpop
[ -x "$game" ] || { echo "build the release preset first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

shot() {  # shot NAME DATA_DIR game-args...
  local name="$1" data="$2"
  shift 2
  "$game" --window 540x960 --seed 3 --data-dir "$data" --screenshot "docs/$name.png" "$@" \
    >/dev/null 2>"$work/$name.log" || { cat "$work/$name.log" >&2; exit 1; }
  echo "docs/$name.png"
}

script() {  # script NAME lines...: writes an input script
  local name="$1"
  shift
  printf '%s\n' "$@" > "$work/$name.input"
  echo "$work/$name.input"
}

shot screen_loading "$work/fresh" --frames 80
shot screen_home "$work/fresh" --scene scn_home --frames 120
shot screen_settings "$work/fresh" --scene scn_home --frames 150 \
  --input "$(script settings '100 tap 0.111 0.854')"
shot map_level_1 "$work/fresh" --scene scn_selectLevel --frames 200
"$game" --headless --frames 1 --scene scn_selectLevel --data-dir "$work/forty" >/dev/null 2>&1
python3 scripts/set_record_level.py "$work/forty" 40
shot map_level_40 "$work/forty" --scene scn_selectLevel --frames 240
shot level_popup "$work/fresh" --scene scn_selectLevel --frames 200 \
  --input "$(script popup '120 tap 0.5 0.845')"
