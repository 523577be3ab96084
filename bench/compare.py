#!/usr/bin/env python3
"""Two builds' benchmarks side by side: every *_bench program that both
build folders hold is run in turns (base, then new, round after round, so a
busy moment of the machine falls on both alike), and each benchmark's median
over the rounds is compared. Build both folders as Release.

  bench/compare.py BASE_BUILD NEW_BUILD [--rounds 7] [--min-time 0.2] [--filter REGEX]

Prints one row per benchmark: the median real and CPU times of each build
(microseconds), the new one's CPU median over the base's, the same for the
fastest round of each (the round a busy machine disturbed least), and the
spread (lowest..highest CPU time) of each, so that noise can be told from
change.
"""

import argparse
import glob
import json
import os
import statistics
import subprocess
import sys
from collections import defaultdict


def programs(build):
    return {os.path.basename(p): p for p in glob.glob(os.path.join(build, "bench", "*_bench"))
            if os.access(p, os.X_OK)}


def run(program, min_time, pattern):
    cmd = [program, "--benchmark_format=json", f"--benchmark_min_time={min_time}"]
    if pattern:
        cmd.append(f"--benchmark_filter={pattern}")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    done = subprocess.run(cmd, capture_output=True, text=True, env=env)
    out = done.stdout
    if not out.strip() and "Failed to match any benchmarks" in done.stderr:
        return {}  # the filter matched none of this program's benchmarks
    if done.returncode != 0:
        sys.exit(f"{program} failed ({done.returncode}): {done.stderr.strip()}")
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    result = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type", "iteration") != "iteration":
            continue
        k = scale[b.get("time_unit", "ns")]
        result[b["name"]] = (b["real_time"] * k, b["cpu_time"] * k)
    return result


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("base")
    p.add_argument("new")
    p.add_argument("--rounds", type=int, default=7)
    p.add_argument("--min-time", default="0.2")
    p.add_argument("--filter", default="")
    a = p.parse_args()
    base, new = programs(a.base), programs(a.new)
    shared = sorted(set(base) & set(new))
    for only, name in ((set(base) - set(new), a.base), (set(new) - set(base), a.new)):
        for prog in sorted(only):
            print(f"(only in {name}: {prog}, not compared)")
    times = defaultdict(lambda: defaultdict(list))  # name -> side -> [(real, cpu)]
    for r in range(a.rounds):
        for prog in shared:
            for side, path in (("base", base[prog]), ("new", new[prog])):
                for name, t in run(path, a.min_time, a.filter).items():
                    times[f"{prog}:{name}"][side].append(t)
        print(f"round {r + 1}/{a.rounds} done", file=sys.stderr)

    print(f"{'benchmark':58} {'base real':>10} {'new real':>10} {'base cpu':>10} {'new cpu':>10} "
          f"{'new/base':>8} {'fastest':>8}  spread base | new (cpu)")
    slower = []
    for name in sorted(times):
        sides = times[name]
        if len(sides["base"]) != a.rounds or len(sides["new"]) != a.rounds:
            print(f"{name:58} (not in both builds)")
            continue
        med = {s: (statistics.median(t[0] for t in sides[s]), statistics.median(t[1] for t in sides[s]))
               for s in ("base", "new")}
        spread = {s: (min(t[1] for t in sides[s]), max(t[1] for t in sides[s])) for s in ("base", "new")}
        ratio = med["new"][1] / med["base"][1] if med["base"][1] else float("nan")
        fastest = spread["new"][0] / spread["base"][0] if spread["base"][0] else float("nan")
        print(f"{name:58} {med['base'][0]:10.2f} {med['new'][0]:10.2f} {med['base'][1]:10.2f} "
              f"{med['new'][1]:10.2f} {ratio:8.3f} {fastest:8.3f}  "
              f"{spread['base'][0]:.2f}..{spread['base'][1]:.2f} | "
              f"{spread['new'][0]:.2f}..{spread['new'][1]:.2f}")
        if ratio > 1.05:
            slower.append((name, ratio))
    print(f"{len(slower)} benchmarks more than 5 % slower by the CPU median" +
          ("".join(f"\n  {n}: x{r:.3f}" for n, r in slower)))


if __name__ == "__main__":
    sys.exit(main())
