#!/usr/bin/python3
"""Builds src/economy/bingo_lists.cpp from the two hand-picked word files.

  tools/bingo/words-en-GB.txt   the English bingo words, one per line
  tools/bingo/words-no-NB.txt   the Norwegian bingo words, one per line

Every word must be capitals A-Z only, 6 to 10 letters, once in its list, and
a word of the game's own dictionary of that language (assets/dict/words-en-GB.zip,
assets/dict/words-no-NB.zip), so the collection never offers a word the board would
reject. The lists must hold exactly these many words of each length:

  en-GB   6: 16   7: 19   8: 23   9: 13   10: 5     (76 words)
  no-NB   6: 22   7: 30   8: 18   9: 18   10: 15    (103 words)

clang-format lays out the C++ file, as CI checks every source with it.

Usage: tools/make_bingo_lists.py           check, then write the C++ file
       tools/make_bingo_lists.py --check   check the lists and that the C++
                                           file is what they make; exit 1
                                           with one line per problem
"""
import collections
import os
import re
import subprocess
import sys
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
OUT = os.path.join(ROOT, "src", "economy", "bingo_lists.cpp")

LISTS = [
    ("en-GB", "EN", os.path.join(ROOT, "assets", "dict", "words-en-GB.zip"),
     {6: 16, 7: 19, 8: 23, 9: 13, 10: 5}),
    ("no-NB", "NO", os.path.join(ROOT, "assets", "dict", "words-no-NB.zip"),
     {6: 22, 7: 30, 8: 18, 9: 18, 10: 15}),
]
WORD = re.compile(r"^[A-Z]{6,10}$")


def read_words(code):
    with open(os.path.join(HERE, "bingo", "words-%s.txt" % code), encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f]


def read_dictionary(path, code):
    with zipfile.ZipFile(path) as z:
        lines = z.read("words-%s.txt" % code).decode("utf-8").split("\n")
    return set(w for w in lines[1:] if w)


def problems(code, words, dictionary, counts):
    out = []
    name = "words-%s.txt" % code
    for n, w in enumerate(words, 1):
        if not WORD.match(w):
            out.append("%s:%d: %r is not 6-10 capitals A-Z" % (name, n, w))
        elif w not in dictionary:
            out.append("%s:%d: %s is not in the %s dictionary" % (name, n, w, code))
    for w, k in collections.Counter(words).items():
        if k > 1:
            out.append("%s: %s occurs %d times" % (name, w, k))
    have = collections.Counter(len(w) for w in words if WORD.match(w))
    for length, want in counts.items():
        if have[length] != want:
            out.append("%s: %d words of %d letters, %d wanted" % (name, have[length], length, want))
    return out


def render(lists):
    lines = ["// Made by tools/make_bingo_lists.py from tools/bingo/words-*.txt; do not edit.",
             '#include "economy/bingo_lists.h"', "", "namespace {"]
    for suffix, words in lists:
        lines.append("const std::vector<std::string> bingo_%s = {" % suffix.lower())
        lines += ['    "%s",' % w for w in words]
        lines.append("};")
    lines += ["}  // namespace", ""]
    for suffix, _ in lists:
        lines.append("const std::vector<std::string>& get_bingo_array_%s() { return bingo_%s; }"
                     % (suffix, suffix.lower()))
    # Laid out by clang-format with the repository's style, as CI checks it.
    return subprocess.run(["clang-format", "--assume-filename=" + OUT], input="\n".join(lines) + "\n",
                          capture_output=True, text=True, check=True).stdout


def main():
    check = "--check" in sys.argv[1:]
    errors = []
    lists = []
    for code, suffix, dict_path, counts in LISTS:
        words = read_words(code)
        errors += problems(code, words, read_dictionary(dict_path, code), counts)
        lists.append((suffix, words))
    text = render(lists)
    if check:
        try:
            with open(OUT, encoding="utf-8") as f:
                if f.read() != text:
                    errors.append("src/economy/bingo_lists.cpp is not what the word files make; "
                                  "run tools/make_bingo_lists.py")
        except FileNotFoundError:
            errors.append("src/economy/bingo_lists.cpp is missing; run tools/make_bingo_lists.py")
    for e in errors:
        print(e)
    if errors:
        return 1
    if not check:
        with open(OUT, "w", encoding="utf-8") as f:
            f.write(text)
    print("bingo lists: %s, ok" % ", ".join("%s %d words" % (s, len(w)) for s, w in lists))
    return 0


if __name__ == "__main__":
    sys.exit(main())
