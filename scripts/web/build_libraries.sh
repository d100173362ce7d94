#!/usr/bin/env bash
# Builds the game's libraries for WebAssembly from Debian's source packages, once: the install
# prefix is kept in a cache folder outside the repository, named by the source versions, the
# emscripten version and this recipe, so later builds reuse it. Prints the prefix on its last line.
#   usage: scripts/web/build_libraries.sh
#   HEXPOP_WEB_CACHE  cache folder (default: ~/.cache/hexpop-web, or under $XDG_CACHE_HOME)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH=/usr/share/nodejs  # emscripten's tools need Debian's node modules (acorn)

sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d sqlite3 pugixml)
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

# The key: the exact source versions apt would fetch, the compiler, and this recipe.
dscs=$(apt-get source --print-uris "${sources[@]}" 2>/dev/null | awk '/\.dsc /{print $2}' | sort)
if [ "$(wc -l <<<"$dscs")" -ne "${#sources[@]}" ]; then
  echo "cannot find every library's source package (is the deb-src entry there? run scripts/setup_web.sh)" >&2
  exit 1
fi
key=$( { echo "$dscs"; emcc --version | head -1; cat "$0"; } | sha256sum | cut -c1-16)
cache=${HEXPOP_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/hexpop-web}
prefix=$cache/libs-$key
mkdir -p "$cache"

# One build of a key at a time: a second run waits here for the first and then uses its result.
# The lock is the open file, so a killed run releases it.
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  touch "$prefix/.complete"  # marks it as in use (see the clean-up below)
  echo "$prefix"
  exit 0
fi

# Each run builds in a work folder of its own; what a killed run left in the prefix is cleared.
work=$(mktemp -d "$cache/work-$key.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"
cd "$work"
echo "fetching library sources: $(tr '\n' ' ' <<<"$dscs")" >&2
apt-get source -qq "${sources[@]}" >&2

# The one source folder of a package (apt-get source unpacks <name>-<version>/).
source_dir() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

cmake_lib() {  # cmake_lib <source folder> <cmake options...>
  local src=$1
  shift
  echo "building $src" >&2
  emcmake cmake -S "$src" -B "build-$(basename "$src")" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"build-$(basename "$src").log" 2>&1 ||
    { tail -40 "build-$(basename "$src").log" >&2; return 1; }
  cmake --build "build-$(basename "$src")" -j "$jobs" >>"build-$(basename "$src").log" 2>&1 &&
    cmake --install "build-$(basename "$src")" >>"build-$(basename "$src").log" 2>&1 ||
    { tail -40 "build-$(basename "$src").log" >&2; return 1; }
}

cmake_lib "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
cmake_lib "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# SVG through nanosvg and PNG through stb_image, both inside SDL2_image.
cmake_lib "$(source_dir libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
cmake_lib "$(source_dir libsdl2-ttf)" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
# WAV, and Ogg through stb_vorbis inside SDL2_mixer; no other codec.
cmake_lib "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
cmake_lib "$(source_dir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cmake_lib "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF

# SQLite: its single-file amalgamation is generated natively, then compiled for the browser
# (one thread, no extension loading, rollback journal: the file system has no shared memory).
echo "building sqlite3" >&2
sqlite_src=$(source_dir sqlite3)
(cd "$sqlite_src" && ./configure --disable-tcl >../sqlite3-configure.log 2>&1 && make sqlite3.c >>../sqlite3-configure.log 2>&1) ||
  { tail -40 sqlite3-configure.log >&2; exit 1; }
mkdir -p "$prefix/include" "$prefix/lib"
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -c "$sqlite_src/sqlite3.c" -o sqlite3.o
emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
cp "$sqlite_src/sqlite3.h" "$sqlite_src/sqlite3ext.h" "$prefix/include/"

# nlohmann/json is headers only: the Debian development package's headers serve as they are.
cp -r /usr/include/nlohmann "$prefix/include/"

touch "$prefix/.complete"

# Libraries of other versions or recipes that no build has used for a week, and work folders
# left by killed runs, are removed; those another branch still uses (or builds) stay.
for other in "$cache"/libs-*/; do
  other=${other%/}
  [ -d "$other" ] && [ "$other" != "$prefix" ] || continue
  [ -n "$(find "$other" -maxdepth 1 -mtime -7 -print -quit)" ] && continue
  (flock -n 9 && rm -rf "$other" "$other.lock") 9>>"$other.lock" || true
done
find "$cache" -maxdepth 1 -name 'work-*' -mtime +1 -exec rm -rf {} + 2>/dev/null || true
echo "$prefix"
