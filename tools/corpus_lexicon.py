#!/usr/bin/env python3
"""The shipped lexicon from a local copy of the Egyptian text corpus "Corpus of Egyptian Texts for
the AED" (the TEI files of the Thesaurus Linguae Aegyptiae project, CC BY-SA 4.0).

Every text of the corpus is four TEI files: ID.xml holds its words, each with the lemma it belongs
to (lemmaRef), its transliteration in Unicode and its part of speech; ID_hiero.xml the word's
hieroglyphs as Unicode signs, in a row; ID_wt.xml a German translation of the word in context.
This converter counts, for every lemma, how often it is attested, how its attestations are spelled
and transliterated and how they are translated, and writes two tables in the program's source
table syntax, which the build lays out into dictionary files:

  Lexicon.txt      one word per lemma with a hieroglyphic spelling, in transliteration order;
  LexiconCore.txt  the most frequent content words, most frequent first, a deck for the review;
  Replacements.txt every character written otherwise (letters of the transliteration, characters
                   outside Latin-1), with its equivalent and how often.

Only attestations whose hieroglyphs are given in full count for a spelling: a word without
hieroglyphs, with hieroglyphs marked unclear, with a note in place of signs (the corpus has no
Unicode sign for them), with restored, damaged, added or deleted parts, or with a character that
is no sign, still counts as an attestation but not as a spelling. Words without a lemma (lemma 0)
are left out. A text whose XML is broken is read word by word; a word that cannot be read even
then counts for its lemma but for nothing else. Ties in any count are broken the same way on every
run: the shorter text first, then the smaller by code point.

Usage: corpus_lexicon.py --corpus FOLDER --unicode-data UnicodeData.txt --out FOLDER
"""

import argparse
import collections
import glob
import os
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True
from sign_catalogue import unicode_signs  # noqa: E402

TEI = "{http://www.tei-c.org/ns/1.0}"
XML_ID = "{http://www.w3.org/XML/1998/namespace}id"
SOURCE_ADDRESS = "https://github.com/simondschweitzer/aed-tei"
LEMMA_ADDRESS = "https://thesaurus-linguae-aegyptiae.de/lemma/"
NO_LEMMA = "0"
MAX_SIGNS = 21  # a word holds at most 21 glyphs
SPELLINGS_KEPT = 4  # the main spelling and up to three others, which the comment names
CORE_SIZE = 1000

# ---------------------------------------------------------------------------------------------
# Transliteration: the corpus's Unicode letters as the program's MdC letters.

# Each entry: the corpus's text (a letter, possibly with a combining mark), the program's text,
# and what it is. Capitals stand for the same sound as the small letter; the program's letters
# are case-sensitive (H is h with dot below), so a capital becomes the program's letter for its
# sound. "." (endings), "," (parts of a lexeme), "=" (suffix pronouns), "-" (compounds), ":" and
# the digits are kept as they stand.
TRANSLITERATION_LETTERS = [
    ("\ua723", "A", "aleph"),
    ("\ua722", "A", "capital aleph"),
    ("j", "i", "yod"),
    ("J", "i", "capital yod"),
    ("i\u032f", "\u00ef", "weak i (i with inverted breve below): i with diaeresis"),
    ("I\u032f", "\u00ef", "capital weak i: i with diaeresis"),
    ("u\u032f", "\u00fc", "weak w (u with inverted breve below): u with diaeresis"),
    ("\u0131\u0357", "i", "yod written as dotless i with right half ring"),
    ("i\u0357", "i", "yod written as i with right half ring"),
    ("I\u0357", "i", "capital yod written with right half ring"),
    ("\u0131", "i", "dotless i"),
    ("i", "i", "i (a yod in foreign words)"),
    ("I", "i", "capital i"),
    ("y", "y", "y"),
    ("Y", "y", "capital y"),
    ("\ua725", "a", "ayin"),
    ("\ua724", "a", "capital ayin"),
    ("\u1e25", "H", "h with dot below"),
    ("\u1e24", "H", "capital h with dot below"),
    ("\u1e2b", "x", "h with breve below"),
    ("\u1e2a", "x", "capital h with breve below"),
    ("\u1e96", "X", "h with line below"),
    ("H\u0331", "X", "capital h with line below"),
    ("h\u0331", "X", "h with combining line below"),
    ("\u0161", "S", "s with caron"),
    ("\u0160", "S", "capital s with caron"),
    ("q", "q", "q"),
    ("Q", "q", "capital q"),
    ("\u1e33", "q", "k with dot below"),
    ("\u1e32", "q", "capital k with dot below"),
    ("\u1e6f", "T", "t with line below"),
    ("\u1e6e", "T", "capital t with line below"),
    ("\u1e71", "t", "t with circumflex below (a late t)"),
    ("\u1e0f", "D", "d with line below"),
    ("\u1e0e", "D", "capital d with line below"),
    ("\u2261", "=", "identical-to sign (a suffix inside a name)"),
    ("\u205d", ":", "tricolon (the prothetic yod's mark)"),
    ("\u02be", "'", "modifier right half ring"),
    ("\U00013379", "<", "the cartouche's beginning (sign V11a), as in the Manuel de Codage"),
    ("\U0001337a", ">", "the cartouche's end (sign V11b)"),
]
# The other letters stand for themselves; as capitals (in names) they become small letters,
# since the program's capitals are other sounds (T is t with line below).
PLAIN_LETTERS = set("bdfghklmnoprstuvwz")


