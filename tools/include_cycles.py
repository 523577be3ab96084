#!/usr/bin/env python3
"""Measures how the source folders tie each other by their includes.

A unit is a header with its source file (foo.h and foo.cpp count as one).
Prints the largest include circle of units that spans two or more folders
(a set of units each reachable from every other through includes), the
folder pairs that include each other, and with --folders the whole folder
graph. platform/ is left out: it includes only itself. Pairs with core/
are counted apart from those among the subsystem folders.

    tools/include_cycles.py [--folders] [SRC_DIR]
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def units(src):
    """Maps each unit ("wordplay/word") to the units it includes."""
    edges = defaultdict(set)
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            unit = os.path.splitext(os.path.relpath(path, src))[0]
            if unit.startswith("platform/"):
                continue
            edges[unit]
            with open(path, encoding="utf-8") as f:
                for target in INCLUDE.findall(f.read()):
                    other = os.path.splitext(target)[0]
                    if other != unit and not other.startswith("platform/"):
                        edges[unit].add(other)
    return edges


def folder_of(unit):
    return unit.split("/")[0]


def circles(edges):
    """The strongly connected sets of units (Tarjan, without recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for root in edges:
        if root in index:
            continue
        work = [(root, iter(sorted(edges[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in edges:
                    continue
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                circle = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    circle.append(member)
                    if member == node:
                        break
                found.append(sorted(circle))
    return found


def main(argv):
    show_folders = "--folders" in argv
    args = [a for a in argv if a != "--folders"]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src")
    edges = units(src)

    spanning = [c for c in circles(edges) if len({folder_of(u) for u in c}) >= 2]
    largest = max(spanning, key=len, default=[])
    folders_in = sorted({folder_of(u) for u in largest})
    print(f"largest include circle spanning 2+ folders: {len(largest)} units"
          + (f" in {len(folders_in)} folders ({', '.join(folders_in)})" if largest else ""))

    folder_edges = defaultdict(set)
    for unit, targets in edges.items():
        for target in targets:
            if folder_of(target) != folder_of(unit):
                folder_edges[folder_of(unit)].add(folder_of(target))
    pairs = sorted((a, b) for a in folder_edges for b in folder_edges[a]
                   if a < b and a in folder_edges.get(b, ()))
    middle = [p for p in pairs if "core" not in p]
    print(f"folder pairs that include each other: {len(middle)} among the subsystem folders"
          f", {len(pairs) - len(middle)} with core/")
    for a, b in pairs:
        print(f"  {a} <-> {b}")
    if show_folders:
        for folder in sorted(folder_edges):
            print(f"{folder} -> {', '.join(sorted(folder_edges[folder]))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
