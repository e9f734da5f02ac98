#!/usr/bin/env python3
"""Exports read back as other programs read them, with Python's csv module.

The sample dictionary in each tab-separated format: one row per word, whose hieroglyphs, read
with Python's own Unicode names, give back the row's MdC text, which is the notation the word was
written in. Then a dictionary of cells a spreadsheet would take for formulas, with tabs,
backslashes and line breaks: each format's cells, undone as its reader undoes them (the
spreadsheet guard's apostrophe, the plain variant's escapes), are the dictionary's fields.

usage: export_sample_check.py GLYPHORA_CLI WORDS.gld SampleWords.txt FORMULAS.gld SCRATCH_FOLDER
"""

import csv
import io
import os
import re
import subprocess
import sys
import unicodedata

VERTICAL_JOINER, HORIZONTAL_JOINER = "\U00013430", "\U00013431"
LETTERS = set("ꜣỉyjꜥwbpfmnrhḥḫẖzsšḳokgtṯdḏ") | set("0123456789?/.,= ")
HEADER = ["Row", "Hieroglyphs", "MdC", "Transliteration", "Meaning", "Comment"]
ANKI_COLUMNS = ["Hieroglyphs", "Transliteration", "Meaning", "Comment", "MdC", "Row", "Tags"]
# What Copy as Unicode transliteration gives for the MdC letters of the formulas fixture.
TRANSLITERATION = {"=f": "=f", "Hr": "ḥr", "ib": "ỉb", "mw": "mw", "rn": "rn"}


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


def unguarded(cell):
    """A spreadsheet cell's text without the apostrophe that keeps it from being a formula."""
    if cell[:1] == "'" and cell[1:2] in ("=", "+", "-", "@", "\t", "\n"):
        return cell[1:]
    return cell


def unescaped(cell):
    """A plain cell's text: \\\\ \\t \\r \\n undone."""
    return re.sub(r"\\(.)", lambda m: {"t": "\t", "r": "\r", "n": "\n"}.get(m[1], m[1]), cell)


def export(cli, dictionary, form, out):
    subprocess.run([cli, "export", dictionary, "--format", form, "-o", out], check=True)


def read_tsv(path, plain=False):
    with open(path, encoding="utf-8", newline="") as handle:
        if plain:
            return list(csv.reader(handle, delimiter="\t", quoting=csv.QUOTE_NONE))
        return list(csv.reader(handle, delimiter="\t"))


def read_anki(path):
    """Anki's header lines (#key:value), then the rows, as Anki's csv reader takes them."""
    meta = {}
    with open(path, encoding="utf-8", newline="") as handle:
        text = handle.read()
    while text.startswith("#"):
        line, _, text = text.partition("\n")
        key, _, value = line[1:].partition(":")
        meta[key] = value
    return meta, list(csv.reader(io.StringIO(text, newline=""), delimiter="\t"))


def sample_failures(cli, dictionary, table, scratch):
    failures = []
    words = source_words(table)
    if len(words) != 223:
        failures.append(f"{len(words)} words in the table; 223 expected")
    for form in ("tsv", "tsv-plain"):
        out = os.path.join(scratch, f"sample.{form}")
        export(cli, dictionary, form, out)
        rows = read_tsv(out, plain=form == "tsv-plain")
        if rows[0] != HEADER:
            failures.append(f"{form}: header {rows[0]}")
        rows = rows[1:]
        if len(rows) != len(words):
            failures.append(f"{form}: {len(rows)} rows for {len(words)} words")
        cell = unguarded if form == "tsv" else unescaped
        for number, (row, (notation, meaning, comment)) in enumerate(zip(rows, words)):
            if len(row) != 6:
                failures.append(f"{form} row {number}: {len(row)} fields")
                continue
            row = [cell(c) for c in row]
            expected = [str(number), row[1], notation, row[3], meaning, comment]
            if row != expected:
                failures.append(f"{form} row {number}: {row} instead of {expected}")
            if mdc_of(row[1]) != notation:
                failures.append(f"{form} row {number}: hieroglyphs {row[1]!r} read "
                                f"{mdc_of(row[1])}")
            if not row[3] or set(row[3]) - LETTERS:
                failures.append(f"{form} row {number}: transliteration {row[3]!r}")

    out = os.path.join(scratch, "sample.txt")
    export(cli, dictionary, "anki", out)
    meta, rows = read_anki(out)
    if meta.get("separator") != "tab" or meta.get("html") != "false":
        failures.append(f"anki: header lines {meta}")
    if meta.get("columns", "").split("\t") != ANKI_COLUMNS:
        failures.append(f"anki: columns {meta.get('columns')}")
    rows = [row for row in rows if row]
    if len(rows) != len(words):
        failures.append(f"anki: {len(rows)} rows for {len(words)} words")
    for number, (row, (notation, meaning, comment)) in enumerate(zip(rows, words)):
        if row[2:7] != [meaning, comment, notation, str(number), "Words"] or \
                mdc_of(row[0]) != notation:
            failures.append(f"anki row {number}: {row}")

    mdc = os.path.join(scratch, "sample.mdc")
    export(cli, dictionary, "mdc", mdc)
    with open(mdc, encoding="utf-8") as handle:
        lines = handle.read().split("\n")
    if lines != [word[0] for word in words] + [""]:
        failures.append("the MdC export differs from the sample table's notations")
    return failures


def formulas_failures(cli, dictionary, scratch):
    """Every cell of every format gives back the dictionary's field."""
    with open(dictionary, encoding="latin-1", newline="") as handle:
        records = list(csv.reader(handle))[1:]  # the header record first
    failures = []
    for form in ("tsv", "tsv-plain", "anki"):
        out = os.path.join(scratch, f"formulas.{form}")
        export(cli, dictionary, form, out)
        if form == "anki":
            rows = [[row[5], row[0], row[4], row[1], row[2], row[3]]
                    for row in read_anki(out)[1] if row]
            cell = lambda text: text  # noqa: E731
        else:
            rows = read_tsv(out, plain=form == "tsv-plain")[1:]
            cell = unguarded if form == "tsv" else unescaped
        for number, (row, record) in enumerate(zip(rows, records)):
            transliteration, meaning, comment = record[4:7]
            if form != "tsv-plain":
                # Inside quotes a line break is one LF.
                meaning, comment = (text.replace("\r\n", "\n").replace("\r", "\n")
                                    for text in (meaning, comment))
            got = [cell(text) for text in row[3:6]]
            wanted = [TRANSLITERATION[transliteration], meaning, comment]
            if got != wanted:
                failures.append(f"{form} row {number}: {got} instead of {wanted}")
        if len(rows) != len(records):
            failures.append(f"{form}: {len(rows)} rows for {len(records)} words")
    return failures


def main():
    cli, dictionary, table, formulas, scratch = sys.argv[1:6]
    failures = sample_failures(cli, dictionary, table, scratch)
    failures += formulas_failures(cli, formulas, scratch)
    for failure in failures[:20]:
        print(failure)
    if failures:
        sys.exit(1)
    print("every export read back")


if __name__ == "__main__":
    main()
