// Get: tokens of a typed notation, codes versus sound values, the messages, the row arrangement.
#include "glyphs/NotationToGlyphs.h"

#include <gtest/gtest.h>

#include "glyphs/GlyphListFile.h"
#include "glyphs/TransliterationFiles.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

TEST(IsGardinerCode, BeginsWithALetterAndHoldsADigit) {
    for (const char* code :
         {"A1", "a1", "Aa1", "G17", "A14a", "A14a1", "V11A", "Z99", "US1A6BEXTU"})
        EXPECT_TRUE(IsGardinerCode(code)) << code;
    for (const char* value : {"", "n", "1", "nTr", "12", "1A"})
        EXPECT_FALSE(IsGardinerCode(value)) << value;
}

struct Message {
    std::string title;
    std::string text;
    bool operator==(const Message&) const = default;
    friend void PrintTo(const Message& m, std::ostream* os) { *os << m.title << ": " << m.text; }
};

struct GetCase {
    const char* name;
    std::string text;
    std::vector<std::string> codes;
    std::vector<Message> messages;
    friend void PrintTo(const GetCase& c, std::ostream* os) { *os << c.name; }
};

std::string Repeat(const std::string& token, int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += token + " ";
    return text;
}

class NotationToGlyphsTest : public ::testing::TestWithParam<GetCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(LoadGlyphListText(library_, "G1\nN35\nI9\nD21\nA1\nA2\na14\nD21\nF35\nG17\nR8\n")
                      .status,
                  GlyphListLoad::Status::Ok);
        ASSERT_EQ(LoadPhoneticText(tables_, "G17,m\nN35,n\nW24,n\nD21,r\nI9,f\nF35,nfr\n"
                                            "R8,nTr\nX99,12\n\"\",e\n"),
                  TableLoad::Ok);
    }
    GlyphLibrary library_;
    TransliterationTables tables_;
};

TEST_P(NotationToGlyphsTest, FindsGlyphsAndReportsTheRest) {
    const GetCase& c = GetParam();
    testing::ScriptedPrompter prompt;
    const auto found = NotationToGlyphs(c.text, library_, tables_, prompt);
    ASSERT_TRUE(found);
    std::vector<std::string> codes;
    for (const FoundGlyph& glyph : *found) {
        codes.push_back(glyph.code);
        EXPECT_EQ(library_.GlyphList[glyph.position], glyph.code);
    }
    EXPECT_EQ(codes, c.codes);
    std::vector<Message> messages;
    for (const auto& r : prompt.records) {
        EXPECT_EQ(r.icon, r.title == "Notation" ? Icon::Information : Icon::Exclamation);
        EXPECT_EQ(r.buttons, Buttons::OK);
        messages.push_back({r.title, r.text});
    }
    EXPECT_EQ(messages, c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotationToGlyphsTest,
    ::testing::Values(
        GetCase{"Codes", "A1-G17", {"A1", "G17"}, {}},
        GetCase{"ShadingIsSaidOnce",
                "#b-A1#12-G17-#e",
                {"A1", "G17"},
                {{"Notation", "The notation was read, but the program draws no shading (#b ... #e, "
                              "#1 to #4)."}}},
        GetCase{"TwoSeparatorsAreOne", "A1--G17", {"A1", "G17"}, {}},
        GetCase{"SoundValueOfThreeLetters", "nfr", {"F35"}, {}},
        GetCase{"SingleLetters", "n-f-r", {"N35", "I9", "D21"}, {}},
        GetCase{"TokenEndingInALetter", "nTr", {"R8"}, {}},
        GetCase{"DigitsAreASoundValue", "12", {}, {{"Glyph Not Found", "X99 was not found"}}},
        GetCase{
            "UnknownSoundValue", "m xyz", {"G17"}, {{"Phonetic Not Found", "xyz was not found"}}},
        GetCase{"ExactCodeFirstThenAnyCase", "a14 A14 a1", {"a14", "a14", "A1"}, {}},
        GetCase{"UnknownCode", "Z9 A2", {"A2"}, {{"Glyph Not Found", "Z9 was not found"}}},
        GetCase{"RecordWithoutCodeFindsNoGlyph", "e", {}, {{"Glyph Not Found", " was not found"}}},
        GetCase{"TwentyOneGlyphsFit", Repeat("A1", 21), std::vector<std::string>(21, "A1"), {}},
        GetCase{"LeftOverTokensNamedOnce",
                Repeat("A1", 21) + "G17 zz - nfr",
                std::vector<std::string>(21, "A1"),
                {{"Too Many Glyphs",
                  "A word holds at most 21 glyphs. These were left out: G17 zz nfr"}}},
        GetCase{"FailuresDoNotTakeASlot",
                "zz " + Repeat("A1", 21) + "m",
                std::vector<std::string>(21, "A1"),
                {{"Phonetic Not Found", "zz was not found"},
                 {"Too Many Glyphs", "A word holds at most 21 glyphs. These were left out: m"}}},
        GetCase{"OnlyEmptyTokensLeftOver",
                Repeat("A1", 21) + "--",
                std::vector<std::string>(21, "A1"),
                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotationToGlyphsTest, AnUnreadableTextPlacesNothingAndSaysWhere) {
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"A1#G17", "The notation cannot be read from position 3 on: \"#G17\""},
             {"A1-G17,N35", "The notation cannot be read from position 7 on: \",N35\""},
             {"#", "The notation cannot be read from position 1 on: \"#\""},
             {"n-@-f-%", "The notation cannot be read from position 3 on: \"@\""}}) {
        testing::ScriptedPrompter prompt;
        EXPECT_FALSE(NotationToGlyphs(text, library_, tables_, prompt)) << text;
        ASSERT_EQ(prompt.records.size(), 1u) << text;
        EXPECT_EQ(prompt.records[0].title, "Notation Not Read");
        EXPECT_EQ(prompt.records[0].text, message);
    }
}

