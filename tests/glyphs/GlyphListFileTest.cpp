// Loading glyph lists: the category index, the stops at bad entries, the missing file.
#include "glyphs/GlyphListFile.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

const std::string kApp = GLYPHORA_TEST_DATA "/glyphs/app";

// The expected count and start of one category, short enough to write in tables.
struct Row {
    int count;
    int start;
};

// Every category range lies inside the list and the counts add up to the glyphs after "A1".
void ExpectConsistent(const GlyphLibrary& lib) {
    int total = 0;
    // Row 0 stays unused and row 1 is '@', the monoliterals. Row 1 has its range checked but is
    // left out of the total, which covers only the letters.
    for (int r = 1; r < kCategoryRows; ++r) {
        const CategoryRow& row = lib.CategoryIndex[r];
        EXPECT_GE(row.start, 1) << "row " << r;
        // An empty category may start one past the last glyph: with 9 glyphs, start 10 and count 0
        // give 9, which still passes.
        EXPECT_LE(row.start + row.count - 1, lib.GlyphCount) << "row " << r;
        if (r >= 2)
            total += row.count;
    }
    EXPECT_LE(total, lib.GlyphCount - lib.MonoliteralCount);
    EXPECT_EQ(lib.CategoryIndex[0].count, 0);
    // Positions count from 1, so entry 0 stays empty.
    EXPECT_EQ(lib.GlyphList[0], "");
    // Catches glyphs left over from a longer list loaded before. ASSERT leaves at the first one
    // instead of reporting thousands.
    for (int i = lib.GlyphCount + 1; i < kGlyphListSize; ++i)
        ASSERT_EQ(lib.GlyphList[i], "") << "position " << i << " beyond the list";
}

Row RowOf(const GlyphLibrary& lib, char letter) {
    const CategoryRow& row = lib.CategoryIndex[GlyphLibrary::CategoryRowOf(letter)];
    return {row.count, row.start};
}

TEST(LoadGlyphList, WorkedExample) {
    GlyphLibrary lib;
    testing::ScriptedPrompter prompt;
    const GlyphListLoad result = LoadGlyphList(lib, kApp, true, prompt);
    EXPECT_EQ(result.status, GlyphListLoad::Status::Ok);
    EXPECT_TRUE(prompt.records.empty());
    EXPECT_EQ(lib.GlyphCount, 9);
    EXPECT_EQ(lib.MonoliteralCount, 4);
    EXPECT_EQ(lib.GlyphList[5], "A1");
    EXPECT_EQ(lib.GlyphList[9], "D2");
    // The four monoliterals take positions 1 to 4, A1 and one more A follow at 5, B at 7 and D at
    // 8 and 9. C has no glyphs and takes the start of the next category, 8.
    const std::vector<std::pair<char, Row>> expected{
        {'@', {4, 1}}, {'A', {2, 5}}, {'B', {1, 7}}, {'C', {0, 8}}, {'D', {2, 8}}};
    for (const auto& [letter, row] : expected) {
        EXPECT_EQ(RowOf(lib, letter).count, row.count) << letter;
        EXPECT_EQ(RowOf(lib, letter).start, row.start) << letter;
    }
    // No glyph follows D, so all later letters start one past the end, at 9 + 1 = 10.
    for (char letter = 'E'; letter <= 'Z'; ++letter) {
        EXPECT_EQ(RowOf(lib, letter).count, 0) << letter;
        EXPECT_EQ(RowOf(lib, letter).start, 10) << letter;
    }
    ExpectConsistent(lib);
}

