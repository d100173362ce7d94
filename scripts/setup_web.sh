#!/usr/bin/env bash
# Installs what the web build and its browser test need (scripts/build_web.sh and ./test run it;
# ./play does not): Debian's emscripten and chromium, node with npm, the browser driver from
# package-lock.json, and a deb-src entry for the same suites as Debian's deb entries, so
# scripts/build_web.sh can fetch the libraries' Debian sources.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# The source entry mirrors Debian's own deb entries (same URIs, suites and keys); other
# repositories the machine may list need not publish sources.
src_list=/etc/apt/sources.list.d/hexpop-deb-src.sources
need_update=0
if [ ! -f "$src_list" ] && [ ! -f "${src_list%.sources}.list" ]; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: *deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      "${sudo_cmd[@]}" tee "${src_list%.sources}.list" >/dev/null
  fi
  need_update=1
fi

# tcl generates the SQLite amalgamation from its Debian source.
# brotli precompresses the page, fonttools cuts the font, librsvg draws the icons, binaryen is
# emscripten's optimiser.
packages=(emscripten binaryen chromium dpkg-dev tcl cmake ninja-build python3 brotli fonttools
          librsvg2-bin)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node that came with its own npm (not Debian's) stays: Debian's npm would conflict with it.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ] || [ "$need_update" -eq 1 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser driver, pinned by the committed lock file (it downloads no browser of its own).
if [ -f tests/web/package-lock.json ] && [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
