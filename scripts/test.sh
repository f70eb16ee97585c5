#!/usr/bin/env bash
# Installs what is needed, checks the formatting, then builds and runs the whole test suite twice:
# build/release (g++, -O3) and build/sanitize (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), then a short fuzz run, then the browser build played in headless
# Chromium (scripts/web-test.sh; PEEKLET_WEB=0 leaves it out). Exits non-zero on any failure.
# PEEKLET_JOBS sets the parallel build and test jobs (default: all cores).
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh || exit 1

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
jobs="${PEEKLET_JOBS:-$(nproc 2>/dev/null || echo 2)}"
status=0

echo "=== clang-format"
if ! git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror; then
  echo "formatting differs: run clang-format -i on the files above"
  status=1
fi

# run_suite KIND: builds the tree of that kind (scripts/build.sh) and runs its tests.
run_suite() {
  local kind="$1" dir="build/$1"
  echo "=== build $dir"
  if ! bash scripts/build.sh "$kind"; then
    echo "build failed: $dir"
    return 1
  fi
  echo "=== tests $dir"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
}

run_suite release || status=1
run_suite sanitize || status=1

if command -v clang++ >/dev/null; then
  echo "=== fuzz (20 s per target)"
  bash scripts/fuzz.sh 20 || status=1
fi

if [[ "${PEEKLET_WEB:-1}" != "0" ]]; then
  echo "=== browser build and tests"
  bash scripts/web-test.sh || status=1
fi

if ((status != 0)); then
  echo "FAILED: see the output above"
fi
exit $status
