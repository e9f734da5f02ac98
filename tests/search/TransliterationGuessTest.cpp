// The transliteration guess from the phonetic table.
#include <gtest/gtest.h>

#include <vector>

#include "glyphs/EnrichedNotation.h"
#include "glyphs/TransliterationGuess.h"
#include "tests/support/CaseNames.h"

namespace glyphora {
namespace {

TransliterationTables Phonetic() {
    TransliterationTables tables;
    const std::vector<PhoneticRecord> rows = {
        {"N35", "n"},     {"I9", "f"},    {"D21", "r"},  {"O34", "s"}, {"S29", "s"},
        {"F35", "nfr"},   {"G17", "m"},   {"G17", "im"}, {"a1", "x"},  {"Z7", "w"},
        {"M17", "i"},     {"X1", "t"},    {"G39", "zA"}, {"N5", "ra"}, {"N5", "(hrw)"},
        {"G37", "(nDs)"}, {"O1", "(pr)"}, {"O1", "pr"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        tables.PhoneticTable[r] = rows[r];
    tables.PhoneticLast = static_cast<int>(rows.size()) - 1;
    tables.PhoneticTable[rows.size()] = {"A2", "never read"}; // beyond PhoneticLast
    return tables;
}

struct GuessCase {
    const char* name;
    const char* notation;
    const char* guess;
};

void PrintTo(const GuessCase& c, std::ostream* out) {
    *out << c.name;
}

class GuessTest : public ::testing::TestWithParam<GuessCase> {};

TEST_P(GuessTest, WritesEachSoundValueOnceInSlotOrder) {
    GlyphSlots slots;
    ASSERT_TRUE(ReadEnrichedNotation(GetParam().notation, slots));
    EXPECT_EQ(GuessTransliteration(slots, Phonetic()), GetParam().guess) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuessTest,
    ::testing::Values(
        GuessCase{"n f r", "N35(0,0) - I9(500,0) - D21(900,0) ", "nfr"},
        GuessCase{"same glyph twice", "N35(0,0) - N35(0,200) ", "n"},
        GuessCase{"same value from two glyphs", "O34(0,0) - S29(400,0) ", "s"},
        GuessCase{"value inside an earlier one", "F35(0,0) - N35(400,0) - D21(800,0) ", "nfr"},
        GuessCase{"first row of a code wins", "G17(0,0) ", "m"},
        GuessCase{"a later value may hold an earlier one", "M17(0,0) - G17(400,0) ", "im"},
        GuessCase{"codes compare with their case", "A1(0,0) ", ""},
        GuessCase{"determinatives add nothing", "A40(0,0) - N35(500,0) ", "n"},
        GuessCase{"rows beyond the last are not read", "A2(0,0) ", ""},
        GuessCase{"no glyph", "", ""},
        // Classifiers: a word in parentheses is never written, and a sign that is both a
        // sound and a classifier is read only where no spelled-out word comes before it.
        GuessCase{"a classifier's word is no sound", "G37(0,0) ", ""},
        GuessCase{"classifier after a spelled word", "G37(0,0) - N35(400,0) - G37(800,0) ", "n"},
        GuessCase{"sound and classifier read alone", "N5(0,0) ", "ra"},
        GuessCase{"classifier ending i-t-n", "M17(0,0) - X1(400,0) - N35(800,0) - N5(1200,0) ",
                  "itn"},
        GuessCase{"after a logogram it is read", "G39(0,0) - N5(400,0) ", "zAra"},
        GuessCase{"the stroke makes it a logogram", "X1(0,0) - N5(400,0) - Z1(800,0) ", "tra"},
        GuessCase{"the classifier row may come first", "O1(0,0) ", "pr"},
        GuessCase{"classifier at the start of a word", "N5(0,0) - X1(400,0) ", "rat"}),
    glyphora::testing::CaseNamesBy([](const GuessCase& c) { return std::string(c.name); }));

TEST(Guess, ReadsEverySlotEvenAfterAGap) {
    GlyphSlots slots;
    slots.slot[0].code = "N35";
    slots.slot[5].code = "D21";
    EXPECT_EQ(GuessTransliteration(slots, Phonetic()), "nr");
}

TEST(Guess, AnEmptyTableGuessesNothing) {
    GlyphSlots slots;
    slots.slot[0].code = "N35";
    EXPECT_EQ(GuessTransliteration(slots, TransliterationTables{}), "");
}

} // namespace
} // namespace glyphora
