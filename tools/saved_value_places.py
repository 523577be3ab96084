#!/usr/bin/env python3
"""How many places of the source a saved value is written out in, at a
commit (default: the work tree): for every value of the saved-values table
(core/saved_values.h of the work tree), the lines naming its field in the
files that declare, describe, save, load and reset the saved values; and the
start values delete-data restates (assignments of a constant to a saved
field in persistence/delete_data.cpp).

  tools/saved_value_places.py [REV ...]     e.g. 3cae62d main
"""

import re
import subprocess
import sys
from collections import Counter

# The files a saved value has ever been written out in.
FILES = [
    "src/core/globals.h", "src/core/globals.cpp", "src/core/saved_values.h",
    "src/core/saved_values.cpp", "src/persistence/save_map.cpp", "src/persistence/save.cpp",
    "src/persistence/delete_data.cpp",
]


def text_at(rev, path):
    if rev is None:
        try:
            return open(path).read()
        except FileNotFoundError:
            return ""
    r = subprocess.run(["git", "show", f"{rev}:{path}"], capture_output=True, text=True)
    return r.stdout if r.returncode == 0 else ""


def saved_fields():
    table = open("src/core/saved_values.h").read()
    fields = re.findall(r"^\s*(?:NUMBER|LIST)\(\s*[\w:]+\s*,\s*(\w+)\s*,", table, re.M)
    return fields


def places(rev, fields):
    texts = {f: text_at(rev, f) for f in FILES}
    per_field = {}
    for field in fields:
        pattern = re.compile(r"\b" + re.escape(field) + r"\b")
        hits = {}
        for path, text in texts.items():
            n = sum(1 for line in text.splitlines() if pattern.search(line))
            if n:
                hits[path] = n
        per_field[field] = hits
    # Start values restated by delete-data: a saved field set to a constant.
    restated = []
    for line in texts["src/persistence/delete_data.cpp"].splitlines():
        m = re.search(r"\bg\.(\w+)(?:\[[^]]*\])?(?:\.fill\(|\s*=\s*)([-\w.:]+)", line)
        if m and not m.group(2).startswith("g."):
            restated.append((m.group(1) in fields, line.strip()))
    # A hand-kept count of the keys is one more place a new value needs.
    counted = re.findall(r"fixed_save_keys\s*=\s*(\d+)", texts["src/persistence/save_map.cpp"])
    return per_field, restated, counted


def main():
    revs = sys.argv[1:] or [None]
    fields = saved_fields()
    for rev in revs:
        per_field, restated, counted = places(rev, fields)
        name = rev or "work tree"
        totals = Counter(sum(h.values()) for h in per_field.values())
        files = Counter(len(h) for h in per_field.values())
        print(f"== {name}: {len(fields)} saved values (fields of today's table)")
        print("  lines naming a value, per value: " +
              ", ".join(f"{n} lines: {c} values" for n, c in sorted(totals.items())))
        print("  files naming a value, per value: " +
              ", ".join(f"{n} files: {c} values" for n, c in sorted(files.items())))
        where = Counter()
        for h in per_field.values():
            for path in h:
                where[path] += 1
        for path in FILES:
            if where[path]:
                note = " (describe: the state dump's listing)" if path.endswith("globals.cpp") else ""
                print(f"    {path}: names {where[path]} of the values{note}")
        print(f"  hand-kept key count: {'fixed_save_keys = ' + counted[0] if counted else 'none'}")
        saved_ones = sum(1 for saved, _ in restated if saved)
        print(f"  start values delete-data restates: {len(restated)} ({saved_ones} of saved values)")
        for saved, line in restated:
            print(f"    {line}" + ("" if saved else "   (not a saved value)"))
        for field in ("max_cash", "next_bonus_level", "words_created"):
            if field in per_field:
                print(f"  {field}: " + ", ".join(f"{p} x{n}" for p, n in per_field[field].items()))


if __name__ == "__main__":
    sys.exit(main())
