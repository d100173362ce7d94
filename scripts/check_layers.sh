#!/usr/bin/env bash
# Fails when a source file includes from a layer it may not use:
#   - src/platform/<folder> includes only the engine folders listed for it below;
#   - the engine never includes game code; game code includes only down the wings
#     app -> scenes, bot -> play -> screens -> services, audio -> game_data -> platform
#     (inside a wing, and between services and audio, includes go sideways; the bot may read scenes);
#   - third-party headers (SDL, Box2D, SQLite, pugixml, nlohmann/json, curl) appear only in
#     src/platform/**/*.cpp, and the engine's private sdl_* headers only inside src/platform.
#   Relative includes ("../x.h", "x.h" beside the file) are resolved before they are judged.
# Run from anywhere; prints one line per broken include and exits 1 if there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each engine folder may include besides itself (core/ and base/ are at the bottom).
declare -A allowed=(
  [base]=""
  [formats]="base"
  [store]="base"
  [core]="base"
  [physics]="base core"
  [audio]="base core store"
  [render]="base core store formats"
  [raster]="base core store formats render"
  [input]="base core physics render"
  [ui]="base core store formats render raster input"
  [net]="base core"
  [device]="base core store formats physics audio render raster input ui net"
)
# The game's wings from the top down; a wing includes only its own and lower ranks.
declare -A rank=([app]=7 [scenes]=6 [bot]=6 [play]=5 [screens]=4 [services]=3 [audio]=3 [game_data]=2
  [platform]=1)
third_party='^#include <(SDL[^>]*|box2d/[^>]*|sqlite3\.h|pugixml\.hpp|nlohmann/[^>]*|curl/[^>]*)>'

status=0
fail() {
  echo "layer check: $1"
  status=1
}

# Prints "line:path" for each quoted include of a file, the path taken from src/: an include
# written relative to the file ("../scenes/x.h", or a name beside it) is resolved first.
quoted_includes() {
  local file=$1 dir line target
  dir=$(dirname "$file")
  grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
    sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1:\2/' |
    while IFS=: read -r line target; do
      if [[ $target == ./* || $target == ../* ]] || { [ -e "$dir/$target" ] && [ ! -e "src/$target" ]; }; then
        target=$(realpath -m --relative-to=src "$dir/$target")
      fi
      echo "$line:$target"
    done
}

check_engine_file() {
  local file=$1 folder=$2
  local line target
  while IFS=: read -r line target; do
    [ -n "$target" ] || continue
    case $target in
      platform/*/*)
        local to=${target#platform/}
        to=${to%%/*}
        if [ "$to" != "$folder" ] && [[ " ${allowed[$folder]} " != *" $to "* ]]; then
          fail "$file:$line: platform/$folder may not include $target"
        fi
        ;;
      platform/*) fail "$file:$line: $target is not in an engine folder" ;;
      *) fail "$file:$line: the engine may not include game code ($target)" ;;
    esac
  done < <(quoted_includes "$file")
  if [[ $file == *.h ]] && grep -qE "$third_party" "$file"; then
    fail "$file: engine headers keep third-party headers out (include them in the .cpp)"
  fi
}

check_game_file() {
  local file=$1 layer=$2
  local line target
  while IFS=: read -r line target; do
    [ -n "$target" ] || continue
    local to=${target%%/*}
    if [ "$to" = platform ]; then
      [[ $(basename "$target") == sdl_* ]] && fail "$file:$line: $target is private to the engine"
      continue
    fi
    if [ -z "${rank[$to]+set}" ]; then
      fail "$file:$line: $target is not in a layer of src/"
    elif [ "$to" != "$layer" ] && ! { [ "$layer" = bot ] && [ "$to" = scenes ]; } &&
      [ "${rank[$to]}" -ge "${rank[$layer]}" ]; then
      fail "$file:$line: src/$layer may not include $target (it runs back up)"
    fi
  done < <(quoted_includes "$file")
  if grep -qE "$third_party" "$file"; then
    fail "$file: game code includes a third-party header ($(grep -m1 -E "$third_party" "$file"))"
  fi
}

for dir in src/platform/*/; do
  folder=$(basename "$dir")
  if [ -z "${allowed[$folder]+set}" ]; then
    fail "src/platform/$folder has no entry in scripts/check_layers.sh"
    continue
  fi
done
for file in src/platform/*; do
  [ -f "$file" ] && fail "$file: engine files live in a service folder"
done

while IFS= read -r file; do
  rest=${file#src/}
  layer=${rest%%/*}
  if [ "$layer" = platform ]; then
    sub=${rest#platform/}
    check_engine_file "$file" "${sub%%/*}"
  else
    if [ -z "${rank[$layer]+set}" ]; then
      fail "$file: src/$layer is not a known layer"
      continue
    fi
    check_game_file "$file" "$layer"
  fi
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

if [ $status -eq 0 ]; then
  echo "layer check: every include points down or sideways"
fi
exit $status
