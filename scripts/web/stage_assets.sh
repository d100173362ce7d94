#!/usr/bin/env bash
# Makes the browser's asset folders from a desktop build's assets, small for a phone's download:
# the effects as Ogg, the font cut to the characters the game can show, and the streamed sounds
# (the music) in a folder of their own beside the page, fetched after the first picture.
#   usage: scripts/web/stage_assets.sh <desktop assets> <packed folder> <late folder> <text>...
#   <text>...: files whose characters the font must keep (the game's sources and level file)
set -euo pipefail
desktop=$1
packed=$2
late=$3
shift 3

rm -rf "$packed" "$late"
mkdir -p "$packed/audio" "$packed/fonts" "$late"
cp -r "$desktop/art" "$desktop/data" "$packed/"

# A sound that ships as Ogg streams (the music) and comes late; the others are effects.
for wav in "$desktop"/audio/*.wav; do
  name=$(basename "$wav" .wav)
  if [ -f "$desktop/audio/$name.ogg" ]; then
    cp "$desktop/audio/$name.ogg" "$late/"
  else
    oggenc --quiet --quality 3 -o "$packed/audio/$name.ogg" "$wav"
  fi
done

# Printable Latin-1 and every character of the given texts.
pyftsubset "$desktop/fonts/game.ttf" --output-file="$packed/fonts/game.ttf" \
  --unicodes=U+0020-007E,U+00A0-00FF --text-file=<(cat "$@") --layout-features=kern --no-hinting
