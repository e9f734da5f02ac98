#!/usr/bin/env python3
"""Adds the functional values of Unikemet (kEH_FVal) that data/PhoneticValues.txt lacks, in the
program's letters, to that table; run by hand when the extract changes, then read the change.

    tools/merge_unikemet_values.py --unicode-data /usr/share/unicode/UnicodeData.txt \\
        --basic-list build/Glyphora/Lists/BasicList.csv data/PhoneticValues.txt

A sign's rows already in the table come first and stay as they are, so every sign keeps its main
value. A value of a sign that Unikemet gives only as a classifier is the word that the sign
classifies, not a sound: it is written in parentheses, which keeps it out of Get and the Guess.
Each new row goes after the sign's own rows, or among the signs of its category in Gardiner's
order; its note names Unikemet's function. Where a new row would take a value from the sign Get
found for it before, the section "first sign for a value" is given a row keeping that sign.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True
from sign_catalogue import sort_key, unicode_signs
from unikemet import is_classifier, mdc_values, read_unikemet

FIRST_SIGN = "[first sign for a value]"


def parse_row(line):
    if not line.strip() or line.lstrip().startswith("#") or line.startswith("["):
        return None
    return [cell.strip() for cell in line.split("|")]


def first_signs(lines):
    """Value -> the code Get takes for it: a first-sign row, else the first row in table order."""
    chosen = {}
    first = {}
    section = None
    for line in lines:
        if line.startswith("["):
            section = line.strip()
            continue
        cells = parse_row(line)
        if not cells:
            continue
        if section == FIRST_SIGN:
            chosen[cells[0]] = cells[1]
        elif not cells[1].startswith("("):
            first.setdefault(cells[1], cells[0])
    first.update(chosen)
    return first


def row_text(code, value, note):
    return f"{code:<4} | {value:<4} | {note}\n"


def category(code):
    return re.match(r"[A-Za-z]+?(?=[0-9])", code).group(0)


def section_of(code, sections):
    """The sign section whose letters begin the code's category ("Aa" before "A")."""
    letters = category(code)
    for candidate in (letters, letters[0]):
        if candidate in sections:
            return sections[candidate]
    sys.exit(f"no section for {code}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unicode-data", required=True)
    parser.add_argument("--basic-list", required=True)
    parser.add_argument("--unikemet", default="data/Unikemet.txt")
    parser.add_argument("--mends", default="data/UnikemetMends.txt")
    parser.add_argument("table", help="data/PhoneticValues.txt, rewritten in place")
    args = parser.parse_args()

    with open(args.basic_list, encoding="ascii") as handle:
        basic = {line.strip().strip('"') for line in handle if line.strip()}
    codes = unicode_signs(args.unicode_data)
    signs = read_unikemet(args.unikemet, args.mends)
    with open(args.table, encoding="utf-8") as handle:
        lines = handle.readlines()
    before = first_signs(lines)

    # Where each sign section starts and which codes it holds.
    sections = {}
    have = {}
    section = None
    for index, line in enumerate(lines):
        if line.startswith("["):
            section = line.strip()
            match = re.match(r"\[([A-Z][a-z]?)\. ", section)
            if match:
                sections[match.group(1)] = section
            continue
        cells = parse_row(line)
        if cells and section != FIRST_SIGN:
            have.setdefault(cells[0], []).append(cells[1])

    added = {}
    for point, fields in sorted(signs.items()):
        code = codes.get(point)
        if code not in basic or "kEH_FVal" not in fields:
            continue
        function = fields.get("kEH_Func", "")
        classifier = is_classifier(function)
        own = have.get(code, [])
        for value in mdc_values(fields["kEH_FVal"]):
            shown = f"({value})" if classifier else value
            if shown in own:
                continue
            own.append(shown)
            added.setdefault(code, []).append(row_text(code, shown, "Unikemet: " + function))
        have[code] = own

    # Insert each sign's rows after its last row, or before the first sign of its section
    # that follows it in Gardiner's order.
    out = []
    section = None
    placed = set()
    pending = {}
    for code, rows in added.items():
        pending.setdefault(section_of(code, sections), []).append(code)
    for key in pending:
        pending[key].sort(key=sort_key)

    def flush_before(limit_code):
        queue = pending.get(section, [])
        while queue and (limit_code is None or sort_key(queue[0]) < sort_key(limit_code)):
            code = queue.pop(0)
            if code not in placed:
                out.extend(added[code])
                placed.add(code)

    for index, line in enumerate(lines):
        if line.startswith("["):
            # The rest of a section's new signs go before the blank line that ends it.
            while out and not out[-1].strip():
                out.pop()
                blank = True
            else:
                blank = False
            flush_before(None)
            if section is not None:
                out.append("\n")
            section = line.strip()
            out.append(line)
            continue
        cells = parse_row(line)
        if cells and section != FIRST_SIGN:
            flush_before(cells[0])
            out.append(line)
            following = next((parse_row(l) for l in lines[index + 1:] if parse_row(l)), None)
            if cells[0] in added and cells[0] not in placed and \
                    (following is None or following[0] != cells[0]):
                out.extend(added[cells[0]])
                placed.add(cells[0])
            continue
        out.append(line)

    missing = [code for code in added if code not in placed]
    if missing:
        sys.exit(f"rows not placed: {missing}")

    # Keep the sign Get took for every value it found before.
    after = first_signs(out)
    keep = [f"{value:<5} | {code:<4} | the sign Get took before Unikemet's values came\n"
            for value, code in before.items() if after.get(value) != code]
    out.extend(keep)

    temporary = args.table + ".tmp"
    with open(temporary, "w", encoding="utf-8") as handle:
        handle.writelines(out)
    os.replace(temporary, args.table)
    print(f"{sum(len(r) for r in added.values())} rows for {len(added)} signs, "
          f"{len(keep)} first signs kept")


if __name__ == "__main__":
    main()
