// Sort Gardiner: reading order with the overlap factor, and the two texts written anew.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "search/SortGardiner.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DictionaryFixture.h"

namespace glyphora {
namespace {

FolderPictureSizeOf Widths(std::map<std::string, int> widths) {
    return [widths](bool, bool, const std::string& code) {
        const auto found = widths.find(code);
        return PictureSize{found == widths.end() ? 0 : found->second, 400};
    };
}

struct OrderCase {
    const char* name;
    const char* direction;
    const char* notation;
    const char* answer;
    const char* enriched;
    const char* gardiner;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class SortGardinerWordTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SortGardinerWordTest, PutsTheGlyphsIntoReadingOrder) {
    const OrderCase& c = GetParam();
    WordRecord w = {c.direction, "B", c.notation, "typed:grouping", "t", "m", "c"};
    ASSERT_TRUE(SortGardinerWord(w, OverlapFactor(c.answer),
                                 Widths({{"A1", 500}, {"A2", 500}, {"A3", 500}, {"N35", 600}})));
    EXPECT_EQ(w[EnrichedNotation], c.enriched) << c.name;
    EXPECT_EQ(w[GardinerNotation], c.gardiner) << c.name;
    EXPECT_EQ(w[Direction], c.direction);
    EXPECT_EQ(w[Meaning], "m");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortGardinerWordTest,
    ::testing::Values(
        OrderCase{"right to left side by side", "R", "A1(0,0) - A2(600,0) - A3(1200,0) ", "20",
                  "A3( 1200, 0) - A2( 600, 0) - A1( 0, 0) ", "A3 - A2 - A1 "},
        OrderCase{"left to right side by side", "L", "A3(1200,0) - A1(0,0) - A2(600,0) ", "20",
                  "A1( 0, 0) - A2( 600, 0) - A3( 1200, 0) ", "A1 - A2 - A3 "},
        OrderCase{"upper first, right to left", "R", "A1(0,400) - A2(0,0) ", "20",
                  "A2( 0, 0) - A1( 0, 400) ", "A2 - A1 "},
        OrderCase{"upper first, left to right", "L", "A1(0,400) - A2(0,0) ", "20",
                  "A2( 0, 0) - A1( 0, 400) ", "A2 - A1 "},
        // Stacked glyphs overlap only while Left < 4 x width with f = 0.8.
        OrderCase{"stacked far right no longer overlap", "L", "A1(2000,400) - A2(2000,0) ", "20",
                  "A1( 2000, 400) - A2( 2000, 0) ", "A1 - A2 "},
        OrderCase{"stacked just inside overlap", "L", "A1(1995,400) - A2(1995,0) ", "20",
                  "A2( 1995, 0) - A1( 1995, 400) ", "A2 - A1 "},
        // 0 gives f = 1: boxes that overlap by one twip count.
        OrderCase{"answer 0 touching boxes", "L", "A2(499,0) - A1(0,400) ", "0",
                  "A2( 499, 0) - A1( 0, 400) ", "A2 - A1 "},
        OrderCase{"answer 0 boxes side by side", "L", "A2(500,0) - A1(0,400) ", "0",
                  "A1( 0, 400) - A2( 500, 0) ", "A1 - A2 "},
        // Above 100 the factor is negative and only the Lefts decide.
        OrderCase{"answer above 100", "R", "A1(0,400) - A2(0,0) - A3(100,0) ", "150",
                  "A3( 100, 0) - A2( 0, 0) - A1( 0, 400) ", "A3 - A2 - A1 "},
        OrderCase{"a column then a glyph, right to left", "R", "N35(0,0) - A1(700,0) - A2(0,500) ",
                  "20", "A1( 700, 0) - N35( 0, 0) - A2( 0, 500) ", "A1 - N35 - A2 "},
        OrderCase{"single glyph", "L", "A1(0,0)", "20", "A1( 0, 0) ", "A1 "}),
    glyphora::testing::CaseNamesBy([](const OrderCase& c) { return std::string(c.name); }));

TEST(SortGardinerWord, AWordWithoutGlyphsOrWithAnUnreadableNotationIsLeftAlone) {
    for (const char* notation : {"", "A1(0,", "garbage"}) {
        WordRecord w = {"L", "B", notation, "A1:N35", "", "", ""};
        const WordRecord before = w;
        EXPECT_FALSE(SortGardinerWord(w, 0.8f, Widths({})));
        EXPECT_EQ(w, before);
    }
}

TEST(OverlapFactor, ReadsTheNumberTheAnswerBeginsWith) {
    EXPECT_FLOAT_EQ(OverlapFactor("20"), 0.8f);
    EXPECT_FLOAT_EQ(OverlapFactor(" 20 %"), 0.8f);
    EXPECT_FLOAT_EQ(OverlapFactor("12.5"), 0.875f);
    EXPECT_FLOAT_EQ(OverlapFactor("abc"), 1.0f);
    EXPECT_FLOAT_EQ(OverlapFactor("0"), 1.0f);
    EXPECT_FLOAT_EQ(OverlapFactor("150"), -0.5f);
    EXPECT_FLOAT_EQ(OverlapFactor("-50"), 1.5f);
    EXPECT_FLOAT_EQ(OverlapFactor("1e999"), 0.99f); // no exponent: the number is 1
}

TEST(SortGardinerWords, VisitsEveryRowAndChangesOnlyTheRowsThatMove) {
    Dictionary dictionary;
    testing::Fill(dictionary,
                  {{"R", "B", "A1(0,0) - A2(600,0) ", "A1-A2", "", "", ""},
                   {"L", "E", "", "Z1", "", "", ""},
                   {"L", "E", "A2(600,0) - A1(0,0) ", "A2 A1", "", "", ""}},
                  1);
    std::map<std::tuple<bool, bool, std::string>, int> asks;
    const FolderPictureSizeOf sizes = [&](bool basic, bool left, const std::string& code) {
        ++asks[{basic, left, code}];
        return PictureSize{500, 400};
    };
    int visited = 0;
    SortGardinerWords(dictionary, 0.8f, sizes, [&](int, int) { return ++visited, false; });
    EXPECT_EQ(visited, 3); // cannot be cancelled
    EXPECT_EQ(dictionary.Word(0)[GardinerNotation], "A2 - A1 ");
    EXPECT_EQ(dictionary.Word(1)[GardinerNotation], "Z1");
    EXPECT_EQ(dictionary.Word(2)[GardinerNotation], "A1 - A2 ");
    EXPECT_EQ(dictionary.Word(2)[Library], "E");
    EXPECT_EQ(dictionary.CurrentWord(), 1);
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.ChangesSinceFile().changed, 2);
    EXPECT_EQ(asks.size(), 4u);

    // Run again, nothing moves: the dictionary stays as the first run left it.
    ASSERT_TRUE(dictionary.CanUndo());
    dictionary.MarkSaved();
    SortGardinerWords(dictionary, 0.8f, sizes);
    EXPECT_FALSE(dictionary.DictionaryChanged());
}

} // namespace
} // namespace glyphora