def transliteration_table():
    table = {}
    for source, target, what in TRANSLITERATION_LETTERS:
        table[source] = (target, what)
    for letter in PLAIN_LETTERS:
        table.setdefault(letter, (letter, letter))
        table.setdefault(letter.upper(), (letter, "capital " + letter))
    return table


TRANSLITERATION = transliteration_table()
LONGEST_LETTER = max(len(source) for source in TRANSLITERATION)

# ---------------------------------------------------------------------------------------------
# Ordinary text (meanings): characters outside Latin-1 and those a dictionary field cannot hold.

TEXT_EQUIVALENTS = {
    '"': ("'", "double quote, which no dictionary field can hold"),
    "|": ("/", "vertical bar, which separates a word's fields on the clipboard"),
    "\u2329": ("<", "left-pointing angle bracket (added by the editor)"),
    "\u232a": (">", "right-pointing angle bracket"),
    "\u27e8": ("<", "mathematical left angle bracket"),
    "\u27e9": (">", "mathematical right angle bracket"),
    "\u3008": ("<", "left angle bracket"),
    "\u3009": (">", "right angle bracket"),
    "\u2e22": ("[", "top left half bracket (damaged but legible)"),
    "\u2e23": ("]", "top right half bracket"),
    "\u201e": ("'", "double low quotation mark"),
    "\u201c": ("'", "left double quotation mark"),
    "\u201d": ("'", "right double quotation mark"),
    "\u2018": ("'", "left single quotation mark"),
    "\u2019": ("'", "right single quotation mark"),
    "\u201a": ("'", "single low quotation mark"),
    "\u2013": ("-", "en dash"),
    "\u2014": ("-", "em dash"),
    "\u2026": ("...", "ellipsis"),
    "\u2e2e": ("?", "reversed question mark"),
    "\u207f": ("n", "superscript n"),
    "\u00a0": (" ", "no-break space"),
    "\t": (" ", "tab"),
    "\n": (" ", "line break"),
    "\r": (" ", "line break"),
}


class Replacements:
    """Counts every replacement made, to list them afterwards."""

    def __init__(self):
        self.counts = collections.Counter()

    def note(self, source, target, what):
        self.counts[(source, target, what)] += 1

    def lines(self):
        rows = []
        for (source, target, what), count in sorted(self.counts.items(),
                                                     key=lambda item: (item[0][0], item[0][1])):
            points = " ".join(f"U+{ord(c):04X}" for c in source)
            rows.append(f"{points:<14} {source!r:<8} -> {target!r:<6} {count:>7}  {what}")
        return rows


