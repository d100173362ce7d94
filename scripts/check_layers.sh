#!/usr/bin/env bash
# Fails when a source file includes from a layer it may not use:
#   - src/platform/<folder> includes only the engine folders listed for it below;
#   - the engine never includes game code; game subsystems never include scenes, bot or app;
#     scenes never include bot or app; the bot (src/bot, the demo player) is included by app only;
#   - third-party headers (SDL, Box2D, SQLite, pugixml, nlohmann/json, curl) appear only in
#     src/platform/**/*.cpp, and the engine's private sdl_* headers only inside src/platform.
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
subsystems="game_data board balls level effects screens audio services"
third_party='^#include <(SDL[^>]*|box2d/[^>]*|sqlite3\.h|pugixml\.hpp|nlohmann/[^>]*|curl/[^>]*)>'

status=0
fail() {
  echo "layer check: $1"
  status=1
}

# Prints "line:target-folder/rest" for each quoted include of a file.
quoted_includes() {
  grep -n '^#include "' "$1" | sed -E 's/^([0-9]+):#include "([^"]*)".*/\1:\2/'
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
    case $to in
      platform)
        [[ $(basename "$target") == sdl_* ]] && fail "$file:$line: $target is private to the engine"
        ;;
      app) [ "$layer" = app ] || fail "$file:$line: only src/app includes $target" ;;
      bot)
        [ "$layer" = app ] || [ "$layer" = bot ] || fail "$file:$line: only src/app includes $target"
        ;;
      scenes)
        [ "$layer" = app ] || [ "$layer" = scenes ] || [ "$layer" = bot ] ||
          fail "$file:$line: game subsystems may not include $target"
        ;;
    esac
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
    if [ "$layer" != app ] && [ "$layer" != scenes ] && [ "$layer" != bot ] && [[ " $subsystems " != *" $layer "* ]]; then
      fail "$file: src/$layer is not a known layer"
    fi
    check_game_file "$file" "$layer"
  fi
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

if [ $status -eq 0 ]; then
  echo "layer check: every include points down or sideways"
fi
exit $status
