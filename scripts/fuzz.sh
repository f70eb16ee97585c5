#!/usr/bin/env bash
# Builds the libFuzzer targets (clang) in build/fuzz and runs each for SECONDS (default 60), seeded
# from fuzz/corpus/<target>/ with fuzz/json.dict for the JSON readers. Prints executions, coverage
# and findings per target; exits non-zero when any target found something (files in
# build/fuzz/findings/<target>/). New inputs go to build/fuzz/work/, the committed seeds stay as
# they are. FUZZ_JOBS targets run at once (default: half the processors, at most 4).
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found (scripts/setup.sh installs it)"
  exit 2
fi
targets=(release progress settings best_score promo_catalogue content_check automation request_head picture)
json_targets=" release progress settings best_score promo_catalogue content_check automation "
jobs="${FUZZ_JOBS:-$(($(nproc 2>/dev/null || echo 2) / 2))}"
((jobs < 1)) && jobs=1
((jobs > 4)) && jobs=4

if [[ ! -f build/fuzz/build.ninja ]]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEEKLET_FUZZ=ON \
    -DPEEKLET_TESTS=OFF -DPEEKLET_BENCH=OFF >/dev/null || { echo "fuzz: configure failed"; exit 1; }
fi
if ! ninja -C build/fuzz -j "$(nproc 2>/dev/null || echo 2)" "${targets[@]/#/fuzz_}" >build/fuzz/build.log 2>&1; then
  tail -n 40 build/fuzz/build.log
  echo "fuzz: build failed (ninja -C build/fuzz; whole output in build/fuzz/build.log)"
  exit 1
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_one() {
  local t="$1" work="build/fuzz/work/$1" found="build/fuzz/findings/$1"
  mkdir -p "$work" "$found"
  local dict=()
  [[ "$json_targets" == *" $t "* ]] && dict=(-dict=fuzz/json.dict)
  build/fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$found/" "${dict[@]}" "$work" "fuzz/corpus/$t" >"build/fuzz/$t.log" 2>&1
  echo $? >"build/fuzz/$t.rc"
}
rm -rf build/fuzz/findings
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

status=0
printf '%-17s %12s %8s %8s  %s\n' target executions cov corpus findings
for t in "${targets[@]}"; do
  log="build/fuzz/$t.log"
  execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')"
  corpus="$(grep -o 'corp: [0-9]*' "$log" | tail -1 | awk '{print $2}')"
  findings="$(find "build/fuzz/findings/$t" -type f | wc -l)"
  note="$findings"
  if ((findings > 0)) || [[ "$(cat "build/fuzz/$t.rc")" != 0 ]]; then
    status=1
    note="$findings: $(grep -m1 -E 'ERROR: |runtime error|SUMMARY' "$log" || echo "exit $(cat "build/fuzz/$t.rc")") (build/fuzz/$t.log)"
  fi
  printf '%-17s %12s %8s %8s  %s\n' "$t" "${execs:-?}" "${cov:-?}" "${corpus:-?}" "$note"
done
exit $status