def transliteration_to_mdc(text, replacements):
    """The program's letters for a corpus transliteration; every character is carried over,
    replaced by its equivalent when the table has one, else kept when it is Latin-1, else
    written as its code point."""
    out = []
    i = 0
    while i < len(text):
        for length in range(min(LONGEST_LETTER, len(text) - i), 0, -1):
            piece = text[i:i + length]
            if piece in TRANSLITERATION:
                target, what = TRANSLITERATION[piece]
                if any(ord(c) > 0x7F for c in piece) or piece != target:
                    replacements.note(piece, target, "transliteration: " + what)
                out.append(target)
                i += length
                break
        else:
            out.append(latin1_character(text[i], replacements, "transliteration"))
            i += 1
    return "".join(out)


def latin1_character(character, replacements, where):
    if character in TEXT_EQUIVALENTS:
        target, what = TEXT_EQUIVALENTS[character]
        replacements.note(character, target, f"{where}: {what}")
        return target
    if ord(character) < 0x20:
        replacements.note(character, " ", f"{where}: control character")
        return " "
    if ord(character) <= 0xFF:
        return character
    decomposed = unicodedata.normalize("NFKD", character)
    base = "".join(c for c in decomposed if not unicodedata.combining(c))
    if base and all(0x20 <= ord(c) <= 0xFF for c in base):
        replacements.note(character, base, f"{where}: {unicodedata.name(character, '?').lower()}"
                          " without its marks")
        return base
    target = f"[U+{ord(character):04X}]"
    replacements.note(character, target,
                      f"{where}: {unicodedata.name(character, 'unnamed').lower()}")
    return target


def text_to_latin1(text, replacements):
    """Ordinary text in Latin-1: Egyptological letters (in quoted transliterations) become their
    MdC letters, the characters of TEXT_EQUIVALENTS their equivalents, other letters lose their
    marks; nothing is dropped. Runs of blanks become one."""
    out = []
    i = 0
    while i < len(text):
        piece = None
        for length in range(min(LONGEST_LETTER, len(text) - i), 0, -1):
            candidate = text[i:i + length]
            if candidate in TRANSLITERATION and any(ord(c) > 0xFF for c in candidate):
                piece = candidate
                break
        if piece:
            target, what = TRANSLITERATION[piece]
            replacements.note(piece, target, "meaning: " + what)
            out.append(target)
            i += len(piece)
        else:
            out.append(latin1_character(text[i], replacements, "meaning"))
            i += 1
    return re.sub(r" {2,}", " ", "".join(out)).strip()


# ---------------------------------------------------------------------------------------------
# Reading the corpus.

class Token:
    __slots__ = ("lemma", "features", "transliteration", "clean", "signs", "translation")

    def __init__(self, lemma, features, transliteration, clean):
        self.lemma = lemma
        self.features = features
        self.transliteration = transliteration
        self.clean = clean
        self.signs = None  # a tuple of code points, or None when the spelling does not count
        self.translation = ""


def local(tag):
    return tag.rsplit("}", 1)[-1]


def element_words(path, problems):
    """The <w> elements of a TEI file; a file whose XML is broken is read word by word."""
    try:
        root = ElementTree.parse(path).getroot()
        return list(root.iter(TEI + "w"))
    except ElementTree.ParseError as error:
        problems.append(f"{path}: {error}; read word by word")
    except OSError as error:
        problems.append(f"{path}: {error.strerror}")
        return []
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    body = text[text.find("<text"):]
    words = []
    for match in re.finditer(r"<w\b[^>]*>.*?</w>|<w\b[^>]*/>", body, re.S):
        snippet = match.group(0)
        try:
            words.append(ElementTree.fromstring(snippet))
        except ElementTree.ParseError:
            # Markup that crosses itself: keep the word's attributes and its text, marked.
            head = re.match(r"<w\b[^>]*>", snippet).group(0)
            inner = re.sub(r"<[^>]*>", "", snippet[len(head):-len("</w>")])
            element = ElementTree.fromstring(head + "</w>")
            element.text = inner
            element.set("broken", "yes")
            words.append(element)
    return words


def word_id(element):
    return element.get(XML_ID) or element.get("xml:id") or ""


def corresp_id(element):
    value = element.get("corresp", "")
    return value[4:] if value.startswith("src:") else value


