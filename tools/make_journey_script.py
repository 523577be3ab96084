#!/usr/bin/env python3
"""Writes the input script of the first-session journey: from the main menu
through mode select and level select into level 1, the five pages of the
basic tutorial, ten words found on the seeded board, the result dialogs,
and back to level select.

The board depends only on the seed, so the script is built by running the
game headless step by step: after each move the state dump shows the board,
and the longest word it can spell is tapped in.

Usage: tools/make_journey_script.py BINARY OUT.script [--seed S]
"""
import json
import os
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))


def words():
    with zipfile.ZipFile(os.path.join(ROOT, "assets", "dict", "words-en-GB.zip")) as z:
        lines = z.read("words-en-GB.txt").decode("utf-8").split("\n")[1:]
    return sorted((w for w in lines if 3 <= len(w) <= 9), key=len, reverse=True)


def dump(binary, seed, script, frames, data_dir):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "s.script")
        with open(path, "w") as f:
            f.write("\n".join(script) + "\n")
        out = os.path.join(tmp, "d.json")
        subprocess.run([binary, "--headless", "--seed", str(seed), "--frames", str(frames),
                        "--data-dir", data_dir, "--script", path, "--dump-state", out],
                       check=True)
        with open(out) as f:
            return json.load(f)


def main():
    binary, out = sys.argv[1], sys.argv[2]
    seed = int(sys.argv[sys.argv.index("--seed") + 1]) if "--seed" in sys.argv else 7
    dictionary = words()
    script = ["# First session: menu, mode select, level select, level 1, result, back.",
              "5 tap 540 780", "15 tap 540 780", "25 tap 540 760", "35 tap 780 1050",
              "# The basic tutorial: its next button, once a page."]
    script += [f"{45 + 8 * page} tap 780 1380" for page in range(5)]
    frame = 90
    with tempfile.TemporaryDirectory() as data:
        for move in range(10):
            state = dump(binary, seed, script, frame, data)
            tiles = [i for i in state["instances"]
                     if i["kind"] == "obj_letter" and i["y"] > 300 and i["drop"] == 0]
            by_letter = {}
            for t in tiles:
                by_letter.setdefault(t["letter"], []).append((t["x"], t["y"]))
            chosen = None
            for w in dictionary:
                need = {}
                for ch in w:
                    need[ch] = need.get(ch, 0) + 1
                if all(len(by_letter.get(ch, [])) >= n for ch, n in need.items()):
                    chosen = w
                    break
            if not chosen:
                sys.exit(f"no word on the board at move {move}")
            script.append(f"# move {move + 1}: {chosen}")
            used = {}
            for ch in chosen:
                k = used.get(ch, 0)
                x, y = by_letter[ch][k]
                used[ch] = k + 1
                script.append(f"{frame} tap {x:g} {y:g}")
                frame += 3
            script.append(f"{frame} tap 780 1410")
            frame += 45
        script.append("# The result: the level's banner gives way by itself; OK on the")
        script.append("# completed dialog, then OK (right of Retry) on the medal's dialog.")
        frame += 80
        script.append(f"{frame} tap 540 1050")
        frame += 40
        script.append(f"{frame} tap 780 1050")
    with open(out, "w") as f:
        f.write("\n".join(script) + "\n")
    print(f"{out}: {len(script)} lines, last frame {frame}")


if __name__ == "__main__":
    main()
