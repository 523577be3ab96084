#!/usr/bin/env python3
"""Checks the UI language files against the key list.

Usage: tools/check_lang.py [LANG_DIR]   (default: assets/lang next to tools/)

Reads LANG_DIR/keys.txt (one key per line, in load order) and the two
language files en-GB.ini and no-NB.ini. Exits 1 with one line per problem,
or prints "en-GB.ini and no-NB.ini: N keys each, ok".

Rules, and why they matter to the game's loader (inih plus our own unquoting):

  keys.txt    every line is a key TXT_[A-Z0-9_]+, no blank lines, no repeats.
  section     the first line of a file is "[<code>]", <code> being the file
              name without ".ini"; no other section may follow (only that
              section is read).
  lines       every other line is KEY=VALUE; no blank lines and no comment
              lines. Each key of keys.txt appears exactly once, in the order
              of keys.txt; no other key appears.
  length      a line is at most 198 bytes of UTF-8: inih reads lines into a
              200-byte buffer and splits longer ones, which would cut the text.
  spaces      inih strips blanks at both ends of a value, so a value that must
              start or end with a blank is written in double quotes; the game
              strips one pair of surrounding quotes. Quotes are used only for
              such values: a quoted value must start or end with a blank inside
              the quotes, and a lone quote at one end is an error. Blanks
              outside quotes at the end of a line are an error too, since inih
              would drop them silently.
  characters  no ';' or '#' (inih may take " ;" as the start of a comment),
              no control characters, and nothing above U+00FF: the interface
              fonts are loaded for character codes 32-255 only.
  placeholders a text is never its own key name: the game shows the key name
              for a text that no file holds, so such a value hides a gap.
  UPPER keys  a key ending in _UPPER holds capitals only.
  PART pairs  for every X_PART_1 / X_PART_2 pair the caller writes PART_1,
              the value and PART_2 with nothing between them:
              - a non-empty PART_1 must end with a blank, unless it ends in an
                opening character after which no blank belongs: ( [ / - +
              - a non-empty PART_2 must start with a blank, unless it starts
                with a character that attaches to the value: . , : ! ? ) ] / - %
              Either part may be empty (the value then begins or ends the text).
  numbers     the digits in a text are the same in both languages (the same
              runs of digits, in any order), so a figure cannot be mistyped in
              one translation.
"""

import os
import re
import sys

LANGS = ("en-GB", "no-NB")
MAX_LINE_BYTES = 198
KEY_RE = re.compile(r"^TXT_[A-Z0-9_]+$")
PART1_OPENERS = "([/-+"
PART2_ATTACHERS = ".,:!?)]/-%"


def read_lines(path, problems):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        problems.append(f"{os.path.basename(path)}: cannot read ({e.strerror})")
        return None
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.append(f"{os.path.basename(path)}: not UTF-8 ({e})")
        return None
    if text.startswith("\ufeff"):
        text = text[1:]
    if "\r" in text:
        problems.append(f"{os.path.basename(path)}: has CR line ends; use LF only")
        text = text.replace("\r", "")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def read_keys(path, problems):
    lines = read_lines(path, problems)
    if lines is None:
        return None
    keys, seen = [], set()
    for n, line in enumerate(lines, 1):
        if not KEY_RE.match(line):
            problems.append(f"keys.txt:{n}: not a key: {line!r}")
            continue
        if line in seen:
            problems.append(f"keys.txt:{n}: duplicate key {line}")
            continue
        seen.add(line)
        keys.append(line)
    return keys


def unquote(raw):
    """Returns (text the game will show, error or None) for a raw value."""
    if len(raw) >= 2 and raw[0] == '"' and raw[-1] == '"':
        inner = raw[1:-1]
        if inner == inner.strip():
            return inner, "quoted although it has no blank at either end"
        return inner, None
    if raw[:1] == '"' or raw[-1:] == '"':
        return raw, "unbalanced double quote at one end"
    return raw, None


