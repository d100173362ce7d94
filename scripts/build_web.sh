#!/usr/bin/env bash
# Builds the web version into build/web/ (index.html, hexpop.js, hexpop.wasm, hexpop.data, the
# music, the offline worker, the manifest and icons, and compressed copies for serve_web.py):
# the libraries once from Debian's sources (cached outside the repository), the desktop build's
# assets (the audio is rendered by a desktop tool), then the game with emscripten.
#   usage: scripts/build_web.sh            (sets up what is missing first)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/setup_web.sh
export NODE_PATH=/usr/share/nodejs  # emscripten's tools need Debian's node modules (acorn)
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

prefix=$(scripts/web/build_libraries.sh | tail -1)
echo "web libraries: $prefix"

# The assets as the desktop build makes them; only the asset targets are built.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target hexpop_assets hexpop_audio

cmake --preset web -DHEXPOP_WEB_PREFIX="$prefix" -DHEXPOP_WEB_ASSETS="$PWD/build/release/assets" >/dev/null
cmake --build --preset web -j "$jobs"
ls -l build/web
