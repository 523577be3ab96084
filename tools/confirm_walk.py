#!/usr/bin/env python3
"""Where a confirmed word goes: the source files and folders that run while
confirm_word runs, measured with valgrind's callgrind (collection switched
on only inside confirm_word), and the calls that climb back up the folder
order of scripts/check-layers.

  tools/confirm_walk.py BUILD_DIR [--source ROOT] [--scenario journey|boosters|both]

BUILD_DIR holds a build with debug lines (RelWithDebInfo or Debug); ROOT is
the source tree it was built from (default: BUILD_DIR/..). The scenarios:
  journey   the binary plays the first-session journey script headless
            (level 1's words, confirmed by taps)
  boosters  the booster tests: words with every booster kind in them
            (mystery box, key, skull, moves, time, letter ...)
The folder order is this tree's (scripts/check-layers beside this script),
so an older tree is measured against today's order.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))


def folder_order():
    text = open(os.path.join(HERE, "..", "scripts", "check-layers")).read()
    m = re.search(r"^order=\(([^)]*)\)", text, re.M)
    middle = m.group(1).split()
    # platform/ and core/ lie below every subsystem folder, game/ above.
    return ["platform", "core"] + middle + ["game"]


def run_callgrind(args, out, env):
    if os.environ.get("CONFIRM_WALK_REUSE") and os.path.exists(out):
        return  # a kept run, parsed again
    cmd = [
        "valgrind", "--tool=callgrind", "--toggle-collect=confirm_word(Game&)",
        "--dump-line=yes", "--compress-strings=no", "--compress-pos=no",
        "--callgrind-out-file=" + out,
    ] + args
    subprocess.run(cmd, check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def scenario_runs(build, source, scenario, work):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
               GLYPHFALL_TIME_HOST="http://127.0.0.1:9", GLYPHFALL_DLC_HOST="http://127.0.0.1:9")
    outs = []
    if scenario in ("journey", "both"):
        data = os.path.join(work, "journey")
        shutil.rmtree(data, ignore_errors=True)
        os.makedirs(data)
        out = os.path.join(work, "journey.out")
        run_callgrind([
            os.path.join(build, "glyphfall"), "--headless", "--assets-dir",
            os.path.join(source, "assets"), "--seed", "7", "--clock", "2026-03-14T09:26:53",
            "--data-dir", data, "--frames", "1000", "--script",
            os.path.join(source, "tests", "e2e", "data", "journey.script")
        ], out, env)
        outs.append(("journey", out))
    if scenario in ("boosters", "both"):
        out = os.path.join(work, "boosters.out")
        run_callgrind([
            os.path.join(build, "tests", "glyphfall_tests"), "--gtest_filter=BoosterActivation.*"
        ], out, env)
        outs.append(("boosters", out))
    return outs


def source_file(path, source):
    """src/FOLDER/FILE for a file of the measured tree, else None."""
    path = os.path.normpath(path)
    root = os.path.normpath(os.path.join(source, "src")) + os.sep
    if not path.startswith(root):
        return None
    return "src/" + path[len(root):]


def is_kind_test(function):
    """The runtime asks every live instance its kind when a part looks for
    instances of one kind; that answer is no work of the kind's folder."""
    return bool(function) and re.search(r"::kind\(\) const$", function) is not None


def parse(out, source):
    """Files with cost, and the call arcs below confirm_word: (caller's file,
    callee's file, callee). Callgrind also charges the callers above
    confirm_word with its cost; those arcs are left out."""
    files = set()
    inlined = set()  # (function, its file, the file of code inlined in it)
    fn_files = defaultdict(set)  # function -> the files its cost lies in
    arcs = defaultdict(int)
    fl = cur = None
    fn = None
    callee_file = callee = None
    in_call = False
    for line in open(out, errors="replace"):
        line = line.rstrip("\n")
        if not line:
            continue
        key, _, value = line.partition("=")
        if key in ("fl",):
            fl = cur = value
        elif key in ("fi", "fe"):
            cur = value
        elif key == "fn":
            fn = value
            cur = fl
        elif key in ("cfi", "cfl"):
            callee_file = value
        elif key == "cfn":
            callee = value
        elif key == "calls":
            in_call = True
        elif line[0].isdigit() or line[0] in "+-*":
            parts = line.split()
            cost = int(parts[1]) if len(parts) > 1 else 0
            if in_call:
                caller_file = source_file(cur or "", source)
                target = source_file(callee_file or fl or "", source)
                if cost > 0:
                    arcs[(fn, caller_file, target, callee)] += 1
                in_call = False
                callee_file = callee = None
            elif cost > 0 and not is_kind_test(fn):
                f = source_file(cur or "", source)
                if f:
                    files.add(f)
                    fn_files[fn].add(f)
                    home = source_file(fl or "", source)
                    if home and home != f:
                        inlined.add((fn, home, f))
    def reach(take):
        below = defaultdict(set)
        for arc in arcs:
            if take(arc):
                below[arc[0]].add(arc[3])
        reached, todo = set(), [n for n in below if n.startswith("confirm_word(")]
        while todo:
            n = todo.pop()
            if n in reached:
                continue
            reached.add(n)
            todo.extend(below[n])
        return reached

    reached = reach(lambda arc: True)
    # The walk by direct calls alone: no step from platform/ or core/ up into
    # a subsystem folder (a kind's virtual, an event's listener, a handler).
    def direct(arc):
        _, caller_file, target, _ = arc
        return not (caller_file and target and folder_of(caller_file) in LOW
                    and folder_of(target) not in LOW)
    direct_files = set()
    for function in reach(direct):
        direct_files |= fn_files.get(function, set())
    kept = defaultdict(int)
    for (caller, caller_file, target, callee), n in arcs.items():
        if caller in reached and caller_file and target and not is_kind_test(callee):
            kept[(caller_file, target, callee)] += n
    # Code of a higher folder's header compiled into a lower folder's
    # function is a call the compiler made inline: it counts as one too.
    for (function, home, f) in inlined:
        if function in reached:
            kept[(home, f, "inlined into " + function)] += 1
    return files, kept, direct_files


