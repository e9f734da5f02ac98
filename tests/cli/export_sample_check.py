#!/usr/bin/env python3
"""The sample dictionary exported as a flash-card program reads it: Python's csv module with tabs
as delimiter, one header and one row per word. Each row's hieroglyphs, read with Python's own
Unicode names, give back the row's MdC text, which is the notation the word was written in.

usage: export_sample_check.py GLYPHORA_CLI WORDS.gld SampleWords.txt SCRATCH_FOLDER
"""

import csv
import os
import re
import subprocess
import sys
import unicodedata

VERTICAL_JOINER, HORIZONTAL_JOINER = "\U00013430", "\U00013431"
LETTERS = set("ꜣỉyjꜥwbpfmnrhḥḫẖzsšḳokgtṯdḏ") | set("0123456789?/.,= ")


def code_of(sign):
    """'EGYPTIAN HIEROGLYPH AA001' is Aa1, 'EGYPTIAN HIEROGLYPH A014A' A14a."""
    name = unicodedata.name(sign)
    category, number, variant = re.fullmatch(r"EGYPTIAN HIEROGLYPH ([A-Z]+)0*(\d+)([A-Z]*)",
                                             name).groups()
    return (category if category != "AA" else "Aa") + number + variant.lower()


def mdc_of(hieroglyphs):
    """The grouped notation the joiners give: signs without a joiner stand in groups of their
    own."""
    text = ""
    for position, character in enumerate(hieroglyphs):
        if character == VERTICAL_JOINER:
            text += ":"
        elif character == HORIZONTAL_JOINER:
            text += "*"
        else:
            if position > 0 and hieroglyphs[position - 1] not in (VERTICAL_JOINER,
                                                                  HORIZONTAL_JOINER):
                text += "-"
            text += code_of(character)
    return text


def source_words(path):
    """(notation, meaning, comment) of every row of the sample table's [words] section."""
    words, section = [], None
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                section = line
                continue
            if section == "[words]":
                cells = [cell.strip() for cell in line.split("|")]
                words.append((cells[0], cells[2], cells[3] if len(cells) > 3 else ""))
    return words


def main():
    cli, dictionary, table, scratch = sys.argv[1:5]
    out = os.path.join(scratch, "sample-export.tsv")
    subprocess.run([cli, "export", dictionary, "--format", "tsv", "-o", out], check=True)
    with open(out, encoding="utf-8", newline="") as handle:
        rows = list(csv.reader(handle, delimiter="\t"))
    header, rows = rows[0], rows[1:]
    failures = []
    if header != ["Row", "Hieroglyphs", "MdC", "Transliteration", "Meaning", "Comment"]:
        failures.append(f"header {header}")
    words = source_words(table)
    if len(rows) != 223 or len(words) != 223:
        failures.append(f"{len(rows)} rows, {len(words)} words in the table; 223 expected")
    for number, (row, (notation, meaning, comment)) in enumerate(zip(rows, words)):
        if len(row) != 6:
            failures.append(f"row {number}: {len(row)} fields")
            continue
        expected = [str(number), row[1], notation, row[3], meaning, comment]
        if row != expected:
            failures.append(f"row {number}: {row} instead of {expected}")
        if mdc_of(row[1]) != notation:
            failures.append(f"row {number}: hieroglyphs {row[1]!r} read {mdc_of(row[1])}")
        if not row[3] or set(row[3]) - LETTERS:
            failures.append(f"row {number}: transliteration {row[3]!r}")
    mdc = os.path.join(scratch, "sample-export.mdc")
    subprocess.run([cli, "export", dictionary, "--format", "mdc", "-o", mdc], check=True)
    with open(mdc, encoding="utf-8") as handle:
        lines = handle.read().split("\n")
    if lines != [word[0] for word in words] + [""]:
        failures.append("the MdC export differs from the sample table's notations")
    for failure in failures[:20]:
        print(failure)
    if failures:
        sys.exit(1)
    print(f"{len(rows)} rows read back")


if __name__ == "__main__":
    main()
