#!/usr/bin/env bash
# Takes the README's pictures of the level's popups with the game's own screenshot mode, in a
# window under SDL's dummy video driver: the result popup won and lost, the out-of-balls offer,
# the booster shop and the pause popup. The bot plays level 1 to its end for the won picture, and
# a timed level's clock runs out for the lost ones, so those take about a minute each (the window
# runs in real time). A scripted run ends by itself a few seconds after its last step; the frame
# counts below only cap it.
# Usage: scripts/popup_screenshots.sh [build/release/hexpop] [docs]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/hexpop}
out=${2:-docs}
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shot() {  # name data-folder frames args...
  local name=$1 data=$2 frames=$3
  shift 3
  "$game" --window 540x960 --data-dir "$work/$data" --frames "$frames" \
    --screenshot "$out/$name.png" "$@" >/dev/null 2>&1
  echo "wrote $out/$name.png"
}

shot result_won won 20000 --level 1 --seed 5 --bot
# Level 22's clock (35 s) runs out with no shot fired: the offer of extra seconds opens at about
# 36 s. For the lost result its close button is tapped, then the rate popup's "Not now".
printf '%s\n' '2280 tap 0.8148 0.3698' '2400 tap 0.5 0.6198' > "$work/lost.input"
shot result_lost lost 2800 --level 22 --seed 3 --fps-cap 60 --input "$work/lost.input"
shot out_of_balls offer 2400 --level 22 --seed 3 --fps-cap 60
shot pause_popup pause 20000 --level 1 --seed 1 --tap BPause

# The booster shop opens from a booster button with none left: give the player no bombs.
"$game" --headless --frames 1 --data-dir "$work/shop" >/dev/null 2>&1
python3 scripts/set_record_fields.py "$work/shop" numItemBomb=0 coin=420
shot booster_shop shop 20000 --level 1 --seed 1 --tap booster_bomb
