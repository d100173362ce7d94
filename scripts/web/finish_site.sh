#!/usr/bin/env bash
# Completes the web page after the game is linked: the page, the manifest and its icons (three of
# the game's balls, rendered at the usual sizes), the offline worker stamped with a version of
# this build's files, and a brotli and a gzip copy of every file that compresses.
#   usage: scripts/web/finish_site.sh <web source folder> <ball art folder> <site folder>
set -euo pipefail
web=$1
balls=$2
site=$3

cp "$web/index.html" "$web/manifest.webmanifest" "$site/"

icon_dir=$(mktemp -d)
trap 'rm -rf "$icon_dir"' EXIT
cp "$web/icon.svg" "$balls"/b_1.svg "$balls"/b_2.svg "$balls"/b_3.svg "$icon_dir/"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$icon_dir/icon.svg" -o "$site/icon-$size.png"
done

# A new build is a new offline copy: the version is a hash of what the page loads.
version=$(cat "$site"/index.html "$site"/hexpop.js "$site"/hexpop.wasm "$site"/hexpop.data \
  "$site"/audio/*.ogg "$site"/manifest.webmanifest | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" "$web/sw.js" >"$site/sw.js"

# Ogg and PNG are compressed already.
for file in index.html hexpop.js hexpop.wasm hexpop.data sw.js manifest.webmanifest; do
  gzip -9 -n -c "$site/$file" >"$site/$file.gz"
  brotli -f -q 11 -o "$site/$file.br" "$site/$file"
done
