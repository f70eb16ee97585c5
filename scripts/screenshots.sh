#!/usr/bin/env bash
# Drives the built game headless through its automation interface and writes a PNG of every
# screen: main menu, mini-game choice, pack list, gameplay cards, bonus grid, a level, the end
# screen, the sticker book, the grown-ups' corner and the download alert. Writes outside the
# repository unless told otherwise:
#
#   bash scripts/screenshots.sh                             # 1280x720 into /tmp/peeklet-screenshots/
#   bash scripts/screenshots.sh 1024x768 /tmp/shots
#   bash scripts/screenshots.sh 1280x720 docs/screenshots   # the README's pictures
set -euo pipefail
cd "$(dirname "$0")/.."
size="${1:-1280x720}"
out="${2:-${TMPDIR:-/tmp}/peeklet-screenshots}"
bash scripts/setup.sh
PEEKLET_TARGETS="peeklet peeklet-cdn" bash scripts/build.sh release >/dev/null
source scripts/lib/cdn.sh
mkdir -p "$out"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The bundled content server, and a second one whose level pictures are missing (for the alert).
mkdir -p "$work/broken/peeklet"
cp -r cdn/peeklet/patches cdn/peeklet/thumbnails "$work/broken/peeklet/"
PEEKLET_CDN_PORT=0 start_cdn cdn "$work/cdn.log"
pids+=("$CDN_PID")
url="$CDN_URL"
PEEKLET_CDN_PORT=0 start_cdn "$work/broken" "$work/cdn-broken.log"
pids+=("$CDN_PID")
broken_url="$CDN_URL"

/usr/bin/env python3 - "$size" "$out" "$work" "$url" "$broken_url" <<'PY'
import json, subprocess, sys

size, out, work, url, broken_url = sys.argv[1:6]
width, height = (int(v) for v in size.split("x"))


class Game:
    """The game under automation: one JSON command per line in, one answer per line out."""

    def __init__(self, url, data):
        self.p = subprocess.Popen(
            ["./build/release/peeklet", "--headless", "--automation", "--size", size, "--data-dir", data,
             "--content-url", url],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, **cmd):
        self.p.stdin.write(json.dumps(cmd) + "\n")
        self.p.stdin.flush()
        answer = json.loads(self.p.stdout.readline())
        if not answer.get("ok"):
            raise SystemExit(f"{cmd} -> {answer}")
        return answer

    def step(self, frames):
        self.send(cmd="step", frames=frames)

    def tap(self, path, frames=40):
        self.send(cmd="tap", path=path)
        self.step(frames)

    def active(self, path):
        a = self.send(cmd="find", path=path)
        return a["found"] and a["object"]["active"]

    def shot(self, name):
        self.send(cmd="screenshot", file=f"{out}/{name}.png")
        print(f"{out}/{name}.png")

    def wait_inactive(self, path, frames=600):
        for _ in range(frames // 10):
            if not self.active(path):
                break
            self.step(10)

    def wait_scene(self, name, frames=600):
        for _ in range(frames // 10):
            if self.send(cmd="scene")["scene"] == name:
                break
            self.step(10)
        self.step(90)  # the curtain lifts

    def drag_list(self, left):
        y = height * 0.5
        a, b = [width * 0.85, y], [width * 0.15, y]
        self.send(cmd="drag", **{"from": a if left else b, "to": b if left else a, "frames": 12})
        self.step(90)

    def objects(self):
        """The hidden objects still in the picture of a level."""
        found = []
        for root in self.send(cmd="tree")["roots"]:
            if root["name"] != "Canvas":
                continue
            for a in root["children"]:
                if a["name"] != "Viewport":
                    continue
                for panel in a["children"]:
                    for layer in panel["children"]:
                        if layer["name"] == "Objects":
                            found += [o for o in layer["children"] if o.get("active")]
        return found

    def quit(self):
        self.send(cmd="quit")
        self.p.wait()


MAIN = "Canvas/Screens/Screen_main/Buttons"
HOG = "Canvas/Screens/SelectHog/Packs/Content"

game = Game(url, f"{work}/data")
game.step(150)  # the buttons rise into place
game.wait_inactive("Engine/Loader/LoadingCanvas")  # the catalogue has arrived
game.shot("main_menu")
game.tap(f"{MAIN}/BtnArcade")
game.shot("mini_games")
game.tap("Canvas/Screens/Screen_select_mini/BtnBack")
game.tap(f"{MAIN}/BtnPlay", 10)
game.wait_scene("MenuHiddenObjects")
game.step(60)
game.shot("pack_list")
game.drag_list(left=True)
game.shot("pack_list_end")
game.tap(f"{HOG}/Bonus", 90)
game.shot("bonus_levels")
game.tap("Canvas/Screens/SelectBonus/BtnBack")
game.drag_list(left=False)
game.tap(f"{HOG}/Pack_park", 150)  # the cards rise into place
game.shot("gameplay_cards")
game.tap("Canvas/Screens/SelectGameplay/Cards/Card_picture", 10)
game.wait_scene("GameHiddenObjects")
game.step(30)
game.shot("level")
for _ in range(40):
    left = game.objects()
    if not left:
        break
    r = left[0]["rect"]
    game.send(cmd="tap", x=r["x"] + r["width"] / 2, y=r["y"] + r["height"] / 2)
    game.step(20)
game.step(120)
game.shot("level_end")

# The sticker the level gave, in the main menu's sticker book; the grown-ups' corner behind the gate,
# answered as a grown-up does: the number written in words, tapped digit by digit.
game.send(cmd="load", scene="Menu")
game.step(200)
game.tap("Canvas/Screens/Screen_main/BtnStickers")
game.shot("sticker_book")
game.tap("Canvas/Screens/Screen_stickers/BtnBack")
game.tap("Canvas/Screens/Screen_main/BtnGrownUps", 30)
NUMBERS = {"three hundred and forty-two": "342", "six hundred and seventeen": "617",
           "eight hundred and fifty-nine": "859", "two hundred and sixty-three": "263",
           "five hundred and eighty-one": "581", "nine hundred and twenty-four": "924",
           "one hundred and seventy-six": "176", "seven hundred and thirty-eight": "738"}
for q in range(8):
    question = f"Engine/ParentalGate/Box/Question{q}"
    words = game.send(cmd="find", path=f"{question}/Words")
    if words["found"] and words["object"]["active"]:
        for d, digit in enumerate(NUMBERS[words["object"]["text"]]):
            game.tap(f"{question}/Digit{d + 1}/Key{digit}", 5)
        break
game.step(40)
game.shot("grownups_corner")
game.quit()

# The alert: a pack whose level pictures cannot be downloaded.
game = Game(broken_url, f"{work}/data-broken")
game.step(150)
game.wait_inactive("Engine/Loader/LoadingCanvas")
game.tap(f"{MAIN}/BtnPlay", 10)
game.wait_scene("MenuHiddenObjects")
game.step(60)
game.drag_list(left=True)
game.tap(f"{HOG}/Pack_space", 10)
for _ in range(60):
    if game.active("Engine/Alert/Box"):
        break
    game.step(10)
game.step(40)  # the box has popped up
game.shot("download_alert")
game.quit()
PY
