#!/usr/bin/python3
"""Synthesises every sound of the game into assets/sounds as 16-bit mono
44.1 kHz WAV files. Each module in tools/sounds/ lists SOUNDS as
(name, render) pairs where render() returns samples in -1..1. Pure
arithmetic with a fixed noise seed, so every run writes the same bytes.

Usage: tools/make_sounds.py [--out DIR]
"""
import importlib
import os
import pkgutil
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import sounds  # noqa: E402
from sounds.synth import RATE  # noqa: E402


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = 0.89 / peak if peak > 0.89 else 1.0
    frames = b"".join(struct.pack("<h", int(max(-1, min(1, s * gain)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    out = os.path.join(HERE, "..", "assets", "sounds")
    if "--out" in sys.argv:
        out = sys.argv[sys.argv.index("--out") + 1]
    os.makedirs(out, exist_ok=True)
    count = 0
    for info in sorted(pkgutil.iter_modules(sounds.__path__), key=lambda m: m.name):
        module = importlib.import_module("sounds." + info.name)
        for name, render in getattr(module, "SOUNDS", []):
            write_wav(os.path.join(out, name + ".wav"), render())
            count += 1
    print(f"{count} sounds written to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
