#!/usr/bin/env bash
# Measures and tunes the classic levels, then checks them and writes docs/levels.md and
# docs/levels.svg. Needs a release build (cmake --preset release && cmake --build --preset release).
#   1. the recipes with unlimited shots, 40 seeds: how many shots (or seconds) each game needed;
#   2. shots and seconds set so that a target share of those games is won;
#   3. a run on the result gives the score targets (stars);
#   4. the check on 10 other seeds; a level far below its neighbours gets a fifth more shots or
#      seconds and the check runs again (at most three times);
#   5. the report and the curve.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/release
check=$build/tools/level_check/hexpop_level_check
make_levels=tools/level_design/make_levels.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rebuild() { cmake --build --preset release --target hexpop_assets >/dev/null; }

python3 "$make_levels"
rebuild
"$check" --seeds 40 --seed-offset 100 --shot-limit 300 --json "$work/measured.json" >/dev/null || true
python3 "$make_levels" --measured "$work/measured.json"
rebuild
"$check" --seeds 20 --seed-offset 100 --json "$work/scored.json" >/dev/null || true
echo '{}' > "$work/boosts.json"
for round in 1 2 3; do
  python3 "$make_levels" --measured "$work/measured.json" --scored "$work/scored.json" --boosts "$work/boosts.json"
  rebuild
  "$check" --seeds 10 > "$work/check.txt" || true
  spikes=$(sed -n 's/^spike: level //p' "$work/check.txt")
  [ -n "$spikes" ] || break
  echo "round $round: more shots or seconds for levels" $spikes
  python3 - "$work/boosts.json" $spikes <<'PY'
import json, sys
path, levels = sys.argv[1], sys.argv[2:]
boosts = json.load(open(path))
for level in levels:
    boosts[level] = round(boosts.get(level, 1.0) * 1.2, 3)
json.dump(boosts, open(path, "w"))
PY
done
"$check" --seeds 10 --markdown docs/levels.md --svg docs/levels.svg
