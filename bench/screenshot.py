#!/usr/bin/env python3
"""What --screenshot adds to a headless run, whole process, turn about.

Usage: bench/screenshot.py [GLYPHFALL_BINARY] [RUNS]   (default build/glyphfall, 9)

Each round runs the same headless start (fixed seed and clock, 60 frames) once
without and once with --screenshot, on fresh data folders, and times each
process from its start to its end. Prints the medians, their ratio next to
the goal (at most 1.3), the fastest run of each kind and their ratio (on a
shared machine the least disturbed runs tell a change from noise), the PNG's
size, and the machine's load.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "glyphfall")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 9
env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
times = {"plain": [], "screenshot": []}
size = 0

with tempfile.TemporaryDirectory(prefix="glyphfall-shot-") as work:
    png = os.path.join(work, "shot.png")
    for run in range(runs):
        for kind in times:
            data = tempfile.mkdtemp(dir=work)
            cmd = [binary, "--headless", "--seed", "1", "--clock", "2026-01-01T10:00:00",
                   "--frames", "60", "--data-dir", data]
            if kind == "screenshot":
                cmd += ["--screenshot", png]
            start = time.monotonic()
            subprocess.run(cmd, env=env, check=True, stderr=subprocess.DEVNULL)
            times[kind].append((time.monotonic() - start) * 1000)
    size = os.path.getsize(png)

plain = statistics.median(times["plain"])
shot = statistics.median(times["screenshot"])
print(f"headless run: {plain:.0f} ms; with --screenshot: {shot:.0f} ms (+{shot - plain:.0f} ms)")
print(f"ratio {shot / plain:.2f} (goal at most 1.3); PNG {size / 1e3:.0f} kB")
fast_plain, fast_shot = min(times["plain"]), min(times["screenshot"])
print(f"fastest: {fast_plain:.0f} ms and {fast_shot:.0f} ms, ratio {fast_shot / fast_plain:.2f}")
print("load average: " + " ".join(f"{x:.2f}" for x in os.getloadavg()))