def check_file(code, path, keys, problems):
    """Returns {key: text} for the file, or None when it could not be read."""
    name = os.path.basename(path)
    lines = read_lines(path, problems)
    if lines is None:
        return None
    if not lines or lines[0].strip() != f"[{code}]":
        problems.append(f"{name}: first line must be the section [{code}]")
    texts, order = {}, []
    for n, line in enumerate(lines[1:], 2):
        where = f"{name}:{n}"
        if len(line.encode("utf-8")) > MAX_LINE_BYTES:
            problems.append(f"{where}: line is {len(line.encode('utf-8'))} bytes, "
                            f"more than {MAX_LINE_BYTES}")
        if line.strip() == "":
            problems.append(f"{where}: blank line")
            continue
        if line.lstrip()[:1] in ("[",):
            problems.append(f"{where}: extra section {line.strip()}")
            continue
        if line.lstrip()[:1] in (";", "#"):
            problems.append(f"{where}: comment line")
            continue
        if "=" not in line:
            problems.append(f"{where}: not KEY=VALUE: {line!r}")
            continue
        key, raw = line.split("=", 1)
        if key != key.strip() or not KEY_RE.match(key):
            problems.append(f"{where}: bad key {key!r}")
            continue
        if raw != raw.rstrip():
            problems.append(f"{where}: {key}: blanks at the end of the line are "
                            f"dropped by the reader; quote the value")
        raw = raw.strip()
        text, err = unquote(raw)
        if err:
            problems.append(f"{where}: {key}: {err}")
        for ch in text:
            if ch in ";#":
                problems.append(f"{where}: {key}: contains {ch!r}")
            elif ord(ch) < 32 or ord(ch) == 127:
                problems.append(f"{where}: {key}: contains control character "
                                f"U+{ord(ch):04X}")
            elif ord(ch) > 0xFF:
                problems.append(f"{where}: {key}: {ch!r} (U+{ord(ch):04X}) is "
                                f"outside the fonts' range 32-255")
        if key in texts:
            problems.append(f"{where}: duplicate key {key}")
            continue
        texts[key] = text
        order.append(key)

    key_set = set(keys)
    for key in keys:
        if key not in texts:
            problems.append(f"{name}: missing key {key}")
    for key in order:
        if key not in key_set:
            problems.append(f"{name}: extra key {key}")
    known = [k for k in order if k in key_set]
    expected = [k for k in keys if k in texts]
    if known != expected:
        for k_got, k_want in zip(known, expected):
            if k_got != k_want:
                problems.append(f"{name}: keys out of order: {k_got} stands where "
                                f"{k_want} belongs")
                break

    for key, text in texts.items():
        if text == key:
            problems.append(f"{name}: {key}: the text is the key name itself")
        if key.endswith("_UPPER") and text != text.upper():
            problems.append(f"{name}: {key}: must be in capitals: {text!r}")
        if key.endswith("_PART_1"):
            partner = key[: -len("_PART_1")] + "_PART_2"
            if partner not in texts:
                continue
            first, second = text, texts[partner]
            if first and not first[-1].isspace() and first[-1] not in PART1_OPENERS:
                problems.append(f"{name}: {key}: needs a blank at its end before "
                                f"the inserted value: {first!r}")
            if second and not second[0].isspace() and second[0] not in PART2_ATTACHERS:
                problems.append(f"{name}: {partner}: needs a blank at its start "
                                f"after the inserted value: {second!r}")
    return texts


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    lang_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "assets", "lang")
    problems = []
    keys = read_keys(os.path.join(lang_dir, "keys.txt"), problems)
    if keys is None:
        print("\n".join(problems), file=sys.stderr)
        return 1

    all_texts = {}
    for code in LANGS:
        texts = check_file(code, os.path.join(lang_dir, code + ".ini"), keys, problems)
        if texts is not None:
            all_texts[code] = texts

    if len(all_texts) == len(LANGS):
        a, b = (all_texts[c] for c in LANGS)
        for key in keys:
            if key in a and key in b:
                na = sorted(re.findall(r"\d+", a[key]))
                nb = sorted(re.findall(r"\d+", b[key]))
                if na != nb:
                    problems.append(f"{key}: numbers differ: {LANGS[0]} {na}, "
                                    f"{LANGS[1]} {nb}")

    if problems:
        print("\n".join(problems), file=sys.stderr)
        print(f"{len(problems)} problem(s) in the language files", file=sys.stderr)
        return 1
    print(f"{LANGS[0]}.ini and {LANGS[1]}.ini: {len(keys)} keys each, ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
