#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh DIR [extra cmake args...]
# PEEKLET_TARGETS limits the build to those targets (all by default).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
jobs="$(nproc 2>/dev/null || echo 2)"
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S . -B "$dir" -G Ninja -Wno-dev "$@"
fi
targets=()
if [[ -n "${PEEKLET_TARGETS:-}" ]]; then
  read -r -a names <<<"$PEEKLET_TARGETS"
  targets=(--target "${names[@]}")
fi
cmake --build "$dir" -j "$jobs" "${targets[@]}"
