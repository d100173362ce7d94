#!/usr/bin/env bash
# Installs the Debian packages the desktop game needs to build, run and test (only those that are
# missing), and a comma-decimal locale (de_DE.UTF-8) for the tests that read numbers under one.
# The browser toolchain is scripts/setup_web.sh's (the web build and ./test run it).
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev libx11-dev libxext-dev
  xvfb
  libbox2d-dev libpugixml-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  fonts-dejavu-core fonts-noto-cjk fonttools googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev locales
  vorbis-tools
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  "${sudo_cmd[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
