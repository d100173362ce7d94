#!/usr/bin/env bash
# Makes the browser's asset folders from a desktop build's assets, small for a phone's download:
# the effects as Ogg, the fonts without their hinting, and the streamed sounds (the music) in a
# folder of their own beside the page, fetched after the first picture.
#   usage: scripts/web/stage_assets.sh <desktop assets> <packed folder> <late folder>
set -euo pipefail
desktop=$1
packed=$2
late=$3

rm -rf "$packed" "$late"
mkdir -p "$packed/audio" "$packed/fonts" "$late"
cp -r "$desktop/art" "$desktop/data" "$desktop/text" "$packed/"

# A sound that ships as Ogg streams (the music) and comes late; the others are effects.
for wav in "$desktop"/audio/*.wav; do
  name=$(basename "$wav" .wav)
  if [ -f "$desktop/audio/$name.ogg" ]; then
    cp "$desktop/audio/$name.ogg" "$late/"
  else
    oggenc --quiet --quality 3 -o "$packed/audio/$name.ogg" "$wav"
  fi
done

# The desktop build has cut each language's font to the characters of its texts already; every
# glyph stays, the hinting goes.
for font in "$desktop"/fonts/*; do
  pyftsubset "$font" --output-file="$packed/fonts/$(basename "$font")" --unicodes='*' \
    --layout-features=kern --no-hinting
done
