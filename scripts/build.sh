#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh DIR [extra cmake args...]
# The first run configures the tree (with $CXX when set); later runs apply the cmake args given.
# PEEKLET_TARGETS limits the build to those targets (all by default); PEEKLET_JOBS sets the parallel
# jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
jobs="${PEEKLET_JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S . -B "$dir" -G Ninja -Wno-dev "$@"
elif (($# > 0)); then
  cmake -S . -B "$dir" -Wno-dev "$@" >/dev/null
fi
targets=()
if [[ -n "${PEEKLET_TARGETS:-}" ]]; then
  read -r -a names <<<"$PEEKLET_TARGETS"
  targets=(--target "${names[@]}")
fi
cmake --build "$dir" -j "$jobs" "${targets[@]}"
