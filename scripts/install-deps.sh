#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the benchmarks need.
# Safe to run repeatedly; installs only what is missing. Runs as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev clang-format git
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-multimedia-dev qt6-tools-dev
  libgl-dev
  # the keyboard is read from the X server while long computations run
  libx11-dev
  # picture and film writers: GIF, animated WebP, enhanced metafiles
  libgif-dev libwebp-dev libuemf-dev zlib1g-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  # bench/count-instructions.sh counts instructions with callgrind
  valgrind
  desktop-file-utils
  # the export tests read the written pictures with identify, rsvg-convert, pdftoppm and
  # emf2svg-conv, and the sound files with soxi
  imagemagick librsvg2-bin poppler-utils emf2svg sox
  # looking at the real window: a virtual screen and synthetic mouse and keys
  xvfb xauth xdotool
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
