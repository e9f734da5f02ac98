// Words as Unicode text: UTF-8, the hieroglyphs with their joiners, the letters, and hieroglyphs
// read back as a notation.
#include "glyphs/UnicodeText.h"

#include <gtest/gtest.h>

namespace glyphora {
namespace {

// A few signs of the block and the letter table as the program folder holds them.
const char* const kSigns =
    "\"N35\",\"13216\",\"EGYPTIAN HIEROGLYPH N035\",\"transliterated as n\"\r\n"
    "\"D21\",\"1308B\",\"EGYPTIAN HIEROGLYPH D021\",\"mouth\"\r\n"
    "\"X1\",\"133CF\",\"EGYPTIAN HIEROGLYPH X001\",\"\"\r\n"
    "\"Z1\",\"133E4\",\"EGYPTIAN HIEROGLYPH Z001\",\"\"\r\n"
    "\"Aa1\",\"1340D\",\"EGYPTIAN HIEROGLYPH AA001\",\"\"\r\n";
const char* const kLetters = "\"A\",\"ꜣ\"\r\n\"H\",\"ḥ\"\r\n\"i\",\"ỉ\"\r\n\"a\",\"ꜥ\"\r\n";

class UnicodeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(tables_.Read(kSigns, kLetters, error)) << error;
    }
    UnicodeTables tables_;
};

std::string Utf8(std::u32string_view points) {
    std::string text;
    for (const char32_t c : points)
        AppendUtf8(text, c);
    return text;
}

TEST(Utf8, EncodesAndDecodesEveryLength) {
    const std::u32string points = U"A\u00E9\uA723\U00013216\U0010FFFF";
    const std::string text = Utf8(points);
    EXPECT_EQ(text, "A\xC3\xA9\xEA\x9C\xA3\xF0\x93\x88\x96\xF4\x8F\xBF\xBF");
    EXPECT_EQ(DecodeUtf8(text), points);
}