def read_transliteration(element):
    """The word's text without its features, and whether it carries no editorial markup."""
    parts = [element.text or ""]
    clean = element.get("broken") is None
    for child in element:
        if local(child.tag) == "fs":
            parts.append(child.tail or "")
            continue
        clean = False
        parts.append("".join(child.itertext()))
        parts.append(child.tail or "")
    return "".join(parts).strip(), clean


def read_signs(element):
    """The hieroglyphs of a word when they are given in full: plain text of signs with no
    markup (<unclear>, <note>, <gap>) around or inside them; else None."""
    if len(element) > 0 or element.get("broken") is not None:
        return None
    text = (element.text or "").strip()
    if not text:
        return None
    return tuple(ord(c) for c in text)


def read_text(base, problems):
    """The tokens of one text (base is the path without .xml)."""
    tokens = {}
    order = []
    for element in element_words(base + ".xml", problems):
        reference = element.get("lemmaRef", "")
        lemma = reference[len("tla:tla"):] if reference.startswith("tla:tla") else ""
        features_element = next((c for c in element if local(c.tag) == "fs"), None)
        features = (features_element.get("feats", "") if features_element is not None
                    else "").split()
        transliteration, clean = read_transliteration(element)
        token = Token(lemma, features, transliteration, clean)
        identifier = word_id(element)
        tokens[identifier] = token
        order.append(token)
    if os.path.exists(base + "_hiero.xml"):
        for element in element_words(base + "_hiero.xml", problems):
            token = tokens.get(corresp_id(element))
            if token is not None:
                token.signs = read_signs(element)
    if os.path.exists(base + "_wt.xml"):
        for element in element_words(base + "_wt.xml", problems):
            token = tokens.get(corresp_id(element))
            if token is not None:
                token.translation = "".join(element.itertext()).strip()
    return order


def text_bases(corpus):
    files = os.path.join(corpus, "files") if os.path.isdir(os.path.join(corpus, "files")) \
        else corpus
    bases = []
    for path in sorted(glob.glob(os.path.join(files, "*.xml"))):
        name = os.path.basename(path)[:-len(".xml")]
        if re.fullmatch(r"[A-Z0-9]+", name):
            bases.append(os.path.join(files, name))
    return bases


# ---------------------------------------------------------------------------------------------
# Counting per lemma.

class Lemma:
    def __init__(self, identifier):
        self.identifier = identifier
        self.attestations = 0
        self.classes = collections.Counter()
        self.subclasses = collections.Counter()
        self.spelled_forms = collections.Counter()  # transliteration of a spelled attestation
        self.spellings_of_form = collections.defaultdict(collections.Counter)
        self.spellings = collections.Counter()
        self.senses = collections.Counter()  # a sense as written
        self.translated = 0


def counted(counter):
    """The counter's keys, most frequent first; ties: the shorter, then the smaller."""
    return sorted(counter, key=lambda key: (-counter[key], len(key), key))


def senses_of(translation):
    """The senses of a translation: its parts between ";" and "," outside brackets."""
    senses, depth, current = [], 0, []
    for character in translation:
        if character in "([{\u2329":
            depth += 1
        elif character in ")]}\u232a" and depth > 0:
            depth -= 1
        if character in ";," and depth == 0:
            senses.append("".join(current))
            current = []
        else:
            current.append(character)
    senses.append("".join(current))
    return [re.sub(r"\s+", " ", sense).strip() for sense in senses if sense.strip()]


def add_token(lemmas, token, signs_of_point, problems):
    lemma = lemmas.get(token.lemma)
    if lemma is None:
        lemma = lemmas[token.lemma] = Lemma(token.lemma)
    lemma.attestations += 1
    if token.features:
        lemma.classes[token.features[0]] += 1
        if len(token.features) > 1 and token.features[1] in SUBCLASSES:
            lemma.subclasses[token.features[1]] += 1
    if token.translation:
        lemma.translated += 1
        for sense in set(senses_of(token.translation)):
            lemma.senses[sense] += 1
    if token.signs is None or not token.clean or not token.transliteration:
        return
    codes = tuple(signs_of_point.get(point) for point in token.signs)
    if None in codes:
        for point, code in zip(token.signs, codes):
            if code is None:
                problems.append(f"U+{point:04X} in a spelling is no hieroglyph: the spelling "
                                "does not count")
        return
    if len(codes) > MAX_SIGNS:
        problems.append(f"a spelling of more than {MAX_SIGNS} signs does not count: a word "
                        f"holds at most {MAX_SIGNS}")
        return
    lemma.spelled_forms[token.transliteration] += 1
    lemma.spellings_of_form[token.transliteration][codes] += 1
    lemma.spellings[codes] += 1