TEST(LoadGlyphList, SwitchingLibraryKeepsNothingOfTheOtherList) {
    GlyphLibrary lib;
    testing::ScriptedPrompter prompt;
    ASSERT_EQ(LoadGlyphList(lib, kApp, true, prompt).status, GlyphListLoad::Status::Ok);
    // Loads into the same library on purpose. Both lists hold 9 glyphs, so GlyphCount alone could
    // not show a leftover; the rows of D, E and Z can.
    ASSERT_EQ(LoadGlyphList(lib, kApp, false, prompt).status, GlyphListLoad::Status::Ok);
    // "G1","N35" / "A1" / "A2","A14a" / "Aa1" / "B1" / "E226" / "Z1"
    EXPECT_EQ(lib.GlyphCount, 9);
    EXPECT_EQ(lib.MonoliteralCount, 2);
    EXPECT_EQ(RowOf(lib, 'A').count, 4) << "Aa1 belongs to A";
    EXPECT_EQ(RowOf(lib, 'B').start, 7);
    EXPECT_EQ(RowOf(lib, 'D').count, 0);
    EXPECT_EQ(RowOf(lib, 'E').start, 8);
    EXPECT_EQ(RowOf(lib, 'Z').start, 9);
    ExpectConsistent(lib);

    ASSERT_EQ(LoadGlyphList(lib, kApp, true, prompt).status, GlyphListLoad::Status::Ok);
    // The other list had filled E and Z, so these rows must be emptied and not just skipped.
    EXPECT_EQ(RowOf(lib, 'E').count, 0);
    EXPECT_EQ(RowOf(lib, 'Z').count, 0);
    ExpectConsistent(lib);
}

TEST(LoadGlyphList, MissingFileStopsTheProgram) {
    GlyphLibrary lib;
    testing::ScriptedPrompter prompt;
    const std::string folder = GLYPHORA_TEST_DATA "/glyphs/nowhere";
    const GlyphListLoad result = LoadGlyphList(lib, folder, false, prompt);
    EXPECT_EQ(result.status, GlyphListLoad::Status::NotFound);
    // ASSERT, because the next lines index the first record.
    ASSERT_EQ(prompt.records.size(), 1u);
    EXPECT_EQ(prompt.records[0].text,
              "The file: '" + folder +
                  "/Lists/Extendedlist.csv' was not found. The program will stop");
    EXPECT_EQ(prompt.records[0].title, "Error");
    EXPECT_EQ(prompt.records[0].icon, Icon::Stop);
}

TEST(LoadGlyphList, BadEntryStopsWithAMessageNamingIt) {
    GlyphLibrary lib;
    testing::ScriptedPrompter prompt;
    const std::string folder = GLYPHORA_TEST_DATA "/glyphs/broken";
    const GlyphListLoad result = LoadGlyphList(lib, folder, true, prompt);
    EXPECT_EQ(result.status, GlyphListLoad::Status::StoppedAtBadEntry);
    ASSERT_EQ(prompt.records.size(), 1u);
    EXPECT_EQ(prompt.records[0].text, "The glyph list '" + folder +
                                          "/Lists/BasicList.csv' holds the entry '7D1' at "
                                          "position 4, which does not begin with a category "
                                          "letter. Only the glyphs before it are used.");
    EXPECT_EQ(prompt.records[0].icon, Icon::Exclamation);
    // The bad entry is at position 4, so the three before it stay usable. That is why the message
    // comes with an exclamation mark and not with the stop sign of a missing file.
    EXPECT_EQ(lib.GlyphCount, 3);
    EXPECT_EQ(RowOf(lib, 'B').count, 0) << "B1 after the bad entry is not read";
    ExpectConsistent(lib);
}

// One list text with the result expected of it; rows names just the categories worth checking in
// that case.
struct ListCase {
    const char* name;
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    GlyphListLoad::Status status;
    int glyphCount;
    int monoliteralCount;
    std::vector<std::pair<char, Row>> rows;
};

class GlyphListTextTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(GlyphListTextTest, CountsAndStarts) {
    const ListCase& c = GetParam();
    GlyphLibrary lib;
    // Every case starts from a library already in use, with three glyphs under Z, so old rows and
    // entries would show. EmptyList, for one, expects Z back at count 0 and start 1.
    ASSERT_EQ(LoadGlyphListText(lib, "X1\nA1\nZ1\nZ2\nZ3\n").status, GlyphListLoad::Status::Ok);
    const GlyphListLoad result = LoadGlyphListText(lib, c.text);
    EXPECT_EQ(result.status, c.status);
    // The text loader asks nobody: it hands its message back, and that is filled exactly when the
    // load stopped early.
    EXPECT_EQ(result.message.empty(), c.status == GlyphListLoad::Status::Ok);
    EXPECT_EQ(lib.GlyphCount, c.glyphCount);
    EXPECT_EQ(lib.MonoliteralCount, c.monoliteralCount);
    for (const auto& [letter, row] : c.rows) {
        EXPECT_EQ(RowOf(lib, letter).count, row.count) << letter;
        EXPECT_EQ(RowOf(lib, letter).start, row.start) << letter;
    }
    ExpectConsistent(lib);
}

