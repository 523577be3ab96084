#!/usr/bin/python3
"""Builds the two dictionary archives from Debian's word lists.

  assets/dict/words-en-GB.zip  from wbritish-large (british-english-large):
                               entries of lower-case a-z only
  assets/dict/words-no-NB.zip  from wnorwegian (bokmaal, ISO-8859-1):
                               entries of a-z, æ, ø, å only

Each archive holds one UTF-8 text file "words-<code>.txt": line 1 is the word
count, then one upper-cased word per line, unique, sorted by character code
(so Å, Æ, Ø follow Z in that order). Fixed timestamps and a fixed order make
the archives byte-identical from run to run.

Usage: tools/make_dictionaries.py
"""
import os
import re
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))

SOURCES = [
    ("en-GB", "/usr/share/dict/british-english-large", "utf-8", re.compile(r"^[a-z]+$"),
     os.path.join(ROOT, "assets", "dict"), "/usr/share/doc/wbritish-large/copyright"),
    ("no-NB", "/usr/share/dict/bokmaal", "iso-8859-1", re.compile(r"^[a-zæøå]+$"),
     os.path.join(ROOT, "assets", "dict"), "/usr/share/doc/wnorwegian/copyright"),
]


def build(code, source, encoding, pattern, out_dir, licence):
    with open(source, encoding=encoding) as f:
        words = {line.strip() for line in f}
    words = sorted({w.upper() for w in words if pattern.match(w)})
    # Python sorts str by code point, which is the game's strcmp order.
    text = "\n".join([str(len(words))] + words) + "\n"
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, f"words-{code}.zip")
    info = zipfile.ZipInfo(f"words-{code}.txt", date_time=(2026, 1, 1, 0, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    with zipfile.ZipFile(path, "w") as z:
        z.writestr(info, text.encode("utf-8"), compresslevel=9)
    with open(licence, encoding="utf-8", errors="replace") as src, \
            open(os.path.join(out_dir, f"words-{code}.LICENSE"), "w") as dst:
        dst.write(src.read())
    print(f"{path}: {len(words)} words")


def main():
    for args in SOURCES:
        build(*args)


if __name__ == "__main__":
    main()