def read_corpus(corpus, signs_of_point, problems):
    lemmas = {}
    bases = text_bases(corpus)
    if not bases:
        problems.append(f"{corpus}: no texts (ID.xml files) found")
    for base in bases:
        for token in read_text(base, problems):
            if token.lemma and token.lemma != NO_LEMMA:
                add_token(lemmas, token, signs_of_point, problems)
    return lemmas, len(bases)


# ---------------------------------------------------------------------------------------------
# The word of a lemma.

WORD_CLASSES = {
    "substantive": "noun",
    "verb": "verb",
    "adjective": "adjective",
    "adverb": "adverb",
    "preposition": "preposition",
    "pronoun": "pronoun",
    "particle": "particle",
    "numeral": "numeral",
    "interjection": "interjection",
    "entity_name": "name",
    "epitheton_title": "epithet or title",
    "root": "root",
}
SUBCLASSES = {
    "substantive_masc": "masculine",
    "substantive_fem": "feminine",
    "verb_2-lit": "2-lit.",
    "verb_3-lit": "3-lit.",
    "verb_4-lit": "4-lit.",
    "verb_5-lit": "5-lit.",
    "verb_6-lit": "6-lit.",
    "verb_2-gem": "2ae gem.",
    "verb_3-gem": "3ae gem.",
    "verb_3-inf": "3ae inf.",
    "verb_4-inf": "4ae inf.",
    "verb_irr": "irregular",
    "verb_caus_2-lit": "caus. 2-lit.",
    "verb_caus_3-lit": "caus. 3-lit.",
    "verb_caus_4-lit": "caus. 4-lit.",
    "verb_caus_5-lit": "caus. 5-lit.",
    "verb_caus_2-gem": "caus. 2ae gem.",
    "verb_caus_3-gem": "caus. 3ae gem.",
    "verb_caus_3-inf": "caus. 3ae inf.",
    "verb_caus_4-inf": "caus. 4ae inf.",
    "nisbe_adjective_preposition": "nisbe of a preposition",
    "nisbe_adjective_substantive": "nisbe of a noun",
    "personal_pronoun": "personal",
    "demonstrative_pronoun": "demonstrative",
    "relative_pronoun": "relative",
    "interrogative_pronoun": "interrogative",
    "particle_enclitic": "enclitic",
    "particle_nonenclitic": "non-enclitic",
    "prepositional_adverb": "prepositional",
    "cardinal": "cardinal",
    "ordinal": "ordinal",
    "gods_name": "of a god",
    "person_name": "of a person",
    "kings_name": "of a king",
    "place_name": "of a place",
    "artifact_name": "of an object",
    "org_name": "of an institution",
    "animal_name": "of an animal",
    "title": "title",
    "epith_god": "of a god",
    "epith_king": "of a king",
}
# Not content words: the core deck leaves them out.
FUNCTION_CLASSES = {"pronoun", "particle", "numeral"}
NAMES_OF_INDIVIDUALS = {"person_name", "kings_name"}


def word_class(lemma):
    if not lemma.classes:
        return "", ""
    subclasses = counted(lemma.subclasses)
    return counted(lemma.classes)[0], subclasses[0] if subclasses else ""


def class_text(main, sub):
    name = WORD_CLASSES.get(main, "")
    if not name:
        return ""
    detail = SUBCLASSES.get(sub, "")
    if not detail:
        return name
    if main == "entity_name":
        return f"name {detail}"
    if main == "epitheton_title":
        return detail if sub == "title" else f"epithet {detail}"
    if main in ("pronoun", "particle", "numeral", "adverb"):
        return f"{detail} {name}"
    return f"{name}, {detail}"