// Makes n entries, A1 and then B2 to Bn. With A1 first there are no monoliterals, and B gets n - 1
// glyphs, so 6999 for 7000.
std::string ManyGlyphs(int n) {
    std::string text = "A1\n";
    for (int i = 2; i <= n; ++i)
        text += "B" + std::to_string(i) + "\n";
    return text;
}

using S = GlyphListLoad::Status;
// The last A1 ends the monoliterals: in G1, A1, M17, A1, A2 it is at position 4, so three come
// before it, the first A1 among them. Entries before it are not checked for a category letter, so
// an empty one counts there but stops the load after A1. Without any A1 there are no monoliterals.
// In HighByteAfterA1 the literal is split because the digit 1 would otherwise be read as part of
// the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphListTextTest,
    ::testing::Values(
        ListCase{"LowerCaseCountsUnderItsLetter",
                 "M17\nA1\ng17\nG18\n",
                 S::Ok,
                 4,
                 1,
                 {{'@', {1, 1}}, {'A', {1, 2}}, {'G', {2, 3}}}},
        ListCase{
            "LastA1Decides", "G1\nA1\nM17\nA1\nA2\n", S::Ok, 5, 3, {{'@', {3, 1}}, {'A', {2, 4}}}},
        ListCase{"NoA1MeansNoMonoliterals",
                 "B1\nC1\nC2\n",
                 S::Ok,
                 3,
                 0,
                 {{'@', {0, 1}}, {'A', {0, 1}}, {'B', {1, 1}}, {'C', {2, 2}}, {'D', {0, 4}}}},
        ListCase{"QuotedAndOnOneLine",
                 "\"G1\", \"M17\",A1, \"A2\"\r\n\r\n\"B1\"",
                 S::Ok,
                 5,
                 2,
                 {{'A', {2, 3}}, {'B', {1, 5}}}},
        ListCase{"QuestionMarkAndAtAreCategories", "G1\nA1\n?1\n@2\nB1\n", S::Ok, 5, 1, {}},
        ListCase{"EmptyList", "", S::Ok, 0, 0, {{'@', {0, 1}}, {'A', {0, 1}}, {'Z', {0, 1}}}},
        ListCase{"EmptyEntryAfterA1",
                 "G1\nA1\nA2,,B1\n",
                 S::StoppedAtBadEntry,
                 3,
                 1,
                 {{'A', {2, 2}}, {'B', {0, 4}}}},
        ListCase{"DigitAfterA1",
                 "G1\nA1\n1\nB1\n",
                 S::StoppedAtBadEntry,
                 2,
                 1,
                 {{'A', {1, 2}}, {'B', {0, 3}}}},
        ListCase{"BracketAfterA1", "A1\n[1\n", S::StoppedAtBadEntry, 1, 0, {{'A', {1, 1}}}},
        ListCase{"HighByteAfterA1",
                 "A1\n\xC9"
                 "1\n",
                 S::StoppedAtBadEntry,
                 1,
                 0,
                 {}},
        ListCase{"EmptyEntryBeforeA1IsAMonoliteral",
                 "G1,,A1\nA2\n",
                 S::Ok,
                 4,
                 2,
                 {{'@', {2, 1}}, {'A', {2, 3}}}},
        ListCase{"SevenThousandFit",
                 ManyGlyphs(7000),
                 S::Ok,
                 7000,
                 0,
                 {{'A', {1, 1}}, {'B', {6999, 2}}}},
        ListCase{"SevenThousandAndOneStop",
                 ManyGlyphs(7001),
                 S::StoppedAtBadEntry,
                 7000,
                 0,
                 {{'B', {6999, 2}}, {'C', {0, 7001}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadGlyphListText, TooManyEntriesNamesTheLimit) {
    GlyphLibrary lib;
    // The message names the limit of 7000, not the 9000 entries found.
    EXPECT_EQ(LoadGlyphListText(lib, ManyGlyphs(9000)).message,
              "The glyph list holds more than 7000 glyphs. Only the first 7000 are used.");
}

} // namespace
} // namespace glyphora
