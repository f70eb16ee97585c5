"""The real game, headless, driven through its automation interface (one JSON line each way)."""
import json
import subprocess


class Killed(Exception):
    pass


class Game:
    def __init__(self, program, data_dir, stderr=subprocess.DEVNULL, extra=()):
        self.proc = subprocess.Popen(
            [program, "--headless", "--automation", "--size", "1280x720", "--data-dir", data_dir,
             "--content-url", "http://127.0.0.1:9", *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr, text=True, bufsize=1)

    def send(self, **cmd):
        try:
            self.proc.stdin.write(json.dumps(cmd) + "\n")
            self.proc.stdin.flush()
            line = self.proc.stdout.readline()
        except (BrokenPipeError, OSError, ValueError):
            raise Killed()
        if not line.endswith("\n"):
            raise Killed()
        answer = json.loads(line)
        if not answer.get("ok"):
            raise RuntimeError(f"{cmd} -> {line.strip()}")
        return answer

    def step(self, frames):
        return self.send(cmd="step", frames=frames)

    def active(self, path):
        a = self.send(cmd="find", path=path)
        return a.get("found") and a["object"].get("active")

    def tree(self):
        return self.send(cmd="tree")["roots"]

    def dismiss_popups(self):
        def walk(n, out):
            if not n.get("active"):
                return
            if n["name"] == "Close" and isinstance(n.get("rect"), dict):
                out.append(n["rect"])
            for c in n.get("children", []):
                walk(c, out)
        closes = []
        for root in self.tree():
            if root["name"] == "Engine":
                walk(root, closes)
        for r in closes:
            self.send(cmd="tap", x=r["x"] + r["width"] / 2, y=r["y"] + r["height"] / 2)
            self.step(40)

    def objects(self):
        out = []
        for root in self.tree():
            if root["name"] != "Canvas":
                continue
            for a in root.get("children", []):
                if a["name"] != "Viewport":
                    continue
                for panel in a.get("children", []):
                    for layer in panel.get("children", []):
                        if layer["name"] == "Objects":
                            out += [o for o in layer.get("children", [])
                                    if o.get("active") and isinstance(o.get("rect"), dict)]
        return out


    def wait_for_start(self):
        self.step(30)
        for _ in range(200):
            if not self.active("Engine/Loader/LoadingCanvas"):
                return
            self.step(10)

    def close_ad(self):
        """Closes the simulated network's full-screen ad once it lets itself be closed."""
        for _ in range(60):
            if not self.active("AdNetwork/TestAd"):
                return
            if self.active("AdNetwork/TestAd/BtnClose"):
                self.send(cmd="tap", path="AdNetwork/TestAd/BtnClose")
            self.step(10)

    def find_all(self):
        """Taps every hidden object of the level on the screen; true when the end screen shows."""
        for _ in range(64):
            left = self.objects()
            if not left:
                break
            r = left[0]["rect"]
            self.send(cmd="tap", x=r["x"] + r["width"] / 2, y=r["y"] + r["height"] / 2)
            self.step(2)
        self.step(30)
        return bool(self.active("Canvas/Screens/Screen_end"))