def is_base_form(form):
    """A form without a suffix pronoun and not marked as plural or dual."""
    return "=" not in form.lstrip("=") and "\u2261" not in form and ".pl" not in form \
        and ".du" not in form and ",pl" not in form


def chosen_form(lemma):
    """The transliteration shown: the most frequent spelled form, preferring forms without a
    suffix pronoun or a plural or dual marker where the lemma has such forms."""
    forms = counted(lemma.spelled_forms)
    base = [form for form in forms if is_base_form(form)]
    return (base or forms)[0]


NUMBER_MARK = re.compile(r"[.,]?(pl|du)(?=$|[-=.,~])")
NUMBERS = {"pl": "plural", "du": "dual"}


def without_number_marks(form):
    """The corpus marks a plural or dual ending it does not spell out with "pl" or "du" after
    "." or ",": letters to a reader of MdC (p and l). The form without them, and the numbers
    they named, which the word class then says."""
    numbers = [NUMBERS[mark] for mark in NUMBER_MARK.findall(form)]
    return NUMBER_MARK.sub("", form), sorted(set(numbers), key=["plural", "dual"].index)


def chosen_spellings(lemma, form):
    """The spelling of the chosen form first, then the lemma's other spellings by frequency."""
    first = counted(lemma.spellings_of_form[form])[0]
    others = [spelling for spelling in counted(lemma.spellings) if spelling != first]
    return [first] + others[:SPELLINGS_KEPT - 1]


def sense_key(sense):
    # "GN/Re" is the translation "Re" marked as a god's name (PN person, KN king, ON place).
    bare = re.sub(r"^[A-Z]{2}/", "", sense)
    bare = re.sub(r"\([^)]*\)|\[[^\]]*\]", "", bare).strip(" .?").lower()
    return bare or sense.lower()


# The corpus translates a name by the kind of name and the bearer's sex: "PN/m" is a man's name.
NAME_KINDS = {"PN": "Personenname", "GN": "Gottesname", "KN": "Königsname", "ON": "Ortsname",
              "EP": "Epitheton"}
SEXES = {"m": "männlich", "f": "weiblich", "w": "weiblich", "?": "unbestimmt",
         "m+f": "männlich und weiblich", "m&f": "männlich und weiblich",
         "f&m": "männlich und weiblich"}


def spelled_out_name(sense):
    """"PN/m" as "Personenname, männlich", "ON/Sais" as "Sais (Ortsname)"; other senses as
    they stand."""
    match = re.fullmatch(r"([A-Z]{2})/+(.*)", sense)
    if not match or match.group(1) not in NAME_KINDS:
        return sense
    kind, rest = NAME_KINDS[match.group(1)], match.group(2).strip()
    if rest in SEXES:
        return f"{kind}, {SEXES[rest]}"
    return f"{rest} ({kind})" if rest else kind


def meaning_of(lemma, replacements, limit=110):
    """The most frequent senses of the lemma's translations: senses that differ only in a
    bracketed remark count together and show in their most frequent writing."""
    groups = collections.defaultdict(collections.Counter)
    for sense, count in lemma.senses.items():
        groups[sense_key(sense)][sense] += count
    totals = {key: sum(variants.values()) for key, variants in groups.items()}
    ranked = sorted(totals, key=lambda key: (-totals[key], len(key), key))
    chosen = []
    length = 0
    for key in ranked:
        if chosen and (totals[key] * 10 < totals[ranked[0]] or totals[key] < 2 or len(chosen) == 4):
            break
        text = spelled_out_name(counted(groups[key])[0])
        if chosen and length + len(text) + 2 > limit:
            break
        chosen.append(text)
        length += len(text) + 2
    return text_to_latin1("; ".join(chosen), replacements)


class Word:
    def __init__(self, lemma, transliteration, meaning, spellings, classes, counts, numbers):
        self.lemma = lemma
        self.numbers = numbers
        self.transliteration = transliteration
        self.meaning = meaning
        self.spellings = spellings  # [(codes, count)]
        self.main_class, self.sub_class = classes
        self.attestations = counts


