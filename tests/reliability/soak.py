#!/usr/bin/env python3
"""Plays LEVELS levels in a row on the real game (headless, automation): every gameplay mode with
zoom and hints, on by next or out by back, the arcade every tenth level. Reports peak and final
resident memory, frame-time percentiles (one-frame steps timed through the automation pipe, so
they include its round trip) and every error line the game logged.

  tests/reliability/soak.py --game build/release/peeklet [--levels 20] [--draw 4]

Frames are drawn by the software renderer as a played session's are, one in every --draw frames
(0: draw lists only, which uploads no textures and so measures decoded pictures alone).

Fails on an error line, a game that stopped answering, or (from 100 levels on) final memory more
than 10 % above the figure after the first 20 levels."""
import argparse
import os
import random
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from peeklet_game import Game  # noqa: E402

MODES = (("park", "word"), ("park", "picture"), ("park", "collector"), ("park", "challenge"), ("bonus", "bonus"))


def memory_kib(pid):
    rss = hwm = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1])
            elif line.startswith("VmHWM:"):
                hwm = int(line.split()[1])
    return rss, hwm


def find_named(game, name, root_name="Canvas"):
    """The first active object of that name below a root with a screen rectangle."""
    def walk(n):
        if not n.get("active"):
            return None
        if n["name"] == name and isinstance(n.get("rect"), dict):
            return n["rect"]
        for c in n.get("children", []):
            r = walk(c)
            if r:
                return r
        return None
    for root in game.tree():
        if root["name"] == root_name:
            r = walk(root)
            if r:
                return r
    return None


def tap_named(game, name, frames=20, root_name="Canvas"):
    r = find_named(game, name, root_name)
    if r:
        game.send(cmd="tap", x=r["x"] + r["width"] / 2, y=r["y"] + r["height"] / 2)
        game.step(frames)
    return r is not None


def percentile(values, p):
    s = sorted(values)
    return s[min(len(s) - 1, int(p / 100.0 * len(s)))] if s else 0.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--levels", type=int, default=20)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--size", default="1280x720", help="window size, WIDTHxHEIGHT")
    ap.add_argument("--draw", type=int, default=4, help="draw one frame in every DRAW (0: none)")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    data_dir = tempfile.mkdtemp(prefix="peeklet-soak-")
    log_path = os.path.join(data_dir, "game.log")
    log = open(log_path, "w")
    game = Game(args.game, os.path.join(data_dir, "data"), stderr=log, extra=("--size", args.size))
    frames_ms = []
    after20 = None
    played = completed = arcade = 0
    failure = None
    try:
        game.wait_for_start()
        game.send(cmd="draw", every=args.draw)
        for i in range(args.levels):
            played += 1
            if i % 10 == 9:
                arcade += 1
                game.send(cmd="load", scene="Splat")
                game.step(60)
                for _ in range(40):
                    game.send(cmd="tap", x=rng.uniform(100, 1180), y=rng.uniform(100, 600))
                    game.step(15)
                game.send(cmd="load", scene="Menu")
                game.step(60)
            else:
                hog, mode = MODES[i % len(MODES)]
                game.send(cmd="level", hog=hog, gameplay=mode, level=(i // len(MODES)) % 3)
                game.step(40)
                game.dismiss_popups()
                tap_named(game, "BtnZoom")
                tap_named(game, "BtnZoom")
                tap_named(game, "BtnHint", 60)
                if game.find_all():
                    completed += 1
                    game.step(60)
                    if i % 2 == 0 and tap_named(game, "BtnNext", 10):
                        game.close_ad()
                        game.step(120)
                # back asks whether to quit (the engine's alert), then the level menu
                if tap_named(game, "BtnBack", 30) and tap_named(game, "Yes", 10, "Engine"):
                    for _ in range(60):
                        game.close_ad()
                        if game.send(cmd="scene")["scene"] != "GameHiddenObjects":
                            break
                        game.step(10)
                    game.step(30)
            for _ in range(30):
                t = time.perf_counter()
                game.step(1)
                frames_ms.append((time.perf_counter() - t) * 1000.0)
            if i + 1 == 20:
                after20 = memory_kib(game.proc.pid)[0]
        rss, hwm = memory_kib(game.proc.pid)
        game.send(cmd="quit")
        game.proc.wait(timeout=60)
    except Exception as e:  # a game that stops answering is the finding
        failure = f"{type(e).__name__}: {e}"
        rss, hwm = 0, 0
        game.proc.kill()
        game.proc.wait()
    log.close()
    with open(log_path, errors="replace") as f:
        errors = [line.rstrip() for line in f if "error" in line.lower()]
    shutil.rmtree(data_dir, ignore_errors=True)

    drawn = f"one frame in {args.draw} drawn" if args.draw > 0 else "frames not drawn"
    print(f"levels: {played} ({completed} completed, {arcade} arcade rounds), {args.size}, {drawn}")
    print(f"memory: peak {hwm / 1024:.1f} MiB, final {rss / 1024:.1f} MiB"
          + (f", after 20 levels {after20 / 1024:.1f} MiB, final/after-20 {rss / after20:.3f}" if after20 else ""))
    print("frame ms (one-frame steps through the pipe): "
          f"p50 {percentile(frames_ms, 50):.3f}, p95 {percentile(frames_ms, 95):.3f}, "
          f"p99 {percentile(frames_ms, 99):.3f}, max {max(frames_ms, default=0):.3f}")
    print(f"error lines: {len(errors)}")
    for e in errors[:20]:
        print("  " + e)
    bad = failure is not None or bool(errors)
    if completed != played - arcade:
        print(f"FAILED: {played - arcade - completed} level(s) could not be completed by tapping their objects")
        bad = True
    if failure:
        print("FAILED: " + failure)
    if args.levels >= 100 and after20 and rss > after20 * 1.10:
        print("FAILED: memory grew more than 10 % after the first 20 levels")
        bad = True
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
