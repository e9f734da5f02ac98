"""Reading the extract of Unicode's Unikemet database (data/Unikemet.txt) with the mends of its
typing errors (data/UnikemetMends.txt), and turning its functional values into the program's
transliteration letters."""

import re
import sys

MEND_FIELDS = {"Desc": "kEH_Desc", "Func": "kEH_Func", "FVal": "kEH_FVal"}

# Unikemet's transliteration (Unicode letters) in the MdC letters of the program.
LETTERS = {
    "ꜣ": "A", "ꞽ": "i", "j": "i", "y": "y", "ꜥ": "a", "w": "w", "b": "b", "p": "p", "f": "f",
    "m": "m", "n": "n", "r": "r", "h": "h", "ḥ": "H", "ḫ": "x", "ẖ": "X", "z": "z", "s": "s",
    "š": "S", "ḳ": "q", "q": "q", "k": "k", "g": "g", "t": "t", "ṯ": "T", "d": "d", "ḏ": "D",
}


def tidy(text):
    """The blanks of a text as a careful typist leaves them."""
    text = re.sub(r"\s+", " ", text).strip()
    text = re.sub(r" +([,)])", r"\1", text)
    text = re.sub(r"([(/]) +", r"\1", text)
    return text


def tidy_function(text):
    """A function that is a bare number (Unikemet writes some as "\\20000") is a numeral."""
    text = tidy(text)
    number = re.fullmatch(r"\\?([0-9][0-9/]*)", text)
    return f"Numeral {number.group(1)}" if number else text


def read_mends(path):
    """(field, wrong, right) rows of the mends table."""
    mends = []
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cells = [cell.strip() for cell in line.split(" | ")]
            if len(cells) != 3 or cells[0] not in MEND_FIELDS or not cells[1]:
                sys.exit(f"{path}:{number}: expected Desc, Func or FVal | wrong | right")
            mends.append((MEND_FIELDS[cells[0]], cells[1], cells[2], f"{path}:{number}"))
    return mends


def read_unikemet(path, mends_path):
    """Code point -> {field: text} from the extract, every text tidied and mended. A mend of a
    description or function replaces its text wherever it occurs; a mend of a functional value
    replaces the whole value."""
    signs = {}
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            if line.startswith("#") or not line.strip():
                continue
            cells = line.rstrip("\n").split("\t")
            if len(cells) != 3 or not re.fullmatch(r"U\+[0-9A-F]{4,6}", cells[0]):
                sys.exit(f"{path}:{number}: expected U+code point, field and text")
            point = int(cells[0][2:], 16)
            tidied = tidy_function(cells[2]) if cells[1] == "kEH_Func" else tidy(cells[2])
            signs.setdefault(point, {})[cells[1]] = tidied
    for field, wrong, right, where in read_mends(mends_path):
        found = False
        for fields in signs.values():
            text = fields.get(field)
            if text is None:
                continue
            if field == "kEH_FVal":
                if text == wrong:
                    fields[field] = right
                    found = True
            elif wrong in text:
                fields[field] = text.replace(wrong, right)
                found = True
        if not found:
            sys.exit(f"{where}: \"{wrong}\" is in no {field} of {path}")
    return signs


def is_classifier(function):
    """True when Unikemet gives the sign only as a classifier (a determinative)."""
    return function is not None and function.startswith("Classifier")


def mdc_values(value):
    """The values a functional value names, in the program's letters, the first being its main
    reading: alternatives ("a/b", "a | b", "a, b", "a & b", "earlier > later") each give one,
    dots, hyphens and "=" go (our values are bare letters), and letters in parentheses, which a
    writing may leave out, give the value without them and then the value with them."""
    values = []
    for alternative in re.split(r" ?[|/,&>] ?", value):
        alternative = alternative.strip()
        if not alternative or alternative == "?":
            continue
        shorter = re.sub(r"\([^)]*\)", "", alternative)
        longer = alternative.replace("(", "").replace(")", "")
        for form in (shorter, longer):
            letters = "".join(LETTERS.get(c, "") if c not in ".-= " else "" for c in form)
            if any(c not in LETTERS and c not in ".-= " for c in form):
                sys.exit(f"functional value \"{value}\": a letter outside the transliteration")
            if letters and letters not in values:
                values.append(letters)
    return values
