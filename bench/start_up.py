#!/usr/bin/env python3
"""Times a windowed start of the game against the floor, whole process, turn about.

Usage: bench/start_up.py [GLYPHFALL_BINARY] [RUNS]   (default build/glyphfall, 7)

Run it where a display is, or under Xvfb:  xvfb-run -a bench/start_up.py
The floor is the least an SDL2 program does to show a first frame
(bench/first_frame_floor.c: start video, open a 540x960 window, clear,
present once); the bench compiles it with the system's SDL2. Each round
runs the floor once and the game once, turn about, so that the machine's
load falls on both alike. The game starts on a fresh data folder with
GLYPHFALL_STARTUP_LOG set; its two start-up lines on stderr are timed from
the moment the process was started: the first frame in the window and the
main menu ready for a tap. Prints each round, the medians, the ratio of the
first frames next to its goal (at most 1.5) and the machine's load.
"""
import os
import shlex
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "glyphfall")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
moments = ("first-frame", "menu-ready")
env = dict(os.environ, GLYPHFALL_STARTUP_LOG="1", SDL_AUDIODRIVER="dummy")


def timed_lines(cmd, wanted):
    """Starts cmd and notes, for each wanted moment, when its line arrived (ms
    since the start) and what the program itself counted."""
    start = time.monotonic()
    p = subprocess.Popen(cmd, env=env, stderr=subprocess.PIPE, text=True)
    got, inside = {}, {}
    for line in p.stderr:
        now = time.monotonic()
        for m in wanted:
            if f"start-up {m} " in line and m not in got:
                got[m] = (now - start) * 1000
                inside[m] = float(line.split()[-2])
    p.wait()
    if p.returncode != 0 or len(got) != len(wanted):
        sys.exit(f"{cmd[0]}: exit code {p.returncode}, moments seen {sorted(got)}")
    return got, inside


with tempfile.TemporaryDirectory(prefix="glyphfall-start-") as work:
    floor = os.path.join(work, "first_frame_floor")
    sdl = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], check=True,
                         capture_output=True, text=True).stdout
    subprocess.run(["cc", "-O2", "-o", floor, os.path.join(here, "first_frame_floor.c")] +
                   shlex.split(sdl), check=True)
    seen = {m: [] for m in moments}
    inside = {m: [] for m in moments}
    floors = []
    for run in range(runs):
        got, _ = timed_lines([floor], ("first-frame",))
        floors.append(got["first-frame"])
        data = tempfile.mkdtemp(dir=work)
        got, counted = timed_lines([binary, "--data-dir", data, "--frames", "90"], moments)
        for m in moments:
            seen[m].append(got[m])
            inside[m].append(counted[m])
        print(f"run {run + 1}: floor {floors[-1]:.0f} ms; game " +
              ", ".join(f"{m} {got[m]:.0f} ms" for m in moments))

floor_ms = statistics.median(floors)
first = statistics.median(seen["first-frame"])
print(f"median: floor first-frame {floor_ms:.0f} ms; game " +
      ", ".join(f"{m} {statistics.median(seen[m]):.0f} ms" for m in moments))
print("median inside the game (from its windowed run's start): " +
      ", ".join(f"{m} {statistics.median(inside[m]):.0f} ms" for m in moments))
print(f"first frame / floor: {first / floor_ms:.2f} (goal at most 1.5)")
print("load average: " + " ".join(f"{x:.2f}" for x in os.getloadavg()))
