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
main_filter+='BM_MenuStartupFloorProcess|BM_LevelLoadUncached|BM_LevelLoadFloor|BM_LevelFirstOfRun|'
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

def frame_row(figure, name, limit_us, target):
    b = get(name)
    if not b:
        return rows.append((figure, target, missing, cmd(f"^{name}/")))
    us = ms(b, "cpu_time") * 1e3
    allocs = b.get("allocs_per_frame", 0.0)
    ok = us <= limit_us and allocs == 0
    rows.append((figure, target, f"{us:.1f} µs CPU, {allocs:.3g} allocations per frame: {verdict(ok)}",
                 cmd(f"^{name}/")))

frame_row("Steady level frame (15 objects, hint running, zoomed)", "BM_LevelSteadyFrame/15", 16,
          "≤ 16 µs per frame, no heap allocation")
f15, f30 = get("BM_LevelSteadyFrame/15"), get("BM_LevelSteadyFrame/30")
if f15 and f30:
    per = (ms(f30, "cpu_time") - ms(f15, "cpu_time")) * 1e3 / 15
    rows.append(("... each object beyond 15 (the same level at 30 objects)", "≤ 0.6 µs per object",
                 f"{per:.2f} µs per object ({ms(f30, 'cpu_time') * 1e3:.1f} µs at 30): {verdict(per <= 0.6)}",
                 cmd("^BM_LevelSteadyFrame/")))
frame_row("Arcade frame (about 60 pictures in flight)", "BM_SplatSteadyFrame", 333,
          "≤ 333 µs per frame, no heap allocation")

floor = get("BM_MenuStartupFloorProcess")
f = ms(floor, "real_time") if floor else None
for figure, name, limit in (('Start-up to the first interactive "Menu" frame (process spawn to the tap\'s answer), '
                             'built-in catalogue', "BM_MenuStartupProcess/0", 100),
                            ("... the same with 500 built-in scene packs", "BM_MenuStartupProcess/500", 120)):
    b = get(name)
    target = f"≤ {limit} ms and ≤ 1.5× its floor"
    if not b or not f:
        rows.append((figure, target, missing, cmd(f"^{name}/")))
        continue
    t = ms(b, "real_time")
    rows.append((figure, target, f"{t:.0f} ms wall, {t / f:.2f}× the floor: {verdict(t <= limit and t <= 1.5 * f)}",
                 cmd(f"^{name}/")))
if floor:
    rows.append(("Its floor: a program with the game's libraries started the same way, decoding and drawing the "
                 "pictures of that frame once", "the floor",
                 f"{f:.0f} ms wall ({floor.get('pictures', 0):.0f} pictures)", cmd("^BM_MenuStartupFloorProcess/")))
decode = get("BM_MenuFirstFrameDecodeFloor")
if decode:
    rows.append(("... of which decoding those pictures (bytes already read)", "part of the floor",
                 f"{ms(decode, 'cpu_time'):.1f} ms CPU", cmd("^BM_MenuFirstFrameDecodeFloor/")))

uncached, level_floor = get("BM_LevelLoadUncached"), get("BM_LevelLoadFloor")
def parts(b):
    return (f"scene objects {b.get('scene_ms', 0.0):.1f}, first frame {b.get('first_frame_ms', 0.0):.1f}, "
            f"drawing {b.get('render_ms', 0.0):.1f}")
if uncached and level_floor:
    t, fl = ms(uncached, "real_time"), ms(level_floor, "real_time")
    rows.append(("Level load, its background not decoded, in a session (from the menu to its first drawn frame)",
                 "≤ 20 ms and ≤ 1.5× its floor",
                 f"{t:.1f} ms wall, {t / fl:.2f}× the floor ({parts(uncached)}; "
                 f"{uncached.get('decodes', 0.0):.1f} decodes): {verdict(t <= 20 and t <= 1.5 * fl)}",
                 cmd("^BM_LevelLoad(Uncached|Floor)/")))
    rows.append(("Its floor: the level's full-screen pictures (background, foreground) read, decoded, made textures and drawn once", "the floor",
                 f"{fl:.1f} ms wall", cmd("^BM_LevelLoadFloor/")))
else:
    rows.append(("Level load, its background not decoded", "≤ 20 ms and ≤ 1.5× its floor", missing,
                 cmd("^BM_LevelLoad(Uncached|Floor)/")))
first = get("BM_LevelFirstOfRun")
if first:
    t = ms(first, "real_time")
    rows.append(("The first level of a run (fresh engine, menus shown, then the level to its first drawn frame)",
                 "≤ 30 ms", f"{t:.1f} ms wall: {verdict(t <= 30)}", cmd("^BM_LevelFirstOfRun/")))
for figure, name in (("Level load again, its pictures decoded (scene objects, first frame, its drawing)",
                      "BM_LevelSceneLoad/0"),
                     ("... the same with the rate-us prompt open over it", "BM_LevelSceneLoad/1")):
    b = get(name)
    if not b:
        rows.append((figure, "≤ 30 ms to the first drawn frame", missing, cmd("^BM_LevelSceneLoad/")))
        continue
    total = b.get("scene_ms", 0.0) + b.get("first_frame_ms", 0.0) + b.get("render_ms", 0.0)
    rows.append((figure, "≤ 30 ms to the first drawn frame",
                 f"{total:.1f} ms: {parts(b)} (software renderer, headless): {verdict(total <= 30)}",
                 cmd("^BM_LevelSceneLoad/")))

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
