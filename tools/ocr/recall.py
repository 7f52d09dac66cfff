#!/usr/bin/env python3
"""Word recall of OCR against what each screen should show.

    recall.py DIR [--min 0.90] [--verbose]

DIR holds, for every screen N, FormN.typed.txt and FormN.shown.txt (written by the gallery's
--texts) and one or more readings FormN.ocr*.txt (tesseract's, each with its own page layout
analysis; a word counts as often as the reading that found it most often). For each screen it prints
the share of the expected words that OCR read: of the script's typed lines, and of every caption and
formula in sight. A word counts as read when OCR found it, or a word at most one letter off when it
is five letters or longer (tesseract slips on a letter now and then; a whole word lost is a fault).
Exit status 1 when a screen's recall falls below --min.
"""

import argparse
import collections
import pathlib
import re
import sys

# Latin letters that look like Cyrillic ones: the texts use some on purpose and OCR mixes them up.
LOOK_ALIKES = str.maketrans("aeopcxyKMHTBAEOPCX", "аеорсхуКМНТВАЕОРСХ")
WORD = re.compile(r"[0-9A-Za-zА-Яа-яЁё]+")


def words(text):
    text = text.replace("ё", "е").replace("Ё", "Е")
    return [w.translate(LOOK_ALIKES).lower() for w in WORD.findall(text) if len(w) >= 2]


def near(a, b):
    """True when a and b are at most one edit apart."""
    if abs(len(a) - len(b)) > 1:
        return False
    if len(a) > len(b):
        a, b = b, a
    i = j = edits = 0
    while i < len(a) and j < len(b):
        if a[i] == b[j]:
            i += 1
            j += 1
            continue
        edits += 1
        if edits > 1:
            return False
        if len(a) == len(b):
            i += 1
        j += 1
    return edits + (len(b) - j) + (len(a) - i) <= 1


def recall(expected, pool):
    """Share of expected words found in the pool of words read (each one used once), and the
    words missed."""
    pool = collections.Counter(pool)
    missed = []
    for word in expected:
        if pool[word] > 0:
            pool[word] -= 1
            continue
        match = next((w for w, n in pool.items() if n > 0 and len(word) >= 5 and near(word, w)), None)
        if match:
            pool[match] -= 1
        else:
            missed.append(word)
    if not expected:
        return None, missed
    return 1 - len(missed) / len(expected), missed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir", type=pathlib.Path)
    parser.add_argument("--min", type=float, default=0.90)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()

    low = []
    print(f"{'screen':<8} {'typed':>15} {'shown':>15}  missed (shown)")
    numbers = sorted({int(p.name[4:].split(".")[0]) for p in args.dir.glob("Form*.ocr*.txt")})
    for n in numbers:
        read = collections.Counter()
        for reading in args.dir.glob(f"Form{n}.ocr*.txt"):
            read |= collections.Counter(words(reading.read_text(encoding="utf-8")))
        cells = []
        all_missed = []
        for kind in ("typed", "shown"):
            expected = words((args.dir / f"Form{n}.{kind}.txt").read_text(encoding="utf-8"))
            share, missed = recall(expected, read)
            if share is None:
                cells.append(f"{'-':>15}")
                continue
            cells.append(f"{share:7.1%} {len(expected) - len(missed):>3}/{len(expected):<3}")
            if kind == "shown":
                all_missed = missed
            if share < args.min:
                low.append(f"Form{n} {kind}")
        shown_missed = " ".join(all_missed if args.verbose else all_missed[:8])
        print(f"Form{n:<4} {cells[0]} {cells[1]}  {shown_missed}")
    if low:
        print(f"below {args.min:.0%}: " + ", ".join(low))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