TEST(Utf8, BrokenBytesBecomeReplacementCharacters) {
    struct Case {
        const char* bytes;
        std::u32string points;
    };
    for (const Case& c : {
             Case{"\x80", U"\uFFFD"},                               // a lone continuation byte
             Case{"\xC3", U"\uFFFD"},                               // cut off
             Case{"\xC3(", U"\uFFFD("},                             // not continued
             Case{"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong
             Case{"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},           // overlong in three
             Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
             Case{"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
             Case{"\xF0\x93\x88", U"\uFFFD\uFFFD\uFFFD"},           // a sign cut off
         })
        EXPECT_EQ(DecodeUtf8(c.bytes), c.points) << c.bytes;
}

TEST_F(UnicodeTextTest, HieroglyphsJoinRowsVerticallyAndSignsHorizontally) {
    std::string missing;
    std::string error;
    const auto quadrats = ParseGroupedNotation("X1*Z1:N35-D21-Aa1:D21", error);
    ASSERT_TRUE(quadrats);
    EXPECT_EQ(HieroglyphText(*quadrats, tables_, missing),
              Utf8(U"\U000133CF\U00013431\U000133E4\U00013430\U00013216\U0001308B\U0001340D"
                   U"\U00013430\U0001308B"));
    EXPECT_EQ(HieroglyphText({}, tables_, missing), "");
    // For fonts without the joiners: the signs of a group one after the other, groups apart.
    EXPECT_EQ(HieroglyphText(*quadrats, tables_, missing, GroupJoining::Blanks),
              Utf8(U"\U000133CF\U000133E4\U00013216 \U0001308B \U0001340D\U0001308B"));
}

TEST_F(UnicodeTextTest, SignWithoutCodePointIsNamed) {
    std::string missing;
    std::string error;
    EXPECT_FALSE(HieroglyphText(*ParseGroupedNotation("N35:A1a-D21", error), tables_, missing));
    EXPECT_EQ(missing, "A1a");
}

TEST_F(UnicodeTextTest, TransliterationTakesTheTableAndKeepsTheRest) {
    constexpr YodLetter hook = YodLetter::IWithHookAbove;
    EXPECT_EQ(UnicodeTransliteration("Htp di nsw", tables_, hook), "ḥtp dỉ nsw");
    EXPECT_EQ(UnicodeTransliteration("aA.f=i", tables_, hook), "ꜥꜣ.f=ỉ");
    // A byte beyond ASCII keeps its Latin-1 meaning.
    EXPECT_EQ(UnicodeTransliteration("\xE9", tables_, hook), "é");
    EXPECT_EQ(UnicodeTransliteration("", tables_, hook), "");
}

TEST_F(UnicodeTextTest, TheYodIsTheOneChosen) {
    struct Case {
        YodLetter yod;
        const char* text;
    };
    for (const Case& c :
         {Case{YodLetter::IWithHookAbove, "ỉt=ỉ"}, Case{YodLetter::GlottalI, "ꞽt=ꞽ"},
          Case{YodLetter::IWithRightHalfRing, "i\u0357t=i\u0357"}})
        EXPECT_EQ(UnicodeTransliteration("it=i", tables_, c.yod), c.text);
}

TEST(YodNames, NameEachYodAndNothingElse) {
    for (const YodLetter yod :
         {YodLetter::IWithHookAbove, YodLetter::GlottalI, YodLetter::IWithRightHalfRing})
        EXPECT_EQ(YodNamed(YodName(yod)), yod);
    EXPECT_EQ(YodNamed("GLOTTAL"), YodLetter::GlottalI);
    EXPECT_EQ(YodNamed("glottal "), std::nullopt);
    EXPECT_EQ(YodNamed(""), std::nullopt);
}

struct ReadingCase {
    const char* name;
    std::u32string text;
    std::u32string notation;
    std::vector<char32_t> unknown;
    friend void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }
};

class HieroglyphReadingTest : public UnicodeTextTest,
                              public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(HieroglyphReadingTest, SignsBecomeCodesAndJoinersGrouping) {
    const HieroglyphReading reading = NotationOfHieroglyphs(GetParam().text, tables_);
    EXPECT_EQ(Utf8(reading.notation), Utf8(GetParam().notation));
    EXPECT_EQ(reading.unknown, GetParam().unknown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HieroglyphReadingTest,
    ::testing::Values(
        ReadingCase{"SignsWithoutJoinersAreGroups", U"\U00013216\U0001308B", U"N35-D21", {}},
        ReadingCase{"VerticalJoiner", U"\U00013216\U00013430\U0001308B", U"N35:D21", {}},
        ReadingCase{"HorizontalJoinerBindsInsideTheRow",
                    U"\U000133CF\U00013431\U000133E4\U00013430\U00013216",
                    U"X1*Z1:N35",
                    {}},
        ReadingCase{"BlanksStay", U"\U00013216 \U0001308B", U"N35 D21", {}},
        ReadingCase{"TypedCodesAroundASignAreKeptApart",
                    U"A1\U00013216G17-\U0001308B",
                    U"A1-N35-G17-D21",
                    {}},
        ReadingCase{"InsertionAndOverlayAreLigatures",
                    U"\U00013216\U00013432\U0001308B\U00013436\U000133CF",
                    U"N35&D21&X1",
                    {}},
        // The MdC reader then says that it draws them otherwise.
        ReadingCase{"SegmentsMirroringDamageAndVariantsBecomeMdcMarks",
                    U"\U00013216\U00013430\U00013437\U0001308B\U00013440\U00013438\U00013455"
                    U"\uFE00\U000133CF",
                    U"N35:(D21\\)#1234\\-X1",
                    {}},
        ReadingCase{"EnclosuresBecomeACartouche",
                    U"\U0001343C\U00013216\U0001343D\U0001308B",
                    U"<-N35>-D21",
                    {}},
        ReadingCase{"UnknownSignsAreNamedAndLeftOut",
                    U"\U00013216\U00013441\U0001308B\U00013460",
                    U"N35-D21",
                    {0x13441, 0x13460}},
        ReadingCase{"OtherTextStays", U"n:r \u00E9", U"n:r \u00E9", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HoldsHieroglyphs, SignsAndControlsOfTheBlocks) {
    EXPECT_TRUE(HoldsHieroglyphs(U"x\U00013000"));
    EXPECT_TRUE(HoldsHieroglyphs(U"\U00013430"));
    EXPECT_TRUE(HoldsHieroglyphs(U"\U000143FF"));
    EXPECT_FALSE(HoldsHieroglyphs(U"N35:D21 \uA723\U00012FFF\U00014400"));
}

TEST(UnicodeTables, RefusesBrokenRecordsNamingThem) {
    struct Case {
        const char* signs;
        const char* letters;
        const char* error;
    };
    for (const Case& c : {
             Case{"\"A1\",\"13000\",\"NAME\"", "",
                  "UnicodeSigns.csv, record 1: the record is cut off"},
             Case{"\"A1\",\"13000\",\"N\",\"\"\n\"A2\",\"1300G\",\"N\",\"\"", "",
                  "UnicodeSigns.csv, record 2: \"1300G\" is not the code point of a hieroglyph"},
             Case{"\"A1\",\"41\",\"N\",\"\"", "",
                  "UnicodeSigns.csv, record 1: \"41\" is not the code point of a hieroglyph"},
             Case{"\"A1\",\"13000\",\"N\",\"\"\n\"A1\",\"13001\",\"N\",\"\"", "",
                  "UnicodeSigns.csv, record 2: A1 comes twice"},
             Case{"\"A1\",\"13000\",\"N\",\"\"\n\"A2\",\"13000\",\"N\",\"\"", "",
                  "UnicodeSigns.csv, record 2: A2 comes twice"},
             Case{"", "\"A\"", "UnicodeLetters.csv, record 1: the record is cut off"},
             Case{"", "\"A\",\"x\"\n\"Ab\",\"y\"",
                  "UnicodeLetters.csv, record 2: \"Ab\" is not one letter with its text"},
         }) {
        UnicodeTables tables;
        std::string error;
        EXPECT_FALSE(tables.Read(c.signs, c.letters, error)) << c.signs << c.letters;
        EXPECT_EQ(error, c.error);
    }
}

TEST(UnicodeTables, TakesTheDescriptionsOfItsSigns) {
    UnicodeTables tables;
    std::string error;
    ASSERT_TRUE(tables.Read(kSigns, kLetters, error,
                            "\"D21\",\"A mouth.\",\"Phonemogram\"\r\n"
                            "\"Q99\",\"No sign of ours.\",\"Logogram\"\r\n"))
        << error;
    EXPECT_EQ(tables.SignOfCode("D21")->description, "A mouth.");
    EXPECT_EQ(tables.SignOfCode("D21")->function, "Phonemogram");
    EXPECT_EQ(tables.SignOfCode("Aa1")->function, "");
    EXPECT_FALSE(tables.SignOfCode("Q99"));
    EXPECT_FALSE(tables.Read(kSigns, kLetters, error, "\"D21\",\"A mouth.\""));
    EXPECT_EQ(error, "SignDescriptions.csv, record 1: the record is cut off");
}

TEST(UnicodeTables, FindsSignsBothWays) {
    UnicodeTables tables;
    std::string error;
    ASSERT_TRUE(tables.Read(kSigns, kLetters, error)) << error;
    ASSERT_TRUE(tables.SignOfCode("D21"));
    EXPECT_EQ(tables.SignOfCode("D21")->point, 0x1308Bu);
    EXPECT_EQ(tables.SignOfCode("D21")->notes, "mouth");
    EXPECT_EQ(tables.SignOfPoint(0x1340D)->code, "Aa1");
    EXPECT_FALSE(tables.SignOfCode("d21"));
    EXPECT_FALSE(tables.SignOfPoint(0x13000));
    EXPECT_EQ(tables.Letter('A'), "ꜣ");
    EXPECT_EQ(tables.Letter('b'), "");
    EXPECT_EQ(CodePointName(0x1308B), "U+1308B");
    EXPECT_EQ(CodePointName(0xE9), "U+00E9");
}

} // namespace
} // namespace glyphora
