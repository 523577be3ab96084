#!/usr/bin/python3
"""Draws every sprite of the game into assets/sprites, with manifest.json.

Each module in tools/sprites/ lists its sprites in SPRITES as
Sprite(name, frames, width, height, xorigin, yorigin, draw), where
draw(image, frame) paints one frame onto a transparent RGBA image. Frames are
laid side by side in one PNG strip, except where the strip would hold a whole
screen of pixels or more: then each frame is its own PNG (name_N.png, listed as
"frame_files"), so drawing one frame decodes one image, not all of them.
Every row of every PNG is stored "up"-filtered (as its difference from the
row above) at zlib's best compression: for these pictures that is smaller in
all than the filters Pillow picks row by row, and the game restores such rows
in one quick pass where Paeth's filter would cost it a pixel-by-pixel loop
(most of a full-screen background's decode).
The output depends only on this code and the fonts in assets/fonts, so
running it again gives the same files.

Usage: tools/make_sprites.py [--out DIR]
"""
import importlib
import json
import os
import pkgutil
import struct
import sys
import zlib

from PIL import Image, ImageChops

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import sprites  # noqa: E402

# The scene's size: a strip of this many pixels or more is written one file per frame.
SCREEN_PIXELS = 1080 * 1920


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(image, path):
    """An RGBA image as an 8-bit RGBA PNG, every row "up"-filtered."""
    w, h = image.size
    above = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    above.paste(image.crop((0, 0, w, h - 1)), (0, 1))
    diff = ImageChops.subtract_modulo(image, above).tobytes()
    stride = 4 * w
    rows = b"".join(b"\x02" + diff[y * stride:(y + 1) * stride] for y in range(h))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    out = os.path.join(HERE, "..", "assets", "sprites")
    if "--out" in sys.argv:
        out = sys.argv[sys.argv.index("--out") + 1]
    os.makedirs(out, exist_ok=True)
    entries = []
    for info in sorted(pkgutil.iter_modules(sprites.__path__), key=lambda m: m.name):
        module = importlib.import_module("sprites." + info.name)
        if not hasattr(module, "SPRITES"):
            continue
        for s in module.SPRITES:
            frames = []
            for f in range(s.frames):
                frame = Image.new("RGBA", (s.width, s.height), (0, 0, 0, 0))
                s.draw(frame, f)
                frames.append(frame)
            entry = {"name": s.name}
            if s.frames > 1 and s.width * s.frames * s.height >= SCREEN_PIXELS:
                files = [f"{s.name}_{f}.png" for f in range(s.frames)]
                for frame, file in zip(frames, files):
                    write_png(frame, os.path.join(out, file))
                entry["frame_files"] = files
            else:
                strip = Image.new("RGBA", (s.width * s.frames, s.height), (0, 0, 0, 0))
                for f, frame in enumerate(frames):
                    strip.paste(frame, (f * s.width, 0))
                entry["file"] = s.name + ".png"
                write_png(strip, os.path.join(out, entry["file"]))
            entry.update({"frames": s.frames, "width": s.width, "height": s.height,
                          "xorigin": s.xorigin, "yorigin": s.yorigin})
            entries.append(entry)
    entries.sort(key=lambda e: e["name"])
    with open(os.path.join(out, "manifest.json"), "w") as f:
        json.dump({"sprites": entries}, f, indent=1)
        f.write("\n")
    print(f"{len(entries)} sprites written to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
