#!/usr/bin/env python3
"""Kills the real game (headless, automation) with SIGKILL at random moments while it completes
levels and saves progress, settings, the arcade best score and the sticker book. After every kill
each save file is absent (before its first save) or parses and holds every level completed before
the last acknowledged save; no file is kept aside as unreadable and temporary files do not pile up.

  tests/reliability/kill_saves.py --game build/release/peeklet [--kills 50] [--seed N]

A level counts as acknowledged once the game, after the tap on the end screen's next button (it
marks the level done and queues the save then), reports no data-folder write pending: saves are
written off the frame thread, so a kill before that may lose the level and still tear nothing."""
import argparse
import json
import os
import random
import shutil
import signal
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from peeklet_game import Game, Killed  # noqa: E402

FILES = ("hogprogress.json", "peekletprogress.json", "arcadesplat.json", "peekletstickers.json")
MODES = ("word", "picture", "collector", "challenge")
HOG = "park"


def read_json(path):
    with open(path, "rb") as f:
        return json.loads(f.read().decode("utf-8"))


def check_files(data_dir, acknowledged):
    """Returns a list of problems with the save files after a kill."""
    problems = []
    names = os.listdir(data_dir)
    for n in names:
        if ".unreadable" in n:
            problems.append(f"{n}: a save was unreadable and kept aside")
    temps = [n for n in names if ".tmp" in n]
    if len(temps) > len(FILES):
        problems.append(f"temporary files pile up: {temps}")
    for name in FILES:
        path = os.path.join(data_dir, name)
        if not os.path.exists(path):
            if name == "hogprogress.json" and acknowledged:
                problems.append(f"{name} missing after {len(acknowledged)} acknowledged levels")
            continue
        try:
            doc = read_json(path)
        except (ValueError, UnicodeDecodeError) as e:
            problems.append(f"{name} does not parse: {e}")
            continue
        if name == "peekletprogress.json":
            if not all(isinstance(doc.get(k), bool) for k in ("hasTapMagnify", "hasTapHints", "hasTapImgItem")):
                problems.append(f"{name} lacks its settings: {doc}")
        elif name == "peekletstickers.json":
            if not isinstance(doc.get("stickers"), list):
                problems.append(f"{name} lacks its stickers: {doc}")
        elif name == "arcadesplat.json":
            if not isinstance(doc.get("highScore"), int):
                problems.append(f"{name} lacks the best score: {doc}")
        else:
            done = set()

            def walk(node, hog):
                if isinstance(node, dict):
                    if isinstance(node.get("levels"), list):
                        done.update((hog, node.get("gameMode"), i) for i, v in enumerate(node["levels"]) if v is True)
                    for v in node.values():
                        walk(v, hog)
                elif isinstance(node, list):
                    for v in node:
                        walk(v, hog)
            for hog in doc.get("progressHogs", []):
                walk(hog, hog.get("id"))
            lost = [lv for lv in acknowledged if lv not in done]
            if lost:
                problems.append(f"{name} lost acknowledged levels {lost}")
    return problems


def play(game, rng, acknowledged, plan):
    """Plays until killed: levels in order, now and then the arcade (saves its best score) and the
    menu (saves settings on the scene change)."""
    game.wait_for_start()
    while True:
        if rng.random() < 0.15:
            game.send(cmd="load", scene=rng.choice(["Splat", "Menu"]))
            game.step(rng.randint(5, 60))
            continue
        mode, level = plan[0]
        game.send(cmd="level", hog=HOG, gameplay=mode, level=level)
        game.step(40)
        game.dismiss_popups()
        if not game.find_all():
            continue
        # the end screen's next button marks the level done and saves at once
        game.step(40)
        game.send(cmd="tap", path="Canvas/Screens/Screen_end/Box/Buttons/BtnNext")
        game.step(5)
        for _ in range(100):
            if game.send(cmd="state")["files"]["pending"] == 0:
                break
            game.step(1)
        else:
            raise RuntimeError("a save stayed pending for 100 frames")
        acknowledged.add((HOG, mode, level))
        plan.append(plan.pop(0))
        game.close_ad()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--kills", type=int, default=50)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--max-delay", type=float, default=2.0, help="longest run before a kill, seconds")
    args = ap.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    data_dir = tempfile.mkdtemp(prefix="peeklet-kill-")
    acknowledged = set()
    plan = [(m, i) for i in range(3) for m in MODES]
    failures = 0
    before_first_save = 0
    try:
        for k in range(args.kills):
            game = Game(args.game, data_dir)
            timer = threading.Timer(rng.uniform(0.0, args.max_delay), lambda p=game.proc: p.send_signal(signal.SIGKILL))
            timer.start()
            try:
                play(game, rng, acknowledged, plan)
            except Killed:
                pass
            finally:
                timer.cancel()
                game.proc.kill()
                game.proc.wait()
            if game.proc.returncode != -signal.SIGKILL:
                failures += 1
                print(f"kill {k + 1}: the game ended by itself (exit {game.proc.returncode})")
            if not os.path.exists(os.path.join(data_dir, FILES[0])):
                before_first_save += 1
            problems = check_files(data_dir, acknowledged)
            if problems:
                failures += 1
                for p in problems:
                    print(f"kill {k + 1}: {p}")
        # a clean start sweeps the temporaries of the killed writers
        game = Game(args.game, data_dir)
        game.step(10)
        game.send(cmd="quit")
        game.proc.wait(timeout=60)
        left = [n for n in os.listdir(data_dir) if ".tmp" in n]
        if left:
            failures += 1
            print(f"temporary files left after a clean start: {left}")
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    print(f"kills: {args.kills}, survived: {args.kills - failures if failures <= args.kills else 0}, "
          f"failures: {failures}, levels acknowledged: {len(acknowledged)}, "
          f"kills before the first progress save: {before_first_save}, seed: {seed}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
