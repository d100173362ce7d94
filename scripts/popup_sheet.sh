#!/usr/bin/env bash
# Takes every popup, panel and dialog of the game at the three common phone shapes (9:16, 9:19.5
# and 3:4) with the game's own screenshot mode under SDL's dummy video driver, and puts them on
# one sheet: docs/popup_sheet.png (one row per popup, one column per shape; the row names are in
# docs/popup_sheet.md). The won result needs the bot to finish a level first and the lost one a
# timed level's clock to run out (about 40 s each, in real time); the shots run a few at a time.
# Usage: scripts/popup_sheet.sh [build/release/hexpop] [docs]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/hexpop}
out=${2:-docs}
[ -x "$game" ] || { echo "build the release preset first" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shapes=(540x960 450x975 600x800)
jobs_at_once=${HEXPOP_SHEET_JOBS:-5}

# A record with no bombs and some coins, so a booster button opens the shop.
record_without_bombs() {
  "$game" --headless --frames 1 --data-dir "$1" >/dev/null 2>&1
  python3 scripts/set_record_fields.py "$1" numItemBomb=0 coin=420
}

# The window fraction (x y) of a point DX DY reference units from the centre of a SHAPE window
# (the interface canvas keeps the whole 1080 x 1920 area in view).
at() {  # at SHAPE DX DY
  python3 - "$@" <<'PY'
import sys
w, h = map(int, sys.argv[1].split("x"))
dx, dy = float(sys.argv[2]), float(sys.argv[3])
scale = min(w / 1080, h / 1920)
print(f"{0.5 + dx * scale / w:.4f} {0.5 - dy * scale / h:.4f}")
PY
}

script() {  # script NAME lines...: writes an input script, prints its path
  local name=$1
  shift
  printf '%s\n' "$@" > "$work/$name.input"
  echo "$work/$name.input"
}

# The popups in sheet order: name, then the game's arguments (words in capitals are filled in per
# shape by shoot below).
popups=(
  "result_won|--level 1 --seed 5 --bot"
  "result_lost|--level 22 --seed 3 --fps-cap 60 --frames 2800 TIMEOUT_CLOSE TIMEOUT_NOTNOW"
  "rate_popup|--level 22 --seed 3 --fps-cap 60 --frames 2520 TIMEOUT_CLOSE"
  "out_of_balls|--level 22 --seed 3 --fps-cap 60 --frames 2400"
  "pause_popup|--level 1 --seed 1 --tap BPause"
  "exit_dialog|--level 1 --seed 1 --frames 90 --input $(script back '60 back')"
  "exit_over_pause|--level 1 --seed 1 --tap BPause --input $(script pause_back '100 back')"
  "booster_shop|--level 1 --seed 1 --tap booster_bomb NOBOMBS"
  "coin_shop_play|--level 1 --seed 1 --tap booster_bomb --tap BCoins NOBOMBS"
  "free_coins_play|--level 1 --seed 1 --tap booster_bomb --tap BFreeCoins NOBOMBS"
  "home_settings|--scene scn_home --seed 3 --tap BSetting"
  "quit_dialog|--scene scn_home --seed 3 --frames 150 --input $(script quit '100 back')"
  "level_popup|--scene scn_selectLevel --seed 3 --tap LEVEL1"
  "free_coins_map|--scene scn_selectLevel --seed 3 --tap BFreeCoins"
  "coin_shop_map|--scene scn_selectLevel --seed 3 --tap BMoreCoin"
  "ad_interstitial|--seed 3 --frames 300"
  "ad_rewarded|--scene scn_selectLevel --seed 3 --tap BFreeCoins --tap BGet"
)

shoot() {  # shoot NAME SHAPE ARGS
  local name=$1 shape=$2 args=$3 data="$work/data_${1}_$2"
  mkdir -p "$data"
  if [[ $args == *NOBOMBS* ]]; then
    record_without_bombs "$data"
    args=${args/NOBOMBS/}
  fi
  # The level popup: the map opens on level 1, whose button the bot cannot name; a tap on
  # its place in this shape's window does it.
  if [[ $args == *LEVEL1* ]]; then
    local y=0.845
    [ "$shape" = 450x975 ] && y=0.85
    [ "$shape" = 600x800 ] && y=0.81
    args="${args/--tap LEVEL1/} --frames 200 --input $(script "level1_$shape" "120 tap 0.5 $y")"
  fi
  # Level 22's clock (35 s) runs out with no shot: the offer opens at about 36 s; its close
  # button, then the rate popup's "Not now", are tapped where they are in this shape.
  if [[ $args == *TIMEOUT_CLOSE* ]]; then
    local lines=("2280 tap $(at "$shape" 340 250)")
    [[ $args == *TIMEOUT_NOTNOW* ]] && lines+=("2400 tap $(at "$shape" 0 -230)")
    args="${args/TIMEOUT_CLOSE/} --input $(script "timeout_${name}_$shape" "${lines[@]}")"
    args=${args/TIMEOUT_NOTNOW/}
  fi
  local frames=20000
  [[ $args == *--frames* ]] && frames=
  # shellcheck disable=SC2086  # the arguments are words on purpose
  "$game" --window "$shape" --data-dir "$data" ${frames:+--frames $frames} $args \
    --screenshot "$work/${name}_$shape.png" >"$work/${name}_$shape.log" 2>&1 ||
    echo "failed: $name at $shape (see the log: $(tail -n 3 "$work/${name}_$shape.log"))" >&2
}

for entry in "${popups[@]}"; do
  name=${entry%%|*}
  args=${entry#*|}
  for shape in "${shapes[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do sleep 0.5; done
    shoot "$name" "$shape" "$args" &
  done
done
wait

rows=()
for entry in "${popups[@]}"; do rows+=("${entry%%|*}"); done
# HEXPOP_SHEET_PARTS=folder keeps every picture on its own as well.
if [ -n "${HEXPOP_SHEET_PARTS:-}" ]; then
  mkdir -p "$HEXPOP_SHEET_PARTS"
  cp "$work"/*.png "$work"/*.log "$HEXPOP_SHEET_PARTS"/
fi
# Two popups a row, each at the three shapes.
python3 scripts/montage.py --height 400 --columns $((2 * ${#shapes[@]})) "$out/popup_sheet.png" \
  $(for name in "${rows[@]}"; do for shape in "${shapes[@]}"; do echo "$work/${name}_$shape.png"; done; done)
echo "wrote $out/popup_sheet.png (rows: ${rows[*]})"
