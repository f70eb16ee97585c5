#!/usr/bin/env bash
# Measures the game's performance figures in one run and prints them as one markdown table.
#   bash scripts/perf-table.sh [BUILD_DIR]     (default build/release)
# PEEKLET_PERF_REPETITIONS sets the repetitions (default 5; the table shows medians).
# Peak memory is the process's, so that benchmark runs alone, in a second process.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build/release}"
reps="${PEEKLET_PERF_REPETITIONS:-5}"

if [[ "$dir" == build/release ]]; then kind=release; else kind="$dir"; fi
PEEKLET_JOBS="${PEEKLET_JOBS:-6}" PEEKLET_TARGETS="peeklet peeklet-bench" bash scripts/build.sh "$kind" -DCMAKE_BUILD_TYPE=Release -DPEEKLET_BENCH=ON >&2
bench="$dir/peeklet-bench"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# The benchmarks of the table; a name is matched up to its first '/' (or its argument).
main_filter='^(BM_LevelSteadyFrame|BM_SplatSteadyFrame|BM_MenuStartupProcess|BM_MenuFirstFrameDecodeFloor|'
main_filter+='BM_LevelSceneLoad|BM_ParseMinimalPacksOnWorker/20000|BM_ParseMinimalPacks/20000|'
main_filter+='BM_MergeMinimalPacksIntoCatalogue/20000|'
main_filter+='BM_MergeMinimalPacksIntoProgress/20000|BM_TweenFloat10k|BM_TweenFloatPlainLoop10k|'
main_filter+='BM_TweenyFloat10k|BM_TweenRect1k|BM_TweenyRect1k)(/|$)'

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
started="$(date -u '+%Y-%m-%d %H:%M UTC')"
echo "running the benchmarks (${reps} repetitions; about two minutes)..." >&2
"$bench" --benchmark_filter="$main_filter" --benchmark_repetitions="$reps" \
  --benchmark_report_aggregates_only=true --benchmark_format=json --benchmark_out="$out/main.json" \
  --benchmark_out_format=json >/dev/null
"$bench" --benchmark_filter='^BM_LevelPeakMemory(/|$)' --benchmark_format=json \
  --benchmark_out="$out/memory.json" --benchmark_out_format=json >/dev/null
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$out/main.json" "$out/memory.json" "$reps" "$started" "$(nproc)" "$load_before" "$load_after" <<'EOF'
import json, sys

main_file, memory_file, reps, started, cores, load_before, load_after = sys.argv[1:]
runs = {}
for path in (main_file, memory_file):
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        # "BM_X/iterations:20/manual_time" and "BM_X/20000" -> "BM_X", "BM_X/20000"
        parts = [p for p in b["run_name"].split("/") if ":" not in p and p != "manual_time"]
        runs["/".join(parts)] = b

SCALE = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

def ms(b, key):  # a time of the run in ms
    return b[key] * SCALE[b["time_unit"]] / 1e6

def get(name):
    return runs.get(name)

def cmd(filt, reps_arg=True):
    r = f" --benchmark_repetitions={reps}" if reps_arg else ""
    return f"`build/release/peeklet-bench --benchmark_filter='{filt}'{r}`"

def verdict(ok):
    return "met" if ok else "**not met**"

rows = []
missing = "not run (benchmark missing)"

def frame_row(figure, name):
    b = get(name)
    if not b:
        return rows.append((figure, "≤ 333 µs, no allocation", missing, cmd(f"^{name}/")))
    us = ms(b, "cpu_time") * 1e3
    allocs = b.get("allocs_per_frame", 0.0)
    ok = us <= 333 and allocs == 0
    rows.append((figure, "≤ 333 µs per frame, no heap allocation",
                 f"{us:.1f} µs CPU, {allocs:.3g} allocations per frame: {verdict(ok)}", cmd(f"^{name}/")))

frame_row("Steady level frame (15 objects, hint running, zoomed)", "BM_LevelSteadyFrame")
frame_row("Arcade frame (about 60 pictures in flight)", "BM_SplatSteadyFrame")

start, floor = get("BM_MenuStartupProcess"), get("BM_MenuFirstFrameDecodeFloor")
if start and floor:
    s, f = ms(start, "real_time"), ms(floor, "cpu_time")
    rows.append(('Start-up to the first interactive "Menu" frame (process spawn to the tap\'s answer)',
                 "≤ 150 ms and ≤ 2× its decode floor",
                 f"{s:.0f} ms wall, {s / f:.1f}× the floor: {verdict(s <= 150 and s <= 2 * f)}",
                 cmd("^BM_MenuStartupProcess/")))
    rows.append(("Its decode floor (the pictures that frame draws)", "the floor",
                 f"{f:.1f} ms ({floor.get('pictures', 0):.0f} pictures)", cmd("^BM_MenuFirstFrameDecodeFloor/")))
else:
    rows.append(('Start-up to the first interactive "Menu" frame', "≤ 150 ms and ≤ 2× its decode floor",
                 missing, cmd("^BM_Menu")))

def load_row(figure, b):
    scene, first = b.get("scene_ms", 0.0), b.get("first_frame_ms", 0.0)
    render = b.get("render_ms", 0.0)
    total = scene + first + render
    rows.append((figure, "≤ 30 ms to the first drawn frame",
                 f"{total:.1f} ms: scene objects {scene:.1f}, first frame {first:.1f}, drawing {render:.1f} "
                 f"(software renderer, headless): {verdict(total <= 30)}", cmd(f"^{b['run_name'].split('/')[0]}/")))

