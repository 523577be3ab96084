#!/usr/bin/python3
"""Draws the application icon at the usual hicolor sizes into
dist/icons/SIZExSIZE/glyphfall.png, from the sprite generator's tile drawing.

Usage: tools/make_icons.py [--out DIR]
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from sprites.app_icon import SIZES, draw_icon  # noqa: E402


def main():
    out = os.path.join(HERE, "..", "dist", "icons")
    if "--out" in sys.argv:
        out = sys.argv[sys.argv.index("--out") + 1]
    for size in SIZES:
        folder = os.path.join(out, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        draw_icon(size).save(os.path.join(folder, "glyphfall.png"), optimize=True)
    print(f"{len(SIZES)} icons written to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
