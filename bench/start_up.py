#!/usr/bin/env python3
"""Times a windowed start of the game, whole process, several runs.

Usage: bench/start_up.py [GLYPHFALL_BINARY] [RUNS]   (default build/glyphfall, 5)

Run it where a display is, or under Xvfb:  xvfb-run -a bench/start_up.py
Each run starts the game on a fresh data folder with GLYPHFALL_STARTUP_LOG
set, reads the two start-up lines it writes on stderr and notes, from the
moment the process was started, when each arrived: the first frame in the
window and the main menu ready for a tap. The game then runs a few frames
more and ends. Prints each run and the median of each moment.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "glyphfall")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
moments = ("first-frame", "menu-ready")
seen = {m: [] for m in moments}
# What the game itself counts, from the start of its windowed run.
inside = {m: [] for m in moments}

for run in range(runs):
    with tempfile.TemporaryDirectory(prefix="glyphfall-start-") as data:
        env = dict(os.environ, GLYPHFALL_STARTUP_LOG="1", SDL_AUDIODRIVER="dummy")
        start = time.monotonic()
        p = subprocess.Popen([binary, "--data-dir", data, "--frames", "90"], env=env,
                             stderr=subprocess.PIPE, text=True)
        got = {}
        for line in p.stderr:
            now = time.monotonic()
            for m in moments:
                if f"start-up {m} " in line and m not in got:
                    got[m] = (now - start) * 1000
                    inside[m].append(float(line.split()[-2]))
        p.wait()
        if p.returncode != 0 or len(got) != len(moments):
            sys.exit(f"run {run + 1}: exit code {p.returncode}, moments seen {sorted(got)}")
        for m in moments:
            seen[m].append(got[m])
        print(f"run {run + 1}: " + ", ".join(f"{m} {got[m]:.0f} ms" for m in moments))

print("median: " + ", ".join(f"{m} {statistics.median(seen[m]):.0f} ms" for m in moments))
print("median inside the game (from its windowed run's start): " +
      ", ".join(f"{m} {statistics.median(inside[m]):.0f} ms" for m in moments))
