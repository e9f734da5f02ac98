#!/usr/bin/env python3
"""The program's Unicode tables: the name and the annotations of every sign of the Egyptian
Hieroglyphs block, its description and function in Unicode's Unikemet database, and the Unicode
letters of the transliteration.

Writes <lists>/UnicodeSigns.csv ("code","code point","name","notes" per sign, the notes being the
annotations of the Unicode names list joined by "; "), <lists>/SignDescriptions.csv ("code",
"description","function" per sign that Unikemet describes, its typing errors mended) and
<lists>/CodeAliases.csv ("their code","our code": the codes that other hieroglyph tools write for
our signs, from Unikemet's kEH_JSesh and kEH_HG, where they differ from ours by more than letter
case) and <lists>/UnicodeLetters.csv ("letter","text" per transliteration letter), all in UTF-8
and in the field syntax of the program's lists.
"""

import argparse
import os
import re
import sys
import unicodedata

# The build runs this from the source tree, which it must not write into.
sys.dont_write_bytecode = True
from sign_catalogue import BLOCK_FIRST, BLOCK_LAST, NAME_PREFIX, gardiner_code
from unikemet import read_unikemet

# The 27 letters of the transliteration, each of which the letter table must give.
LETTERS = "AiyjawbpfmnrhHxXzsSqokgtTdD"


def field(text):
    # A double quote would end the field early: the program's writer turns it into a single one.
    return '"' + text.replace('"', "'") + '"'


def block_signs(unicode_data):
    """Code point -> (code, name) for the block."""
    signs = {}
    with open(unicode_data, encoding="utf-8") as handle:
        for line in handle:
            fields = line.split(";")
            point = int(fields[0], 16)
            if BLOCK_FIRST <= point <= BLOCK_LAST and fields[1].startswith(NAME_PREFIX):
                code = gardiner_code(fields[1][len(NAME_PREFIX):])
                if code is None:
                    sys.exit(f"unexpected sign name {fields[1]}")
                signs[point] = (code, fields[1])
    return signs


# A code point named in an annotation ("not to be confused with 133AB").
POINT_REFERENCE = re.compile(r"\b[0-9A-F]{4,5}\b")


def readable(note, signs):
    """The annotation with each code point it names shown as its sign's code or its letter."""
    def shown(match):
        point = int(match.group(0), 16)
        if point in signs:
            return f"{signs[point][0]} (U+{point:04X})"
        try:
            return f"{chr(point)} (U+{point:04X})" if unicodedata.name(chr(point), "") else \
                match.group(0)
        except ValueError:
            return match.group(0)
    return POINT_REFERENCE.sub(shown, note)


def annotations(names_list, signs):
    """Code point -> its comments ("*") and aliases ("=") in the names list, in the list's order;
    cross references to other scripts and the variation sequences are left out."""
    notes = {}
    current = None
    with open(names_list, encoding="utf-8") as handle:
        for line in handle:
            line = line.rstrip("\n")
            if line and line[0] in "0123456789ABCDEF":
                point = int(line.split("\t")[0], 16)
                current = point if point in signs else None
            elif current is not None and line.startswith("\t") and len(line) > 3 \
                    and line[1] in "*=" and line[2] == " ":
                notes.setdefault(current, []).append(readable(line[3:].strip(), signs))
            elif not line.startswith("\t"):
                current = None
    return notes


def letter_table(source):
    """Letter -> Unicode text from the readable table in data/."""
    letters = {}
    with open(source, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cells = [cell.strip() for cell in line.split("|")]
            if len(cells) != 3 or len(cells[0]) != 1 or not cells[1]:
                sys.exit(f"{source}:{number}: expected letter | Unicode | what it is")
            letter, text = cells[0], cells[1]
            if letter not in LETTERS:
                sys.exit(f"{source}:{number}: {letter} is not a transliteration letter")
            if letter in letters:
                sys.exit(f"{source}:{number}: {letter} comes twice")
            letters[letter] = text
    missing = [letter for letter in LETTERS if letter not in letters]
    if missing:
        sys.exit(f"{source}: no Unicode text for {' '.join(missing)}")
    return letters


def code_aliases(signs, unikemet):
    """Their code -> our code, for the codes other tools give our signs. A code that two of our
    signs would share (in any letter case) says nothing and is left out."""
    ours = {code for code, _ in signs.values()}
    aliases = {}
    clashing = set()
    for point, fields in unikemet.items():
        if point not in signs:
            continue
        code = signs[point][0]
        for source in ("kEH_JSesh", "kEH_HG"):
            for theirs in fields.get(source, "").split():
                if theirs.lower() == code.lower() or not re.fullmatch(r"[A-Za-z0-9]+", theirs):
                    continue
                if aliases.get(theirs.lower(), code) != code:
                    clashing.add(theirs.lower())
                aliases.setdefault(theirs.lower(), code)
    return {theirs: code for theirs, code in sorted(aliases.items())
            if theirs not in clashing and code in ours}


def write_text(path, text):
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="") as handle:
        handle.write(text)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unicode-data", required=True)
    parser.add_argument("--names-list", required=True)
    parser.add_argument("--unikemet", required=True, help="the extract data/Unikemet.txt")
    parser.add_argument("--mends", required=True, help="its mends, data/UnikemetMends.txt")
    parser.add_argument("--letters", required=True, help="the readable letter table")
    parser.add_argument("--lists", required=True, help="the program's Lists folder")
    args = parser.parse_args()

    signs = block_signs(args.unicode_data)
    notes = annotations(args.names_list, signs)
    os.makedirs(args.lists, exist_ok=True)
    write_text(os.path.join(args.lists, "UnicodeSigns.csv"), "".join(
        f"{field(code)},{field(f'{point:X}')},{field(name)},{field('; '.join(notes.get(point, [])))}\r\n"
        for point, (code, name) in sorted(signs.items())))
    unikemet = read_unikemet(args.unikemet, args.mends)
    described = [(signs[point][0], fields.get("kEH_Desc", ""), fields.get("kEH_Func", ""))
                 for point, fields in sorted(unikemet.items())
                 if point in signs and ("kEH_Desc" in fields or "kEH_Func" in fields)]
    write_text(os.path.join(args.lists, "SignDescriptions.csv"), "".join(
        f"{field(code)},{field(description)},{field(function)}\r\n"
        for code, description, function in described))
    aliases = code_aliases(signs, unikemet)
    write_text(os.path.join(args.lists, "CodeAliases.csv"), "".join(
        f"{field(theirs)},{field(code)}\r\n" for theirs, code in aliases.items()))
    letters = letter_table(args.letters)
    write_text(os.path.join(args.lists, "UnicodeLetters.csv"), "".join(
        f"{field(letter)},{field(letters[letter])}\r\n" for letter in LETTERS))
    print(f"Unicode: {len(signs)} signs, {sum(1 for p in signs if p in notes)} with notes, "
          f"{len(described)} described, {len(aliases)} other tools' codes")


if __name__ == "__main__":
    main()
