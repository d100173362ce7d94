#!/usr/bin/env bash
# Makes an asset folder for a long world map: the release build's assets with a level file of
# COUNT levels (the shipped ones repeated).
# Usage: scripts/make_long_map_assets.sh OUT_DIR [COUNT]   (default 99)
set -euo pipefail
cd "$(dirname "$0")/.."
out="$1"
count="${2:-99}"
mkdir -p "$out/data"
for entry in build/release/assets/*; do
  [ "$(basename "$entry")" = data ] || ln -sfn "$(realpath "$entry")" "$out/"
done
python3 scripts/long_level_file.py assets/data/GameData.xml "$count" "$out/data/GameData.xml"