TEST_F(NotationToGlyphsTest, BlankTextDoesNothing) {
    testing::ScriptedPrompter prompt;
    EXPECT_FALSE(NotationToGlyphs("", library_, tables_, prompt));
    EXPECT_FALSE(NotationToGlyphs("    ", library_, tables_, prompt));
    EXPECT_TRUE(prompt.records.empty());
}

TEST_F(NotationToGlyphsTest, SoundValueTakesTheFirstMatchingRecord) {
    testing::ScriptedPrompter prompt;
    const auto found = NotationToGlyphs("n", library_, tables_, prompt);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (std::vector<FoundGlyph>{{"N35", 2}}));
}

TEST(PlaceFoundGlyphs, OverwritesFromSlotZeroAndKeepsTheRest) {
    GlyphSlots slots;
    for (int i = 0; i < 3; ++i)
        slots.slot[i] = {10 + i, 100 * i, 50, "Q" + std::to_string(i + 1)};
    EXPECT_EQ(PlaceFoundGlyphs({{"A1", 5}, {"G17", 10}}, slots), 2);
    EXPECT_EQ(slots.slot[0].code, "A1");
    EXPECT_EQ(slots.slot[0].position, 5);
    EXPECT_EQ(slots.slot[1].code, "G17");
    EXPECT_EQ(slots.slot[1].left, 100) << "Get's arrangement moves it, not the placing";
    EXPECT_EQ(slots.slot[2].code, "Q3");
    EXPECT_EQ(slots.slot[2].left, 200);
}

struct RowCase {
    const char* name;
    ComposeArea area;
    std::vector<PictureSize> boxes;
    int placed;
    std::vector<SlotPoint> points;
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class ArrangeInRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ArrangeInRowTest, CentresTheRow) {
    const RowCase& c = GetParam();
    EXPECT_EQ(ArrangeInRow(c.area, c.boxes, c.placed), c.points);
}

const ComposeArea kMinimumWidthArea{120, 3000, 6460, 2532};

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrangeInRowTest,
    ::testing::Values(
        RowCase{"TwoGlyphs",
                kMinimumWidthArea,
                {{600, 600}, {400, 300}},
                2,
                {{2850, 3966}, {3450, 4116}}},
        RowCase{"ThreeGlyphsCentredOnTheMiddleLine",
                kMinimumWidthArea,
                {{600, 600}, {300, 900}, {450, 150}},
                3,
                {{2675, 3966}, {3275, 3816}, {3575, 4191}}},
        RowCase{
            "NoGlyphMovesSlotZeroToTheCentre", kMinimumWidthArea, {{612, 612}}, 0, {{3350, 3960}}},
        RowCase{"HalvesGoToTheEvenTwip", {0, 0, 1001, 1001}, {{15, 15}}, 1, {{493, 492}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace glyphora