def make_words(lemmas, replacements):
    words = []
    for lemma in lemmas.values():
        if not lemma.spellings:
            continue
        form = chosen_form(lemma)
        if not re.search(r"\w", form.replace("_", "")):
            continue  # a lacuna, not a word: "___" stands for a word lost from the text
        spellings = [(spelling, lemma.spellings[spelling])
                     for spelling in chosen_spellings(lemma, form)]
        meaning = meaning_of(lemma, replacements)
        shown, numbers = without_number_marks(form)
        words.append(Word(lemma.identifier, transliteration_to_mdc(shown, replacements),
                          meaning or "(no translation in the corpus)", spellings,
                          word_class(lemma), lemma.attestations, numbers))
    return words


# The Egyptological order of the program's letters; the weak letters sort as i and w.
ORDER = "AiyjawbpfmnrhHxXzsSqokgtTdD"
SORTS_AS = {"\u00ef": "i", "\u00fc": "w"}


def transliteration_key(word):
    letters = [ORDER.index(SORTS_AS.get(c, c)) for c in word.transliteration
               if SORTS_AS.get(c, c) in ORDER]
    # Numbers, written with digits only, come after the words.
    return (not letters, letters, word.transliteration, -word.attestations, int(word.lemma))


def frequency_key(word):
    return (-word.attestations, int(word.lemma))


def is_core(word):
    return word.main_class in WORD_CLASSES and word.main_class not in FUNCTION_CLASSES \
        and word.sub_class not in NAMES_OF_INDIVIDUALS


# ---------------------------------------------------------------------------------------------
# Writing the tables.

def cell(text):
    # The table's cells are separated by "|", and a cell's blanks at both ends are trimmed.
    return text.replace("|", "/").strip()


def word_row(word):
    spellings = "; ".join(f"{'-'.join(codes)} {count}" for codes, count in word.spellings)
    classes = class_text(word.main_class, word.sub_class)
    if word.numbers:
        classes = ", ".join(filter(None, [classes, "in the " + " and ".join(word.numbers)]))
    return " | ".join([spellings, cell(word.transliteration), cell(word.meaning), cell(classes),
                       str(word.attestations), word.lemma])


TABLE_HEAD = """\
# {what}
# Made by tools/corpus_lexicon.py from the Egyptian text corpus "Corpus of Egyptian Texts for the
# AED" ({address}, commit {commit}), the data of the Thesaurus Linguae Aegyptiae project of
# January 2018, under the licence CC BY-SA 4.0; this table and the dictionary the build makes of
# it are under the same licence (LICENSES/CC-BY-SA-4.0.txt). Run the converter again rather than
# editing it by hand. The build turns it into Dictionaries/{dictionary}.
#
# spellings | transliteration | meaning (German) | word class | attestations | lemma
#
# spellings: the lemma's hieroglyphic spellings, the one of the transliteration shown first, then
#   the others by frequency, each as its Gardiner codes in the order of reading joined by "-" and
#   the number of times it is attested, separated by ";". The build groups the first spelling
#   that fits the display area into quadrats; the comment names the others.
# transliteration: the form most often spelled out, in the MdC letters of the program (see
#   docs/file-formats.md, "The lexicon").
# meaning: the most frequent senses of the corpus's German translations of the word.
# attestations: how often the lemma occurs in the corpus; lemma: its number in the Thesaurus
#   Linguae Aegyptiae ({lemma_address}<number>).

[header]
Dictionary Name | {name}
Author          | Thesaurus Linguae Aegyptiae (BBAW); converted by Glyphora
Modified        | {date}
e-mail          |
Line            | {source}
Line            | {contributors}
Line            | {licence}

[words]
"""

CONTRIBUTORS = (
    "Burkhard Backes, Susanne Beck, Anke Blöbaum, Angela Böhme, Marc Brose, Adelheid Burkhardt, "
    "Roberto A. Díaz Hernández, Peter Dils, Roland Enmarch, Frank Feder, Heinz Felber, "
    "Silke Grallert, Stefan Grunert, Ingelore Hafemann, Anne Herzberg, John M. Iskander, "
    "Ines Köhler, Maxim Kupreyev, Renata Landgrafova, Verena Lepper, Lutz Popko, "
    "Alexander Schütze, Simon Schweitzer, Stephan Seidlmayer, Gunnar Sperveslage, "
    "Susanne Töpfer, Doris Topmann, Anja Weber")


