#!/usr/bin/env bash
# Installs what is needed, then builds and runs the whole test suite twice: a normal build and a
# build with AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh || exit 1

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
jobs="$(nproc 2>/dev/null || echo 2)"
status=0

run_suite() {
  local dir="$1"; shift
  echo "=== build $dir"
  if ! bash scripts/build.sh "$dir" "$@"; then
    echo "build failed: $dir"
    return 1
  fi
  echo "=== tests $dir"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
}

run_suite build/normal -DCMAKE_BUILD_TYPE=RelWithDebInfo || status=1
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DPEEKLET_SANITIZE=ON -DPEEKLET_BENCH=OFF || status=1

if ((status != 0)); then
  echo "FAILED: see the output above"
fi
exit $status
