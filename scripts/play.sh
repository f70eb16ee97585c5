#!/usr/bin/env bash
# Installs what is needed, builds the game (build/release) and starts it: in a window when a
# display is there, headless otherwise (a short run that writes a screenshot). Extra arguments go
# to the game (`build/release/peeklet --help` lists them). The loopback content server serves the
# bundled cdn/ on a free port ($PEEKLET_CDN_PORT to choose one).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
PEEKLET_TARGETS="peeklet peeklet-cdn" bash scripts/build.sh release
source scripts/lib/cdn.sh
args=("$@")
headless=0
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  headless=1
fi
for a in "${args[@]}"; do [[ "$a" == "--headless" ]] && headless=1; done
shot=""
if ((headless)); then
  shot="build/release/play-last-frame.png"
  has() { for a in "${args[@]}"; do [[ "$a" == "$1" ]] && return 0; done; return 1; }
  has --headless || args=(--headless "${args[@]}")
  has --frames || args+=(--frames 240)
  has --screenshot || args+=(--screenshot "$shot")
fi
# The game falls back to its built-in content when the server is not there.
content_url="http://127.0.0.1:9"
if [[ -d cdn ]] && start_cdn cdn build/release/peeklet-cdn.log; then
  content_url="$CDN_URL"
  trap 'kill "$CDN_PID" 2>/dev/null || true' EXIT
  echo "content server: $CDN_URL (log: build/release/peeklet-cdn.log)"
fi
status=0
# The sound library's own complaints about a missing sound card stay off the terminal; the game
# says "no audio device" itself.
./build/release/peeklet --content-url "$content_url" "${args[@]}" 2> >(grep -v '^ALSA lib ' >&2) || status=$?
if ((headless)); then
  echo
  echo "Ran the game headless (no display found, or --headless): ${args[*]}"
  [[ -f "$shot" ]] && echo "Last frame: $shot"
  echo "For a window, run it from a desktop session (DISPLAY or WAYLAND_DISPLAY set);"
  echo "for a longer headless run: bash scripts/play.sh --frames 600 --screenshot out.png"
fi
exit "$status"
