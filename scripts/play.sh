#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it: in a window when a display is there,
# headless otherwise. Extra arguments go to the game (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
PEEKLET_TARGETS="peeklet peeklet-cdn" bash scripts/build.sh build/normal -DCMAKE_BUILD_TYPE=Release
args=("$@")
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: running headless."
  args=(--headless "${args[@]}")
fi
# The loopback content server on the bundled cdn/; the game falls back to its built-in content
# when it is not there.
content_url="http://127.0.0.1:8787"
cdn_pid=""
if [[ -d cdn ]]; then
  ./build/normal/peeklet-cdn --root cdn --port 8787 >build/normal/peeklet-cdn.log 2>&1 &
  cdn_pid=$!
  trap 'kill "$cdn_pid" 2>/dev/null || true' EXIT
fi
status=0
./build/normal/peeklet --content-url "$content_url" "${args[@]}" || status=$?
exit "$status"
