#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it: in a window when a display is there,
# headless otherwise. Extra arguments go to the game (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build/normal -DCMAKE_BUILD_TYPE=RelWithDebInfo
args=("$@")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: running headless."
  args=(--headless "${args[@]}")
fi
exec ./build/normal/peeklet "${args[@]}"
