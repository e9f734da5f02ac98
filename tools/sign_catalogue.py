#!/usr/bin/env python3
"""The signs of both glyph libraries: their Gardiner codes, the font glyph that draws each,
and the two glyph lists in the lookup window's order.

Basic: every sign of the Unicode Egyptian Hieroglyphs block that Noto Sans Egyptian Hieroglyphs
draws, named by its Unicode character name ("EGYPTIAN HIEROGLYPH A014A" is A14a).
Extended: the same codes drawn from Abydos, plus every further Abydos sign named by its own
glyph name ("H_A013B" is A13b). Abydos keeps its further signs at code points of an early draft
of the standard, so only their glyph names are trusted.

Writes <out>/<Library>.signs ("code glyph-index" per line, in list order) and the list files.
"""

import argparse
import os
import re
import sys

BLOCK_FIRST, BLOCK_LAST = 0x13000, 0x1342F
NAME_PREFIX = "EGYPTIAN HIEROGLYPH "

# The uniliteral signs in the order of the Egyptological alphabet; the lists open with them.
MONOLITERALS = ["G1", "M17", "Z4", "D36", "G43", "Z7", "D58", "Q3", "I9", "G17", "N35", "D21",
                "O4", "V28", "Aa1", "F32", "O34", "S29", "N37", "N29", "V31", "W11", "X1",
                "V13", "D46", "I10"]
LIST_END_OF_MONOLITERALS = "A1"
# GlyphList holds positions 1 to 7000.
LIST_LIMIT = 7000

CODE_PATTERN = re.compile(r"^(?:H_)?([A-Z]{1,2})0*([1-9][0-9]*)([A-Z]*)$")


def gardiner_code(name):
    """The Gardiner code of a Unicode sign name or an Abydos glyph name, or None."""
    match = CODE_PATTERN.match(name)
    if not match:
        return None
    category, number, variant = match.groups()
    if category == "AA":  # Gardiner's own spelling of his two-letter category
        category = "Aa"
    return category + number + variant.lower()


def sort_key(code):
    """Gardiner order: by first letter, then category (A before Aa, N before NL and NU), number,
    and variant (none first, then a to z, then two-letter variants)."""
    match = re.match(r"^([A-Za-z]+?)([0-9]+)([a-z]*)$", code)
    category, number, variant = match.groups()
    return (category[0], category, int(number), len(variant), variant)


def variant_depth(code):
    """0 for a sign without variant letter, 1 for a to 26 for z, 27 for two-letter variants."""
    variant = re.match(r"^[A-Za-z]+?[0-9]+([a-z]*)$", code).group(1)
    if not variant:
        return 0
    return ord(variant) - ord("a") + 1 if len(variant) == 1 else 27


def unicode_signs(unicode_data):
    """Code point -> Gardiner code for the Egyptian Hieroglyphs block."""
    signs = {}
    with open(unicode_data, encoding="utf-8") as handle:
        for line in handle:
            fields = line.split(";")
            point = int(fields[0], 16)
            if BLOCK_FIRST <= point <= BLOCK_LAST and fields[1].startswith(NAME_PREFIX):
                code = gardiner_code(fields[1][len(NAME_PREFIX):])
                if code is None:
                    sys.exit(f"unexpected sign name {fields[1]}")
                signs[point] = code
    return signs


def outlined(font):
    """The glyph indexes that have an outline (an empty glyph takes no room in 'glyf')."""
    offsets = font["loca"].locations
    return {index for index in range(len(offsets) - 1) if offsets[index + 1] > offsets[index]}


def drawn_signs(font, signs):
    """Gardiner code -> glyph index for the signs of `signs` that the font draws."""
    cmap = font.getBestCmap()
    glyph_ids = {name: index for index, name in enumerate(font.getGlyphOrder())}
    with_outline = outlined(font)
    drawn = {}
    for point, code in signs.items():
        index = glyph_ids.get(cmap.get(point))
        if index in with_outline:
            drawn[code] = index
    return drawn


def further_abydos_signs(font, signs, taken):
    """Gardiner code -> glyph index for the Abydos glyphs that draw no sign of the block, named
    by their glyph names; names that collide with a code already taken, or with each other,
    are left out."""
    cmap = font.getBestCmap()
    used = {cmap[point] for point in signs if point in cmap}
    with_outline = outlined(font)
    candidates = {}
    for index, name in enumerate(font.getGlyphOrder()):
        if name in used or index not in with_outline:
            continue
        code = gardiner_code(name)
        if code is not None:
            candidates.setdefault(code, []).append(index)
    return {code: ids[0] for code, ids in candidates.items() if len(ids) == 1 and code not in taken}


def fit_to_list(base, further, room):
    """The further signs that fit beside `base` into `room` list entries: whole variant levels,
    shallowest first, so the deepest variants are the ones left out."""
    kept = {}
    for depth in range(28):
        level = {code: gid for code, gid in further.items() if variant_depth(code) == depth}
        if len(base) + len(kept) + len(level) > room:
            break
        kept.update(level)
    return kept


def write_library(out_dir, lists_dir, library, list_name, signs):
    missing = [code for code in MONOLITERALS + [LIST_END_OF_MONOLITERALS] if code not in signs]
    if missing:
        sys.exit(f"{library}: no picture for {', '.join(missing)}")
    ordered = sorted(signs, key=sort_key)
    if ordered[0] != LIST_END_OF_MONOLITERALS:
        sys.exit(f"{library}: the list must continue with {LIST_END_OF_MONOLITERALS}")
    entries = MONOLITERALS + ordered
    if len(entries) > LIST_LIMIT:
        sys.exit(f"{library}: {len(entries)} list entries, more than {LIST_LIMIT}")
    write_text(os.path.join(lists_dir, list_name), "".join(f'"{code}"\r\n' for code in entries))
    write_text(os.path.join(out_dir, library + ".signs"),
               "".join(f"{code} {signs[code]}\n" for code in ordered))
    print(f"{library}: {len(ordered)} signs, {len(entries)} list entries")


def write_text(path, text):
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="ascii", newline="") as handle:
        handle.write(text)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unicode-data", required=True)
    parser.add_argument("--basic-font", required=True)
    parser.add_argument("--extended-font", required=True)
    parser.add_argument("--out", required=True, help="folder for the .signs catalogues")
    parser.add_argument("--lists", required=True, help="the program's Lists folder")
    args = parser.parse_args()
    # Imported here so that the converters that only need the code rule run without fontTools.
    from fontTools.ttLib import TTFont

    signs = unicode_signs(args.unicode_data)
    basic = drawn_signs(TTFont(args.basic_font), signs)
    abydos = TTFont(args.extended_font)
    extended_base = drawn_signs(abydos, {p: c for p, c in signs.items() if c in basic})
    further = further_abydos_signs(abydos, signs, set(signs.values()))
    room = LIST_LIMIT - len(MONOLITERALS)
    kept = fit_to_list(extended_base, further, room)
    extended = {**extended_base, **kept}
    if len(kept) < len(further):
        print(f"Extended: {len(further) - len(kept)} deep variants left out to fit the list")

    os.makedirs(args.out, exist_ok=True)
    os.makedirs(args.lists, exist_ok=True)
    write_library(args.out, args.lists, "Basic", "BasicList.csv", basic)
    write_library(args.out, args.lists, "Extended", "Extendedlist.csv", extended)


if __name__ == "__main__":
    main()
