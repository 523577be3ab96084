"""The web edition as a player meets it: the page served from 127.0.0.1,
Debian's Chromium driven through chromedriver, taps on the canvas at scene
coordinates mapped through the letterbox, keys from the keyboard. The game's
state is read through the page's read-only hook (its state dump)."""
import http.server
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
WEB = os.environ.get("GLYPHFALL_WEB_DIR", os.path.join(ROOT, "web"))
DESKTOP = os.environ.get("GLYPHFALL_DESKTOP", os.path.join(ROOT, "build", "glyphfall"))
SCENE_W, SCENE_H = 1080, 1920
DLC = "pomble_words_dlc/"
LATER = "/data/"


class PageServer:
    """A static server for the page on 127.0.0.1. `dlc` says how the
    Norwegian archive is answered: "serve", "missing" (404) or "drop" (the
    connection closes part way through the body). `later` says the same of
    the files fetched after the first frame (data/ but its list): "serve",
    "missing", or "held" until `release` is set. `data` says whether the
    first data (glyphfall.data) is served or "missing"."""

    def __init__(self, folder=WEB):
        self.dlc = "serve"
        self.later = "serve"
        self.data = "serve"
        self.release = threading.Event()
        self.requests = []
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def log_message(self, *args):
                pass

            def do_GET(self):
                server.requests.append(self.path)
                if self.path.startswith(LATER) and not self.path.startswith(LATER + "later.txt"):
                    if server.later == "missing":
                        self.send_error(404)
                        return
                    if server.later == "held":
                        server.release.wait(60)
                if self.path.split("?")[0] == "/glyphfall.data" and server.data == "missing":
                    self.send_error(404)
                    return
                if DLC in self.path and server.dlc == "missing":
                    self.send_error(404)
                    return
                if DLC in self.path and server.dlc == "drop":
                    with open(os.path.join(folder, self.path.lstrip("/").split("?")[0]), "rb") as f:
                        body = f.read()
                    self.send_response(200)
                    self.send_header("Content-Type", "application/zip")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    self.wfile.write(body[:4096])
                    self.wfile.flush()
                    self.connection.shutdown(socket.SHUT_RDWR)
                    self.close_connection = True
                    return
                super().do_GET()

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, query=""):
        return f"http://127.0.0.1:{self.port}/index.html{query}"

    def stop(self):
        self.release.set()
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """One Chromium with its own profile folder: a second Browser is a
    second browser profile; `restart` closes the browser and opens the same
    profile again."""

    def __init__(self, profile=None, flags=()):
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="glyphfall-profile-")
        self.flags = list(flags)  # Chromium's own, e.g. a browser without WebGL
        self._open()

    def _open(self):
        o = webdriver.ChromeOptions()
        o.binary_location = "/usr/bin/chromium"
        for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--enable-unsafe-swiftshader",
                  "--window-size=540,960", "--autoplay-policy=user-gesture-required",
                  f"--user-data-dir={self.profile}"] + self.flags:
            o.add_argument(a)
        o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
        self.driver.set_script_timeout(60)
        self.log = []

    def restart(self):
        self.driver.quit()
        self._open()

    def close(self):
        self.driver.quit()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    # The page

    def open(self, url):
        self.driver.get(url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, what, check, timeout=60):
        end = time.time() + timeout
        while time.time() < end:
            value = check()
            if value:
                return value
            time.sleep(0.1)
        raise AssertionError(f"timed out waiting for {what} (last: {value!r}); console:\n"
                             + "\n".join(self.console()[-8:]))

    def console(self):
        self.log += [e["message"] for e in self.driver.get_log("browser")]
        return self.log

    def mark(self, name):
        return self.js(f"return document.documentElement.dataset.{name} || null")

    def wait_first_frame(self, timeout=90):
        self.wait("the first frame", lambda: self.mark("firstFrame"), timeout)

    def state(self):
        text = self.js("return Module._glyphfall_state ? UTF8ToString(Module._glyphfall_state()) : null")
        return json.loads(text) if text else None

    def globals(self):
        return self.state()["globals"]

    def instances(self, kind):
        return [i for i in self.state()["instances"] if i["kind"] == kind]

    def wait_scene(self, scene, timeout=60):
        self.wait(f"scene {scene}", lambda: (self.state() or {}).get("scene") == scene, timeout)

    # The player's hands

    def letterbox(self):
        r = self.js("const r = document.getElementById('canvas').getBoundingClientRect();"
                    "return [r.width, r.height];")
        w, h = r
        scale = min(w / SCENE_W, h / SCENE_H)
        return w, h, scale, (w - SCENE_W * scale) / 2, (h - SCENE_H * scale) / 2

    def tap(self, x, y):
        """A finger's worth of press and release at scene coordinates."""
        w, h, scale, ox, oy = self.letterbox()
        canvas = self.driver.find_element("id", "canvas")
        dx, dy = ox + x * scale - w / 2, oy + y * scale - h / 2
        (ActionChains(self.driver).move_to_element_with_offset(canvas, int(dx), int(dy))
         .click_and_hold().pause(0.15).release().perform())
        time.sleep(0.15)

    def tap_kind(self, kind):
        b = self.wait(kind, lambda: self.instances(kind))[0]
        self.tap(b["x"], b["y"])

    def keys(self, *keys):
        chain = ActionChains(self.driver)
        for k in keys:
            chain.send_keys(k).pause(0.1)
        chain.perform()
        time.sleep(0.15)

    def screenshot(self, path):
        self.driver.save_screenshot(path)
        return path


def settled_board(browser, timeout=60):
    """The 49 tiles of the board, once every one rests in its cell."""
    def board():
        s = browser.state()
        tiles = [i for i in s["instances"] if i["kind"] in ("obj_letter",) and i["y"] > 300]
        resting = [t for t in tiles if not t["drop"]]
        return resting if len(resting) == 49 and len(tiles) == 49 else None
    return browser.wait("a settled board", board, timeout)


def best_word(letters, lang="en-GB", data_dir=None):
    """The desktop program's best word of these letters, and its points."""
    cmd = [DESKTOP, "--best-word", "--lang", lang] + letters
    if data_dir:
        cmd += ["--data-dir", data_dir]
    out = subprocess.run(cmd, capture_output=True, text=True, check=True).stdout.split()
    return (out[0], int(out[1])) if len(out) == 2 else (None, 0)


def tiles_for(word, tiles):
    """Board tiles that spell `word` (any tile of a letter will do)."""
    left = list(tiles)
    chosen = []
    for ch in word:
        t = next(t for t in left if t["letter"] == ch)
        left.remove(t)
        chosen.append(t)
    return chosen
