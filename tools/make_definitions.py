#!/usr/bin/python3
"""Builds the English definitions archive from Debian's WordNet 3.0.

  assets/dict/definitions-en-GB.zip   from wordnet-base (/usr/share/wordnet)
  assets/dict/definitions-en-GB.LICENSE  WordNet's licence, copied beside it

Only the words of the English dictionary (assets/dict/words-en-GB.zip) are
kept. A word WordNet lists gets up to three senses, most frequent first; an
inflected form WordNet does not list (HOUSES, RAN) points at its base form,
found by WordNet's own rules of detachment and its exception lists.

The archive holds one UTF-8 text file "definitions-<code>.txt":

  line 1   "glyphfall definitions 1"  (the format and its version)
  then     one word a line, sorted by character code as the word lists are:
           WORD TAB SENSE [TAB SENSE ...]   a sense is "n. gloss", "v. gloss",
                                            "adj. gloss" or "adv. gloss"
           WORD TAB =BASE                   the senses of BASE, another line

Another language's archive, definitions-<code>.zip, takes the same form.
Glosses keep to characters 32-255, which the interface fonts hold. Fixed
timestamps make the archive byte-identical from run to run.

Usage: tools/make_definitions.py
"""
import os
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
WORDNET = "/usr/share/wordnet"
LICENCE = "/usr/share/doc/wordnet-base/copyright"
OUT_DIR = os.path.join(ROOT, "assets", "dict")
SENSES = 3

POS = [("noun", "n", "n."), ("verb", "v", "v."), ("adj", "a", "adj."), ("adv", "r", "adv.")]

# WordNet's detachment rules (morphy), by part of speech.
DETACH = {
    "n": [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
          ("men", "man"), ("ies", "y")],
    "v": [("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""),
          ("ing", "e"), ("ing", "")],
    "a": [("er", ""), ("est", ""), ("er", "e"), ("est", "e")],
    "r": [],
}


def english_words():
    with zipfile.ZipFile(os.path.join(OUT_DIR, "words-en-GB.zip")) as z:
        lines = z.read("words-en-GB.txt").decode("utf-8").split("\n")
    return [w for w in lines[1:] if w]


def read_index(name):
    """lemma -> synset offsets, most frequent first."""
    index = {}
    with open(os.path.join(WORDNET, "index." + name), encoding="utf-8") as f:
        for line in f:
            if line.startswith("  "):
                continue
            parts = line.split()
            lemma, synsets, pointers = parts[0], int(parts[2]), int(parts[3])
            offsets = parts[6 + pointers:6 + pointers + synsets]
            index[lemma] = offsets
    return index


def gloss_of(data, offset):
    data.seek(int(offset))
    line = data.readline().decode("utf-8")
    gloss = line.split(" | ", 1)[1].strip()
    # The quoted examples after the definition are left out.
    for cut in ('; "', ' "'):
        if cut in gloss:
            gloss = gloss.split(cut, 1)[0]
    gloss = gloss.strip().rstrip(";").strip()
    return "".join(c if 32 <= ord(c) <= 255 and c != "\t" else "?" for c in gloss)


def read_exceptions(name):
    exc = {}
    with open(os.path.join(WORDNET, name + ".exc"), encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2:
                exc.setdefault(parts[0], parts[1])
    return exc


def main():
    words = english_words()
    wanted = set(words)
    indexes = {}
    senses = {}  # lower-case lemma -> [(rank, pos order, text)]
    for order, (name, tag, label) in enumerate(POS):
        index = read_index(name)
        indexes[tag] = index
        with open(os.path.join(WORDNET, "data." + name), "rb") as data:
            for lemma, offsets in index.items():
                if lemma.upper() not in wanted:
                    continue
                for rank, offset in enumerate(offsets[:SENSES]):
                    senses.setdefault(lemma, []).append((rank, order, label + " " + gloss_of(data, offset)))
    exceptions = {tag: read_exceptions(name) for name, tag, _ in POS}

    def base_of(lower):
        for _, tag, _ in POS:
            base = exceptions[tag].get(lower)
            if base and base in indexes[tag] and base in senses:
                return base
            for suffix, ending in DETACH[tag]:
                if lower.endswith(suffix):
                    base = lower[: len(lower) - len(suffix)] + ending
                    if base and base in indexes[tag] and base in senses:
                        return base
        return None

    lines = []
    defined = references = 0
    for word in words:  # already in character-code order
        lower = word.lower()
        if lower in senses:
            chosen = sorted(senses[lower])[:SENSES]
            lines.append(word + "\t" + "\t".join(text for _, _, text in chosen))
            defined += 1
        else:
            base = base_of(lower)
            if base:
                lines.append(word + "\t=" + base.upper())
                references += 1
    text = "\n".join(["glyphfall definitions 1"] + lines) + "\n"
    path = os.path.join(OUT_DIR, "definitions-en-GB.zip")
    info = zipfile.ZipInfo("definitions-en-GB.txt", date_time=(2026, 1, 1, 0, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    with zipfile.ZipFile(path, "w") as z:
        z.writestr(info, text.encode("utf-8"), compresslevel=9)
    with open(LICENCE, encoding="utf-8", errors="replace") as src, \
            open(os.path.join(OUT_DIR, "definitions-en-GB.LICENSE"), "w") as dst:
        dst.write(src.read())
    print(f"{path}: {defined} words defined, {references} forms of them")


if __name__ == "__main__":
    main()
