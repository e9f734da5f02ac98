#!/usr/bin/env python3
"""The fields of Unicode's Egyptian hieroglyph database (Unikemet) that Glyphora uses, for the
signs of the Egyptian Hieroglyphs block, written as data/Unikemet.txt.

Run by hand when the pinned release changes; the build reads only the extract:

    git --git-dir=<unicodetools>.git show HEAD:unicodetools/data/ucd/16.0.0/Unikemet.txt \\
        > /tmp/Unikemet.txt
    tools/unikemet_extract.py /tmp/Unikemet.txt data/Unikemet.txt

The lines are Unikemet's own, unchanged ("U+13000<tab>kEH_Desc<tab>text"), in its order; the
header names the source and carries Unicode's copyright and permission notice. Mends of typing
errors are not made here but by the build (data/UnikemetMends.txt), so the extract stays a
faithful copy that anyone can check against the source.
"""

import argparse
import os
import re
import sys

BLOCK_FIRST, BLOCK_LAST = 0x13000, 0x1342F
FIELDS = ("kEH_Desc", "kEH_Func", "kEH_FVal", "kEH_JSesh", "kEH_HG", "kEH_UniK")
SOURCE = "unicodetools/data/ucd/16.0.0/Unikemet.txt of the public repository unicode-org/unicodetools"

NOTICE = """\
# UNICODE LICENSE V3 -- COPYRIGHT AND PERMISSION NOTICE
#
# Copyright © 2001-2024 Unicode, Inc.
#
# NOTICE TO USER: Carefully read the following legal agreement. BY DOWNLOADING, INSTALLING,
# COPYING OR OTHERWISE USING DATA FILES, AND/OR SOFTWARE, YOU UNEQUIVOCALLY ACCEPT, AND AGREE TO
# BE BOUND BY, ALL OF THE TERMS AND CONDITIONS OF THIS AGREEMENT. IF YOU DO NOT AGREE, DO NOT
# DOWNLOAD, INSTALL, COPY, DISTRIBUTE OR USE THE DATA FILES OR SOFTWARE.
#
# Permission is hereby granted, free of charge, to any person obtaining a copy of data files and
# any associated documentation (the "Data Files") or software and any associated documentation
# (the "Software") to deal in the Data Files or Software without restriction, including without
# limitation the rights to use, copy, modify, merge, publish, distribute, and/or sell copies of
# the Data Files or Software, and to permit persons to whom the Data Files or Software are
# furnished to do so, provided that either (a) this copyright and permission notice appear with
# all copies of the Data Files or Software, or (b) this copyright and permission notice appear in
# associated Documentation.
#
# THE DATA FILES AND SOFTWARE ARE PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
# IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A
# PARTICULAR PURPOSE AND NONINFRINGEMENT OF THIRD PARTY RIGHTS.
#
# IN NO EVENT SHALL THE COPYRIGHT HOLDER OR HOLDERS INCLUDED IN THIS NOTICE BE LIABLE FOR ANY
# CLAIM, OR ANY SPECIAL INDIRECT OR CONSEQUENTIAL DAMAGES, OR ANY DAMAGES WHATSOEVER RESULTING
# FROM LOSS OF USE, DATA OR PROFITS, WHETHER IN AN ACTION OF CONTRACT, NEGLIGENCE OR OTHER
# TORTIOUS ACTION, ARISING OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE OF THE DATA FILES
# OR SOFTWARE.
#
# Except as contained in this notice, the name of a copyright holder shall not be used in
# advertising or otherwise to promote the sale, use or other dealings in these Data Files or
# Software without prior written authorization of the copyright holder.
#
# SPDX-License-Identifier: Unicode-3.0
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source", help="Unikemet.txt as Unicode publishes it")
    parser.add_argument("extract", help="the file to write (data/Unikemet.txt)")
    parser.add_argument("--commit", default="", help="the source repository's commit")
    args = parser.parse_args()

    with open(args.source, encoding="utf-8") as handle:
        lines = handle.read().splitlines()
    header = [line for line in lines[:4] if line.startswith("#")]
    if not header or not re.match(r"# Unikemet-\d+\.\d+\.\d+\.txt", header[0]):
        sys.exit(f"{args.source}: does not start like a Unikemet file")
    kept = []
    for number, line in enumerate(lines, 1):
        if not line.startswith("U+"):
            continue
        cells = line.split("\t")
        if len(cells) != 3:
            sys.exit(f"{args.source}:{number}: expected three tab-separated fields")
        if BLOCK_FIRST <= int(cells[0][2:], 16) <= BLOCK_LAST and cells[1] in FIELDS:
            kept.append(line)

    text = "\n".join([
        "# The fields " + ", ".join(FIELDS) + " of Unicode's Unikemet database for the signs",
        f"# U+{BLOCK_FIRST:04X} to U+{BLOCK_LAST:04X}, copied unchanged by tools/unikemet_extract.py from",
        "# " + SOURCE + (f" at commit {args.commit}," if args.commit else ","),
        "# whose own first lines were:",
        *header,
        "#",
        "# Unicode's copyright and permission notice for this file (also LICENSES/Unicode-3.0.txt):",
        "#",
        NOTICE.rstrip("\n"),
        "#",
        *kept,
    ]) + "\n"
    temporary = args.extract + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as handle:
        handle.write(text)
    os.replace(temporary, args.extract)
    print(f"{args.extract}: {len(kept)} lines")


if __name__ == "__main__":
    main()