LOW = ("platform", "core")


def folder_of(f):
    return f.split("/")[1] if f.count("/") >= 2 else "(src)"


def report(name, files, arcs, order, direct_files):
    rank = {folder: i for i, folder in enumerate(order)}
    by_folder = defaultdict(list)
    for f in sorted(files):
        by_folder[folder_of(f)].append(f)
    folders = sorted(by_folder, key=lambda d: rank.get(d, -1))
    print(f"== {name}: {len(files)} files in {len(folders)} folders")
    for d in folders:
        print(f"  {d}/ ({len(by_folder[d])}): " + " ".join(os.path.basename(f) for f in by_folder[d]))
    climbs = defaultdict(set)
    for (caller, target, callee) in arcs:
        a, b = folder_of(caller), folder_of(target)
        if a in rank and b in rank and rank[b] > rank[a]:
            climbs[(caller, target)].add(re.sub(r"\(.*", "", callee or "?"))
    below = ("platform", "core")
    handed = [c for c in climbs if folder_of(c[0]) in below]
    direct = len(climbs) - len(handed)
    print(f"  climbs back up the order: {len(climbs)} (caller's file -> callee's file): "
          f"{direct} direct between subsystem folders, {len(handed)} handed on from platform/ "
          f"or core/ (a kind's virtual the runtime calls, an event or a handler wired in game/)")
    for (caller, target) in sorted(climbs, key=lambda c: (rank[folder_of(c[0])], c)):
        how = " [handed on]" if folder_of(caller) in below else ""
        if all(c.startswith("inlined into ") for c in climbs[(caller, target)]):
            how += " [inlined]"
        print(f"    {caller} -> {target}: {', '.join(sorted(climbs[(caller, target)]))}{how}")
    middle = [d for d in folders if d not in below]
    print(f"  subsystem folders entered: {len(middle)} ({', '.join(middle)}); "
          f"direct climbs between them: {direct}")
    reached = sorted({folder_of(f) for f in direct_files if folder_of(f) not in below},
                     key=lambda d: rank.get(d, -1))
    print(f"  by direct calls alone (nothing handed on by platform/ or core/): "
          f"{len(direct_files)} files, subsystem folders {len(reached)} ({', '.join(reached)})")
    return len(files), len(folders), len(climbs)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("build")
    p.add_argument("--source")
    p.add_argument("--scenario", default="both", choices=["journey", "boosters", "both"])
    p.add_argument("--keep", help="keep callgrind's outputs in this folder (with "
                   "CONFIRM_WALK_REUSE=1, parse kept outputs again instead of running)")
    a = p.parse_args()
    build = os.path.abspath(a.build)
    source = os.path.abspath(a.source or os.path.join(build, ".."))
    order = folder_order()
    print("folder order, bottom to top: " + " < ".join(order))
    with tempfile.TemporaryDirectory() as temp:
        work = a.keep or temp
        os.makedirs(work, exist_ok=True)
        every_file, every_arc, every_direct = set(), defaultdict(int), set()
        for name, out in scenario_runs(build, source, a.scenario, work):
            files, arcs, direct_files = parse(out, source)
            report(name, files, arcs, order, direct_files)
            every_file |= files
            every_direct |= direct_files
            for k, v in arcs.items():
                every_arc[k] += v
        if a.scenario == "both":
            report("both together", every_file, every_arc, order, every_direct)


if __name__ == "__main__":
    sys.exit(main())
