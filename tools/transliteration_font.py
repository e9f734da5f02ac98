#!/usr/bin/env python3
"""The "Transliteration" font: Gentium Plus with its cmap changed so that the ASCII letters of
the MdC transliteration show as the Egyptological signs they stand for; and, for printing, the
"Transliteration Letters" font: the same letters at their own Unicode code points only, with the
yod at U+A7BD, so that a PDF's text holds the Egyptological letters rather than ASCII codes.

The font is released under the SIL Open Font License, whose Reserved Font Names may not appear
on a modified version: every name record is rewritten except the copyright and licence records,
which the licence requires to keep.
"""

import argparse
import os
import re
import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "Transliteration"
LETTERS_FAMILY = "Transliteration Letters"
YOD_GLYPH = "yod.egyptological"
# LATIN SMALL LETTER GLOTTAL I, Unicode's Egyptological yod, which Gentium Plus 6 lacks.
YOD_POINT = 0xA7BD
# The i Gentium Plus draws before a mark above.
DOTLESS_BEFORE_MARK = "i.Dotless"

# The letters that do not show as themselves, and the character whose glyph they take.
# "i" takes the yod built below; the other letters, the digits and ? / . , = keep their glyphs.
LETTER_SIGNS = {
    "A": 0xA723,  # aleph
    "a": 0xA725,  # ayin
    "H": 0x1E25,  # h with dot below
    "x": 0x1E2B,  # h with breve below
    "X": 0x1E96,  # h with line below
    "S": 0x0161,  # s with caron
    "q": 0x1E33,  # k with dot below
    "T": 0x1E6F,  # t with line below
    "D": 0x1E0F,  # d with line below
}

# Kept as they stand: the copyright notice, the licence description and the licence address.
LICENCE_RECORDS = {0, 13, 14}
RESERVED = re.compile(r"gentium|\bsil\b", re.IGNORECASE)

def names(family, description):
    return {
        1: family,
        2: "Regular",
        3: f"Glyphora: {family} Regular",
        4: family,
        6: family.replace(" ", "") + "-Regular",
        8: "Glyphora",
        10: description,
    }


NAMES = names(FAMILY, "The Egyptological transliteration letters of Glyphora, typed as ASCII "
                      "letters. A modified version of a font under the Open Font License; see the "
                      "copyright and licence records.")
LETTERS_NAMES = names(LETTERS_FAMILY, "The Egyptological transliteration letters of Glyphora at "
                                      "their Unicode code points, for printing. A modified version "
                                      "of a font under the Open Font License; see the copyright "
                                      "and licence records.")
DROPPED_NAMES = {7, 11, 12, 16, 17, 18, 21, 22}  # trademark, vendor addresses, other family names


def add_yod(font):
    """The Egyptological yod: a dotless i under a right half ring, centred where the dot was."""
    glyf, hmtx = font["glyf"], font["hmtx"]
    dot_x = dot_centre(glyf, "i")
    ring = glyf["uni0357"]
    ring.recalcBounds(glyf)
    pen = TTGlyphPen(glyf)
    pen.addComponent("dotlessi", (1, 0, 0, 1, 0, 0))
    pen.addComponent("uni0357", (1, 0, 0, 1, round(dot_x - (ring.xMin + ring.xMax) / 2), 0))
    order = font.getGlyphOrder() + [YOD_GLYPH]
    glyf[YOD_GLYPH] = pen.glyph()
    font.setGlyphOrder(order)
    glyf.glyphOrder = order
    hmtx[YOD_GLYPH] = hmtx["i"]
    return YOD_GLYPH


def dot_centre(glyf, name):
    """The horizontal centre of the contours of `name` that lie above the x-height stem."""
    glyph = glyf[name]
    stem_top = glyf["dotlessi"]
    stem_top.recalcBounds(glyf)
    coordinates, ends, _ = glyph.getCoordinates(glyf)
    start, xs = 0, []
    for end in ends:
        contour = coordinates[start:end + 1]
        if min(y for _, y in contour) > stem_top.yMax:
            xs += [x for x, _ in contour]
        start = end + 1
    if not xs:
        sys.exit(f"{name}: no dot above the stem")
    return (min(xs) + max(xs)) / 2


def remap_letters(font, yod):
    best = font.getBestCmap()
    targets = {ord(letter): best[point] for letter, point in LETTER_SIGNS.items()}
    targets[ord("i")] = yod
    set_cmap(font, targets)


def set_cmap(font, targets):
    for table in font["cmap"].tables:
        if table.isUnicode():
            for point, glyph in targets.items():
                # A format 4 subtable holds the Basic Multilingual Plane only.
                if point <= 0xFFFF or table.format == 12:
                    table.cmap[point] = glyph


def rename(font, records):
    name = font["name"]
    name.names = [r for r in name.names if r.nameID not in DROPPED_NAMES]
    for record in name.names:
        if record.nameID in records:
            record.string = records[record.nameID]
    for name_id, text in records.items():
        if name.getName(name_id, 3, 1, 0x409) is None:
            name.setName(text, name_id, 3, 1, 0x409)
    leftovers = [r.nameID for r in name.names
                 if r.nameID not in LICENCE_RECORDS and RESERVED.search(r.toUnicode())]
    if leftovers:
        sys.exit(f"reserved names left in name records {leftovers}")
    font["OS/2"].achVendID = "GLPH"
    # A private table of the original's build tools.
    if "Silt" in font:
        del font["Silt"]


def save(font, output):
    temporary = output + ".tmp"
    font.save(temporary)
    os.replace(temporary, output)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", help="GentiumPlus-Regular.ttf")
    parser.add_argument("output", help="Transliteration.ttf")
    parser.add_argument("letters_output", help="TransliterationLetters.ttf")
    args = parser.parse_args()

    # The original's timestamps are kept so that the build gives the same bytes every time.
    font = TTFont(args.source, recalcTimestamp=False)
    remap_letters(font, add_yod(font))
    rename(font, NAMES)
    save(font, args.output)

    letters = TTFont(args.source, recalcTimestamp=False)
    # In a transliteration an i stands only in the yod i + U+0357, whose ring takes the place of
    # the dot: the dotless form the font draws there is what U+0069 names, so that a PDF's text
    # reads the i back (a glyph that no code point names reads as nothing).
    set_cmap(letters, {YOD_POINT: add_yod(letters), ord("i"): DOTLESS_BEFORE_MARK})
    rename(letters, LETTERS_NAMES)
    save(letters, args.letters_output)


if __name__ == "__main__":
    main()