loads = [(f, get(n)) for f, n in (("Level load (scene objects, first frame, its drawing)", "BM_LevelSceneLoad/0"),
                                  ("... the same with the rate-us prompt open over it", "BM_LevelSceneLoad/1"))]
if any(b for _, b in loads):
    for figure, b in loads:
        if b:
            load_row(figure, b)
elif get("BM_LevelSceneLoad"):
    load_row("Level load (scene objects, first frame, its drawing)", get("BM_LevelSceneLoad"))
else:
    rows.append(("Level load", "≤ 30 ms to the first drawn frame", missing, cmd("^BM_LevelSceneLoad/")))

mem = get("BM_LevelPeakMemory")
if mem:
    mb = mem.get("peak_rss_mb", 0.0)
    rows.append(("Peak memory in a level (played to its end three times)", "≤ 120 MB",
                 f"{mb:.0f} MB peak RSS: {verdict(mb <= 120)}", cmd("^BM_LevelPeakMemory/", False) + " (alone)"))
else:
    rows.append(("Peak memory in a level", "≤ 120 MB", missing, cmd("^BM_LevelPeakMemory/", False)))

worker, parse = get("BM_ParseMinimalPacksOnWorker/20000"), get("BM_ParseMinimalPacks/20000")
if worker:
    frame, back = ms(worker, "cpu_time"), ms(worker, "real_time")
    text = f"{frame:.2f} ms on the frame thread, the record back after {back:.0f} ms"
    if parse:
        text += f" (the parse itself {ms(parse, 'cpu_time'):.1f} ms CPU, on the worker)"
    rows.append(("Catalogue parse of a downloaded release, 20,000 packs (on a worker thread)",
                 "≤ 16 ms of the frame thread", f"{text}: {verdict(frame <= 16)}",
                 cmd("^BM_ParseMinimalPacks(OnWorker)?/20000$")))
elif parse:
    t = ms(parse, "cpu_time")
    rows.append(("Catalogue parse, 20,000 packs", "≤ 16 ms (one frame)", f"{t:.1f} ms CPU: {verdict(t <= 16)}",
                 cmd("^BM_ParseMinimalPacks/20000$")))
else:
    rows.append(("Catalogue parse, 20,000 packs", "≤ 16 ms of the frame thread", missing,
                 cmd("^BM_ParseMinimalPacks")))

for figure, name in (("Merge into the catalogue, 20,000 packs", "BM_MergeMinimalPacksIntoCatalogue/20000"),
                     ("Merge into the progress, 20,000 packs", "BM_MergeMinimalPacksIntoProgress/20000")):
    b = get(name)
    if not b:
        rows.append((figure, "≤ 16 ms (one frame)", missing, cmd(f"^{name}$")))
        continue
    t = ms(b, "cpu_time")
    rows.append((figure, "≤ 16 ms (one frame)", f"{t:.1f} ms CPU: {verdict(t <= 16)}", cmd(f"^{name}$")))

def step_ns(name):
    b = get(name)
    return b["time_per_tween_step"] * 1e9 if b and "time_per_tween_step" in b else None

ours, plain, tweeny = step_ns("BM_TweenFloat10k"), step_ns("BM_TweenFloatPlainLoop10k"), step_ns("BM_TweenyFloat10k")
tween_cmd = cmd("^BM_Tween")
if ours and plain:
    text = f"{ours:.2f} ns per step, {ours / plain:.2f}× the plain loop"
    ok = ours <= 3 * plain
    if tweeny:
        text += f", {ours / tweeny:.2f}× Tweeny's"
        ok = ok and ours <= tweeny * 2 / 3
    else:
        text += " (Tweeny not installed: libtweeny-dev)"
    rows.append(("Tween step, 10,000 float tweens (every curve, restart and yoyo, forever)",
                 "≤ 2/3 of Tweeny's and ≤ 3× the plain loop", f"{text}: {verdict(ok)}", tween_cmd))
    rows.append(("... the plain loop over arrays (floor)", "the floor", f"{plain:.2f} ns per step", tween_cmd))
    if tweeny:
        rows.append(("... Tweeny, the same tweens", "the comparison", f"{tweeny:.2f} ns per step", tween_cmd))
else:
    rows.append(("Tween step, 10,000 float tweens", "≤ 2/3 of Tweeny's and ≤ 3× the plain loop", missing, tween_cmd))
rect, tweeny_rect = step_ns("BM_TweenRect1k"), step_ns("BM_TweenyRect1k")
if rect:
    text = f"{rect:.2f} ns per step"
    if tweeny_rect:
        text += f", Tweeny {tweeny_rect:.2f} ns ({rect / tweeny_rect:.2f}×): {verdict(rect < tweeny_rect)}"
    rows.append(("Tween step, 1,000 two-node 2D moves of UI rectangles, yoyo", "faster than Tweeny", text, tween_cmd))

print(f"Measured {started} on {cores} cores, load average {load_before} before and "
      f"{load_after} after; Release build, medians of {reps} repetitions (peak memory: one run). "
      "Command: `bash scripts/perf-table.sh`.")
print()
print("| figure | target | measured | command |")
print("|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(c.replace("|", "\\|") for c in r) + " |")
EOF
