#!/usr/bin/env python3
"""The corpus converter on a small corpus of three texts (tests/data/aed): a text with every kind
of word the converter must tell apart, one whose XML is broken, and one without hieroglyphs or
translations."""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(SOURCE, "tools"))
sys.dont_write_bytecode = True

import corpus_lexicon  # noqa: E402

CORPUS = os.path.join(SOURCE, "tests", "data", "aed")
UNICODE_DATA = os.environ.get("GLYPHORA_UNICODE_DATA", "/usr/share/unicode/UnicodeData.txt")
COLUMNS = ("spellings", "transliteration", "meaning", "word class", "attestations", "lemma")


def read_table(path):
    """The header texts and the word rows (by lemma, and in order) of a written table."""
    header, rows, section = [], [], None
    with open(path, encoding="utf-8") as handle:
        for line in handle:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                section = line
                continue
            cells = [cell.strip() for cell in line.split("|")]
            if section == "[header]":
                header.append(cells[1])
            else:
                rows.append(dict(zip(COLUMNS, cells)))
    return header, rows


class Converted(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.log = []
        corpus_lexicon.convert(CORPUS, UNICODE_DATA, cls.folder.name, "c0ffee", "1 January 2000",
                               core_size=3, log=cls.log.append)
        cls.header, cls.rows = read_table(os.path.join(cls.folder.name, "Lexicon.txt"))
        cls.core_header, cls.core = read_table(os.path.join(cls.folder.name, "LexiconCore.txt"))
        cls.by_lemma = {row["lemma"]: row for row in cls.rows}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_a_word_shows_the_spelling_of_its_form_first_then_the_others_by_frequency(self):
        # nfr=f is spelled most often, but the form without the suffix pronoun is shown, with
        # its own most frequent spelling first.
        row = self.by_lemma["100"]
        self.assertEqual(row["transliteration"], "nfr")
        self.assertEqual(row["spellings"], "F35-I9-D21 2; F35-I9-D21-I9 4; F35 1")
        self.assertEqual(row["meaning"], "gut; schön")
        self.assertEqual(row["word class"], "noun, masculine")

    def test_every_word_of_a_lemma_is_an_attestation_also_without_its_signs(self):
        # nfr: six words in the first text, one in the broken one, one without hieroglyphs.
        self.assertEqual(self.by_lemma["100"]["attestations"], "8")
        self.assertEqual(self.by_lemma["300"]["attestations"], "4")
        self.assertEqual(self.by_lemma["600"]["attestations"], "3")

    def test_only_signs_given_in_full_make_a_spelling(self):
        # Unclear signs (300), signs of a word with a restored part (600), a character that is
        # no sign (960) and more signs than a word holds (970) do not count; a lemma whose
        # attestations have a note instead of signs (400) or no signs (500) has no word.
        self.assertEqual(self.by_lemma["300"]["spellings"], "N35 1")
        self.assertEqual(self.by_lemma["600"]["spellings"], "D2-Z1 1")
        for lemma in ("400", "500", "960", "970"):
            self.assertNotIn(lemma, self.by_lemma)
        self.assertTrue(any("U+0041" in line for line in self.log), self.log)

    def test_words_without_a_lemma_are_left_out(self):
        self.assertNotIn("0", self.by_lemma)
        self.assertNotIn("", self.by_lemma)
        self.assertNotIn("nn", [row["transliteration"] for row in self.rows])

    def test_ties_go_to_the_shorter_spelling_then_the_smaller_code(self):
        self.assertEqual(self.by_lemma["200"]["spellings"], "X1 1; N35-X1 1")
        self.assertEqual(self.by_lemma["210"]["spellings"], "D21 1; G17 1")

    def test_transliterations_take_the_program_letters(self):
        cases = {
            "200": ("mr\u00ef", "verb, 3ae inf."),  # weak i
            "300": ("HA", "noun, masculine"),
            "700": ("=f", "personal pronoun"),
            "800": ("Hr=f", "name of a person"),  # a capital of a name, a suffix inside it
            "900": ("rmT", "noun, masculine, in the plural"),  # the plural mark
            "950": ("ir\u00ef", "verb, 3ae inf."),
            "980": ("aHa", "noun, masculine"),
        }
        for lemma, (letters, word_class) in cases.items():
            with self.subTest(lemma=lemma):
                self.assertEqual(self.by_lemma[lemma]["transliteration"], letters)
                self.assertEqual(self.by_lemma[lemma]["word class"], word_class)

    def test_names_are_translated_by_their_kind(self):
        self.assertEqual(self.by_lemma["810"]["meaning"], "Personenname, männlich")
        self.assertEqual(self.by_lemma["800"]["meaning"], "Herfu")  # more often than PN/Herfu
        self.assertEqual(corpus_lexicon.spelled_out_name("ON/Sais"), "Sais (Ortsname)")

    def test_characters_outside_latin1_are_replaced_and_listed_never_dropped(self):
        self.assertEqual(self.by_lemma["950"]["meaning"], "'machen' <tun> (für HkA)")
        self.assertEqual(self.by_lemma["980"]["meaning"], "Stele / Grabstein [U+2625]")
        with open(os.path.join(self.folder.name, "Replacements.txt"), encoding="utf-8") as f:
            listing = f.read()
        for listed in ("U+201E", "U+2329", "U+2625", "U+1E25", "U+0069 U+032F", "U+2261"):
            self.assertIn(listed, listing)
        for row in self.rows + self.core:
            for column in COLUMNS:
                row[column].encode("latin-1")
                self.assertNotIn('"', row[column])

    def test_a_broken_text_is_read_word_by_word(self):
        self.assertTrue(any("TEXTBROKEN.xml" in line and "word by word" in line
                            for line in self.log), self.log)

    def test_the_lexicon_is_in_transliteration_order(self):
        self.assertEqual([row["transliteration"] for row in self.rows],
                         ["ini", "ir\u00ef", "aHa", "=f", "m", "mr\u00ef", "nfr", "rmT", "HA",
                          "Hr", "Hr=f", "2"])

    def test_the_core_deck_is_the_most_frequent_content_words_most_frequent_first(self):
        # The pronoun (5 attestations) and the personal name (3) are no content words; of the
        # others nfr has 8, the back 4 and the preposition ḥr 3, the rest fewer.
        self.assertEqual([row["lemma"] for row in self.core], ["100", "300", "600"])
        self.assertIn("The 3 most frequent", self.core_header[0])

    def test_every_table_names_source_commit_contributors_and_licence(self):
        for header in (self.header, self.core_header):
            text = "\n".join(header)
            for needed in ("aed-tei", "c0ffee", "Thesaurus Linguae Aegyptiae", "Anke Blöbaum",
                           "CC BY-SA 4.0", "same licence", "1 January 2000"):
                self.assertIn(needed, text)

    def test_the_same_corpus_gives_the_same_tables(self):
        with tempfile.TemporaryDirectory() as again:
            corpus_lexicon.convert(CORPUS, UNICODE_DATA, again, "c0ffee", "1 January 2000",
                                   core_size=3, log=lambda line: None)
            for name in ("Lexicon.txt", "LexiconCore.txt", "Replacements.txt"):
                with open(os.path.join(again, name), "rb") as a, \
                        open(os.path.join(self.folder.name, name), "rb") as b:
                    self.assertEqual(a.read(), b.read(), name)


class Letters(unittest.TestCase):
    def test_each_corpus_letter_becomes_its_mdc_letter(self):
        replacements = corpus_lexicon.Replacements()
        cases = [("ꜣ", "A"), ("jmn", "imn"), ("Jmn", "imn"), ("ꜥnḫ", "anx"), ("ḥtp", "Htp"),
                 ("ẖr,j", "Xr,i"), ("H̱nm,w", "Xnm,w"), ("šmꜥ", "Sma"), ("qd", "qd"),
                 ("ḳd", "qd"), ("ṯꜣ", "TA"), ("ḏd", "Dd"), ("T", "t"), ("Stẖ", "stX"),
                 ("mri̯", "mr\u00ef"), ("ḫru̯", "xr\u00fc"), ("ꜥwı͗", "awi"), ("sḏm.n=f", "sDm.n=f"),
                 ("j:ḏd", "i:Dd"), ("j⁝nḏ", "i:nD"), ("rʾ", "r'"), ("1/64", "1/64"),
                 ("Kꜣ≡j", "kA=i"), ("\U00013379Ppy\U0001337a", "<ppy>")]
        for corpus, mdc in cases:
            with self.subTest(corpus=corpus):
                self.assertEqual(corpus_lexicon.transliteration_to_mdc(corpus, replacements), mdc)

    def test_plural_and_dual_marks_leave_the_form(self):
        cases = [("rmṯ.pl", "rmṯ", ["plural"]), ("ꜥ.du", "ꜥ", ["dual"]), ("nṯr", "nṯr", []),
                 ("s,tpl", "s,t", ["plural"]), ("ꜣḫ.w.pl-n-jgr,t", "ꜣḫ.w-n-jgr,t", ["plural"])]
        for form, shown, numbers in cases:
            with self.subTest(form=form):
                self.assertEqual(corpus_lexicon.without_number_marks(form), (shown, numbers))

    def test_senses_split_outside_brackets_only(self):
        self.assertEqual(corpus_lexicon.senses_of("Herr, Besitzer (von etw., jmd.); [Titel]"),
                         ["Herr", "Besitzer (von etw., jmd.)", "[Titel]"])


if __name__ == "__main__":
    unittest.main()
