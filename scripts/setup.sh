#!/usr/bin/env bash
# Installs the Debian packages Peeklet needs to build, test and run. Idempotent: packages that are
# already present are skipped, and apt is not touched when nothing is missing.
set -euo pipefail

PACKAGES=(
  build-essential clang clang-format cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev zlib1g-dev libdeflate-dev nlohmann-json3-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-dejavu-core python3
  libclang-rt-14-dev
  libtweeny-dev
  nginx
  # the browser build: compiler, its optimiser, the library sources' unpacker, the test browser
  emscripten binaryen dpkg-dev chromium
  # the browser build subsets its fonts to the characters the game shows
  fonttools
)
# A Node.js from elsewhere (one that brings its own npm) conflicts with Debian's npm; the browser
# build and its tests need both.
command -v node >/dev/null || PACKAGES+=(nodejs)
command -v npm >/dev/null || PACKAGES+=(npm)
# Extra packages some tools use (headless window for screenshots, art and sound generators).
if [[ "${PEEKLET_TOOLS:-0}" == "1" ]]; then
  PACKAGES+=(xvfb librsvg2-bin sox espeak-ng imagemagick)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ "$(id -u)" != "0" ]]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