def table_text(what, name, dictionary, words, commit, date):
    source = (f"Source: Corpus of Egyptian Texts for the AED, {SOURCE_ADDRESS} (commit "
              f"{commit[:12]}), from the database of the project 'Strukturen und Transformationen "
              "des Wortschatzes der ägyptischen Sprache' (Thesaurus Linguae Aegyptiae), January "
              "2018; TEI encoding by Simon D. Schweitzer. Meanings are the corpus's German "
              "translations.")
    contributors = "Contributors to the source: " + CONTRIBUTORS + "."
    licence = ("Licence: CC BY-SA 4.0 (https://creativecommons.org/licenses/by-sa/4.0/). This "
               "dictionary is derived from the source (words selected and counted, letters "
               "converted, signs grouped) and is shared under the same licence.")
    head = TABLE_HEAD.format(what=what, address=SOURCE_ADDRESS, commit=commit, name=name,
                             dictionary=dictionary, date=date, source=source,
                             contributors=contributors, licence=licence,
                             lemma_address=LEMMA_ADDRESS)
    return head + "".join(word_row(word) + "\n" for word in words)


def write_text(path, text):
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as handle:
        handle.write(text)
    os.replace(temporary, path)


def source_commit(corpus, given):
    if given:
        return given
    try:
        return subprocess.run(["git", "-C", corpus, "rev-parse", "HEAD"], check=True,
                              capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def convert(corpus, unicode_data, out, commit, date, core_size=CORE_SIZE, log=print):
    signs_of_point = unicode_signs(unicode_data)
    problems = []
    lemmas, texts = read_corpus(corpus, signs_of_point, problems)
    replacements = Replacements()
    words = make_words(lemmas, replacements)
    lexicon = sorted(words, key=transliteration_key)
    core = sorted((word for word in words if is_core(word)), key=frequency_key)[:core_size]

    os.makedirs(out, exist_ok=True)
    write_text(os.path.join(out, "Lexicon.txt"), table_text(
        "The lexicon: one word for every lemma of the corpus with a hieroglyphic spelling, in "
        "transliteration order.", "Lexicon of Egyptian words from the TLA corpus",
        "Lexicon.gld", lexicon, commit, date))
    write_text(os.path.join(out, "LexiconCore.txt"), table_text(
        f"The core deck: the {len(core)} most frequent content words of the lexicon (no "
        "pronouns, particles, numerals or names of persons and kings), most frequent first.",
        f"The {len(core)} most frequent Egyptian words (TLA corpus)", "LexiconCore.gld", core,
        commit, date))
    listing = replacements.lines()
    write_text(os.path.join(out, "Replacements.txt"),
               "# Every character of the corpus that the lexicon writes otherwise: the letters of "
               "the\n# transliteration, and the characters outside Latin-1 or that a dictionary "
               "field cannot\n# hold; each with the equivalent in its place, how often, and "
               "what it is.\n"
               + "".join(line + "\n" for line in listing))
    for problem, count in collections.Counter(problems).items():
        log("note: " + problem + (f" ({count} times)" if count > 1 else ""))
    log(f"{texts} texts, {sum(l.attestations for l in lemmas.values())} attestations of "
        f"{len(lemmas)} lemmas; {len(lexicon)} words with a spelling; core deck {len(core)}")
    log("characters replaced:")
    for line in listing:
        log("  " + line)
    return lexicon, core, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--corpus", required=True, help="the corpus (its folder or files/)")
    parser.add_argument("--unicode-data", default="/usr/share/unicode/UnicodeData.txt")
    parser.add_argument("--out", required=True, help="where the tables go (data/lexicon)")
    parser.add_argument("--commit", help="the corpus's commit, when its folder is no git work tree")
    parser.add_argument("--date", required=True, help="the Modified date of the dictionaries")
    parser.add_argument("--core-size", type=int, default=CORE_SIZE)
    args = parser.parse_args()
    convert(args.corpus, args.unicode_data, args.out, source_commit(args.corpus, args.commit),
            args.date, args.core_size)


if __name__ == "__main__":
    main()
