#!/usr/bin/env bash
# Configures and builds one build tree of a kind, each in its own folder so that playing, tests,
# screenshots and benchmarks never rebuild each other's trees:
#
#   scripts/build.sh release      build/release   g++, Release (-O3): the game, tools, tests, benchmarks
#   scripts/build.sh debug        build/debug     g++, Debug
#   scripts/build.sh sanitize     build/sanitize  clang, Debug, AddressSanitizer + UndefinedBehaviorSanitizer
#   scripts/build.sh DIR [cmake args...]          any other folder with the cmake args given
#
# The first run configures the tree; later runs apply extra cmake args given. Settings (environment):
#   PEEKLET_JOBS     parallel build jobs (default: all cores)
#   PEEKLET_TARGETS  build only these targets (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
kind="$1"; shift
case "$kind" in
  release)  dir=build/release;  cxx=g++;     flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug)    dir=build/debug;    cxx=g++;     flags=(-DCMAKE_BUILD_TYPE=Debug) ;;
  sanitize) dir=build/sanitize; cxx=clang++; flags=(-DCMAKE_BUILD_TYPE=Debug -DPEEKLET_SANITIZE=ON -DPEEKLET_BENCH=OFF) ;;
  */*)      dir="$kind";        cxx="${CXX:-}"; flags=() ;;
  *) echo "build.sh: unknown kind '$kind' (release, debug, sanitize, or a folder with a /)" >&2; exit 2 ;;
esac
flags+=("$@")
jobs="${PEEKLET_JOBS:-$(nproc 2>/dev/null || echo 2)}"
# A tree configured by another compiler is made afresh.
if [[ -n "$cxx" && -f "$dir/CMakeCache.txt" ]]; then
  want="$(command -v "$cxx" || true)"
  have="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")"
  if [[ -n "$want" && "$(readlink -f "$have")" != "$(readlink -f "$want")" ]]; then
    rm -rf "$dir"
  fi
fi
if [[ ! -f "$dir/build.ninja" ]]; then
  if [[ -n "$cxx" ]]; then
    CXX="$cxx" cmake -S . -B "$dir" -G Ninja -Wno-dev "${flags[@]}"
  else
    cmake -S . -B "$dir" -G Ninja -Wno-dev "${flags[@]}"
  fi
elif ((${#flags[@]} > 0)); then
  cmake -S . -B "$dir" -Wno-dev "${flags[@]}" >/dev/null
fi
targets=()
if [[ -n "${PEEKLET_TARGETS:-}" ]]; then
  read -r -a names <<<"$PEEKLET_TARGETS"
  targets=(--target "${names[@]}")
fi
cmake --build "$dir" -j "$jobs" "${targets[@]}"
