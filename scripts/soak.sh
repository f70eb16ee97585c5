#!/usr/bin/env bash
# Plays LEVELS levels in a row on the headless game through automation (default 20) and reports
# memory, frame times and error lines: scripts/soak.sh [LEVELS] [GAME] [SIZE] [DRAW] (GAME defaults
# to build/release/peeklet, built when missing; SIZE, the window as WIDTHxHEIGHT, to 1280x720; one
# frame in every DRAW is drawn by the software renderer, as a played session draws, default 4, 0
# for draw lists only).
set -uo pipefail
cd "$(dirname "$0")/.."
levels="${1:-20}"
game="${2:-build/release/peeklet}"
size="${3:-1280x720}"
draw="${4:-4}"
if [[ ! -x "$game" ]]; then
  PEEKLET_TARGETS=peeklet bash scripts/build.sh release >/dev/null || exit 1
fi
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
exec python3 tests/reliability/soak.py --game "$game" --levels "$levels" --size "$size" --draw "$draw"
