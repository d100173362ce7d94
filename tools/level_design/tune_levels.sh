#!/usr/bin/env bash
# Measures and tunes the classic levels to their difficulty curve (tools/level_design/curve.json,
# written by make_levels.py), then checks them and writes docs/levels.md and docs/levels.svg.
# Needs a release build (cmake --preset release && cmake --build --preset release).
#   1. the recipes with unlimited shots and time, both player models, on the tuning seeds: what
#      each game needed;
#   2. shots and seconds set so that the casual player wins its target share of those games (and
#      the expert at least nine in ten);
#   3. a run on the result, on the same seeds, gives the score targets (stars) and moves the shots
#      of levels still off the curve (at most three rounds);
#   4. the check on the check seeds (other games than the tuning ones), the report and the curve.
# The games run in four processes side by side, a range of levels each.
# Usage: tune_levels.sh [TUNING_SEEDS [CHECK_SEEDS]]   (default 100 and 100)
# MEASURED=FILE starts at step 2 with the runs of step 1 kept from an earlier run (the games are
# the same for the same recipes and seeds).
set -euo pipefail
cd "$(dirname "$0")/../.."
tune_seeds=${1:-100}
check_seeds=${2:-100}
tune_offset=100  # tuning seeds: s x 7919 for s = 101 ...; check seeds: s = 1 ...
build=build/release
check=$build/tools/level_check/hexpop_level_check
make_levels=tools/level_design/make_levels.py
curve=tools/level_design/curve.json
shards="1-30 31-58 59-80 81-99"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rebuild() { cmake --build --preset release --target hexpop_assets >/dev/null; }

# play NAME ARGS...: plays every level with ARGS in the shards and gathers the runs in NAME.json.
play() {
  local name=$1 i=0 pids=() files=()
  shift
  for range in $shards; do
    "$check" --levels "$range" "$@" --json "$work/$name.$i.json" >/dev/null &
    pids+=($!)
    files+=(--runs "$work/$name.$i.json")
    i=$((i + 1))
  done
  for pid in "${pids[@]}"; do wait "$pid" || true; done
  "$check" "${files[@]}" --json "$work/$name.json" >/dev/null || true
}

if [ -n "${MEASURED:-}" ]; then
  cp "$MEASURED" "$work/measured.json"
else
  python3 "$make_levels"
  rebuild
  play measured --seeds "$tune_seeds" --seed-offset "$tune_offset" --shot-limit 300
  cp "$work/measured.json" "${KEEP_MEASURED:-/dev/null}"
fi
python3 "$make_levels" --measured "$work/measured.json"
rebuild
echo '{}' > "$work/boosts.json"
for round in 1 2 3; do
  play scored --seeds "$tune_seeds" --seed-offset "$tune_offset"
  python3 "$make_levels" --measured "$work/measured.json" --scored "$work/scored.json" \
    --boosts "$work/boosts.json" --adjust "$work/scored.json"
  rebuild
  [ -s "$work/boosts.json.moved" ] || break
  echo "round $round: shots or seconds moved for levels $(cat "$work/boosts.json.moved")"
done
play checked --seeds "$check_seeds"
"$check" --runs "$work/checked.json" --curve "$curve" --markdown docs/levels.md --svg docs/levels.svg \
  --seeds-text "tuned on seeds s × 7919 for s = $((tune_offset + 1)) to $((tune_offset + tune_seeds)), checked on s = 1 to $check_seeds"
