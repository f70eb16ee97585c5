#!/usr/bin/env bash
# Installs what is needed, checks the formatting, then builds and runs the whole test suite twice:
# the normal build with g++ at the release flags (-O3) and a build with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh || exit 1

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
jobs="$(nproc 2>/dev/null || echo 2)"
status=0

echo "=== clang-format"
if ! git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror; then
  echo "formatting differs: run clang-format -i on the files above"
  status=1
fi

# run_suite DIR COMPILER COMPILER_ID cmake-args...: a tree configured for another compiler is
# made afresh.
run_suite() {
  local dir="$1" cxx="$2" id="$3"; shift 3
  if [[ -f "$dir/CMakeCache.txt" ]] &&
     ! grep -qs "CMAKE_CXX_COMPILER_ID \"$id\"" "$dir"/CMakeFiles/*/CMakeCXXCompiler.cmake; then
    rm -rf "$dir"
  fi
  echo "=== build $dir ($cxx)"
  if ! CXX="$cxx" bash scripts/build.sh "$dir" "$@"; then
    echo "build failed: $dir"
    return 1
  fi
  echo "=== tests $dir"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
}

run_suite build/normal g++ GNU -DCMAKE_BUILD_TYPE=Release || status=1
run_suite build/sanitize clang++ Clang -DCMAKE_BUILD_TYPE=Debug -DPEEKLET_SANITIZE=ON -DPEEKLET_BENCH=OFF || status=1

if command -v clang++ >/dev/null; then
  echo "=== fuzz (20 s per target)"
  bash scripts/fuzz.sh 20 || status=1
fi

if ((status != 0)); then
  echo "FAILED: see the output above"
fi
exit $status
