#!/usr/bin/env bash
# Takes the pictures of the game in other languages with the game's own screenshot mode, in a
# window under SDL's dummy video driver: home, the world map and its level popup, level 1, the
# result popup of a won level and the booster shop, for each language asked for (German, Russian
# and Japanese unless named), and the list of languages over the home screen. They go to docs/languages/<code>_<screen>.png
# (or to $HEXPOP_SHOT_DIR).
# The result popup takes about a minute a language (the bot plays level 1 in real time).
# Usage: scripts/language_screenshots.sh [-s WxH] [code...]   (after a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/hexpop
[ -x "$game" ] || { echo "build the release preset first" >&2; exit 1; }
size=540x960
if [ "${1:-}" = "-s" ]; then
  size=$2
  shift 2
fi
codes=("$@")
[ ${#codes[@]} -gt 0 ] || codes=(de ru ja)
out=${HEXPOP_SHOT_DIR:-docs/languages}
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shot() {  # code name data-folder args...
  local code=$1 name=$2 data=$3
  shift 3
  "$game" --window "$size" --language "$code" --data-dir "$work/$code-$data" \
    --screenshot "$out/${code}_$name.png" "$@" >/dev/null 2>"$work/$code-$name.log" ||
    { cat "$work/$code-$name.log" >&2; exit 1; }
  echo "$out/${code}_$name.png"
}

# A record with no bombs left, so a booster button opens the shop.
no_bombs() {
  "$game" --headless --frames 1 --data-dir "$1" >/dev/null 2>&1
  python3 - "$1/prefs.sqlite3" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
record = json.loads(db.execute("SELECT value FROM prefs WHERE key = 'Data'").fetchone()[0])
record.update(numItemBomb=0, coin=420)
db.execute("UPDATE prefs SET value = ? WHERE key = 'Data'", (json.dumps(record, separators=(",", ":")),))
db.commit()
PY
}

printf '120 tap 0.5 0.845\n' > "$work/popup.input"  # the button of level 1
for code in "${codes[@]}"; do
  (
    shot "$code" home fresh --scene scn_home --frames 120
    shot "$code" map fresh --scene scn_selectLevel --frames 200
    shot "$code" level_popup fresh --scene scn_selectLevel --frames 200 --input "$work/popup.input"
    shot "$code" level fresh --level 1 --frames 180
    shot "$code" languages fresh --scene scn_home --seed 3 --bot --tap BSetting --tap BLanguage
    no_bombs "$work/$code-shop"
    shot "$code" booster_shop shop --level 1 --seed 1 --frames 20000 --tap booster_bomb
    shot "$code" result won --level 1 --seed 5 --frames 20000 --bot
  ) &
done
wait
