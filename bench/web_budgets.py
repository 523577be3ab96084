#!/usr/bin/python3
"""The browser edition's budgets, measured in headless Chromium on this
machine (run after scripts/build-web and the desktop builds):

  1. what the first frame needs over the wire with gzip (page, program,
     first data), beside the desktop .deb;
  2. the first frame, median of 5 fresh profiles, beside a minimal SDL2 page
     built with the same toolchain and libraries (clear and present once);
  3. a busy level frame's work in the page (tiles falling, a word played);
  4. opening the English dictionary in the page beside the desktop's
     dictionary_bench.

Usage: bench/web_budgets.py [bytes] [first-frame] [busy] [dictionary]
       (prints one line per figure; all four without names)
"""
import glob
import gzip
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from page import WEB, Browser, PageServer, settled_board  # noqa: E402

CACHE = os.environ.get("GLYPHFALL_WEB_CACHE",
                       os.path.join(os.environ.get("XDG_CACHE_HOME", os.path.expanduser("~/.cache")),
                                    "glyphfall-web"))
BUILD = os.path.join(ROOT, "build-web")


def load():
    return "load %s" % " ".join(open("/proc/loadavg").read().split()[:3])


def wire_bytes():
    first = ["index.html", "glyphfall.js", "glyphfall.wasm", "glyphfall.data"]
    total = 0
    for name in first:
        with open(os.path.join(WEB, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    debs = sorted(glob.glob(os.path.join(ROOT, "build-release", "glyphfall_*.deb")))
    deb = os.path.getsize(debs[-1]) if debs else None
    beside = f"desktop .deb: {deb / 1e6:.2f} MB" if deb else "no .deb built here"
    print(f"first-frame bytes (gzip -9 of {', '.join(first)}): {total / 1e6:.2f} MB"
          f" (budget 6 MB); {beside}")


MINIMAL = r"""
#include <SDL.h>
#include <emscripten.h>
int main(void) {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("minimal", 0, 0, 540, 960, 0);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
  SDL_SetRenderDrawColor(r, 40, 60, 120, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  EM_ASM({ document.documentElement.dataset.firstFramePage = String(performance.now()); });
  return 0;
}
"""


def minimal_page(folder):
    sdl = open(os.path.join(CACHE, "prefixes")).read().split()[0]
    with open(os.path.join(folder, "minimal.c"), "w") as f:
        f.write(MINIMAL)
    subprocess.run(["emcc", "-O3", os.path.join(folder, "minimal.c"), f"-I{sdl}/include/SDL2",
                    f"{sdl}/lib/libSDL2.a", "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[$autoResumeAudioContext,$dynCall]",
                    "-o", os.path.join(folder, "minimal.js")], check=True,
                   env=dict(os.environ, NODE_PATH="/usr/share/nodejs"))
    with open(os.path.join(folder, "index.html"), "w") as f:
        f.write('<!doctype html><canvas id="canvas"></canvas>'
                '<script>var Module={canvas:document.getElementById("canvas")};</script>'
                '<script src="minimal.js"></script>')


def first_frame(server):
    """One fresh profile's first frame, in ms from navigation."""
    b = Browser()
    try:
        b.open(server.url())
        b.wait("the first frame", lambda: b.mark("firstFramePage"), 120)
        return float(b.mark("firstFramePage"))
    finally:
        b.close()


def first_frame_figures(runs=5):
    # The two pages take turns, so a change of the shared machine's load
    # falls on both alike.
    with tempfile.TemporaryDirectory(prefix="glyphfall-minimal-") as folder:
        minimal_page(folder)
        small_server, game_server = PageServer(folder), PageServer(WEB)
        small, game = [], []
        try:
            for _ in range(runs):
                small.append(first_frame(small_server))
                game.append(first_frame(game_server))
        finally:
            small_server.stop()
            game_server.stop()
    g, m = statistics.median(game), statistics.median(small)
    print(f"first frame in headless Chromium, median of {runs}: game {g:.0f} ms, minimal SDL2 page "
          f"{m:.0f} ms, ratio {g / m:.2f} (budget 2x); runs {[round(t) for t in game]} / "
          f"{[round(t) for t in small]}; {load()}")


def busy_frames():
    server = PageServer()
    b = Browser()
    try:
        b.open(server.url("?arg=--level&arg=1&arg=--seed&arg=7"))
        b.wait_first_frame()
        b.js("Module.glyphfallFrameMs = []")
        settled_board(b)  # 49 tiles falling into place
        for _ in range(6):  # the tutorial's pages turning
            if not b.instances("obj_tutorial_button_next"):
                break
            b.tap_kind("obj_tutorial_button_next")
            time.sleep(0.4)
        times = sorted(b.js("return Module.glyphfallFrameMs"))
    finally:
        b.close()
        server.stop()
    print(f"level frame work in the page over {len(times)} frames: median {statistics.median(times):.2f} ms, "
          f"95th {times[int(len(times) * 0.95)]:.2f} ms, worst {times[-1]:.2f} ms (budget 16 ms); {load()}")


def dictionary_figures():
    env = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    subprocess.run(["cmake", "--build", BUILD, "--target", "glyphfall_web_dictionary_bench"], check=True,
                   env=env, stdout=subprocess.DEVNULL)
    folder = os.path.join(BUILD, "bench")
    with open(os.path.join(folder, "index.html"), "w") as f:
        f.write('<!doctype html><script src="glyphfall_web_dictionary_bench.js"></script>')
    server = PageServer(folder)
    b = Browser()
    try:
        b.open(server.url())
        line = b.wait("the dictionary bench", lambda: next(
            (m for m in b.console() if "open-english-ms" in m), None), 180)
    finally:
        b.close()
        server.stop()
    fields = line.split("open-english-ms")[1].split()
    web = float(fields[fields.index("median") + 1])
    first, first9 = float(fields[fields.index("first") + 1]), float(fields[fields.index("first9") + 1])
    desk = None
    for build in ("build-release", "build"):
        binary = os.path.join(ROOT, build, "bench", "dictionary_bench")
        if os.path.exists(binary):
            with tempfile.NamedTemporaryFile(suffix=".json") as out:
                subprocess.run([binary, "--benchmark_filter=BM_OpenEnglish/", "--benchmark_repetitions=5",
                                f"--benchmark_out={out.name}", "--benchmark_out_format=json"],
                               capture_output=True, check=True, cwd=ROOT)
                rows = [r for r in json.load(open(out.name))["benchmarks"]
                        if r.get("aggregate_name") == "median"]
            desk = rows[0]["real_time"]
            break
    # Both figures are the median of 5 rounds of 30 opens in one process; the
    # page's first opens, before the browser has optimised the code, beside.
    print(f"English dictionary open: browser {web:.1f} ms, desktop {desk:.1f} ms ({build}; each the "
          f"median of 5 rounds of 30 opens), ratio {web / desk:.2f} (budget 2x); a fresh page's first "
          f"open {first:.1f} ms, its first 9 opens' median {first9:.1f} ms ({first9 / desk:.2f}x); "
          f"{load()}")


if __name__ == "__main__":
    figures = {"bytes": wire_bytes, "first-frame": first_frame_figures, "busy": busy_frames,
               "dictionary": dictionary_figures}
    for name in sys.argv[1:] or figures:
        figures[name]()
