// The card layout in twips: one word, the column and page changes, the page numbers.
#include "print/CardPrinter.h"

#include <gtest/gtest.h>

#include "tests/print/RecordingSurface.h"

namespace glyphora {
namespace {

using testing::DrawCall;
using testing::Drawn;
using testing::Line;
using testing::NewPage;
using testing::Picture;
using testing::RecordingSurface;
using testing::Rectangle;
using testing::Text;

constexpr double kPageWidth = 11520;

PrintSettings AllFields() {
    PrintSettings s = FirstShownOptions();
    s.PrintGardiner = true;
    return s;
}

// Two glyphs side by side and a flat one below the first, as ShowWord arranges them.
PrintedWord ThreeGlyphWord() {
    PrintedWord w;
    w.glyphs = {{0, 0, 600, 600, {}}, {612, 0, 450, 600, {}}, {0, 650, 600, 300, {}}};
    w.transliteration = "nfr";
    w.meaning = "good";
    w.comment = "adj.";
    w.gardiner = "F35";
    return w;
}

struct CardCase {
    const char* name;
    friend void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }
    PrintSettings settings;
    int column;
    double startX, startY;
    std::vector<DrawCall> drawn;
    double endX, endY;
};

PrintSettings Without(PrintSettings s, bool PrintSettings::*field) {
    s.*field = false;
    return s;
}

class OneCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(OneCard, PlacesGlyphsAndTextsAndMovesDown) {
    const CardCase& c = GetParam();
    std::vector<DrawCall> log;
    RecordingSurface surface(log, kPageWidth, 15120);
    CardPrinter printer(surface);
    printer.SetPosition(c.startX, c.startY);

    printer.PrintWord(ThreeGlyphWord(), c.settings, c.column);

    EXPECT_EQ(Drawn(log), c.drawn);
    EXPECT_DOUBLE_EQ(printer.X(), c.endX);
    EXPECT_DOUBLE_EQ(printer.Y(), c.endY);
}

// Right edge 1062, bottom edge 950: the text starts 531 + 300 to the right of the position
// and 950 / 4 - 120 = 117.5 lower; a line of 240 and 1.4 x 150 = 210 follow.
INSTANTIATE_TEST_SUITE_P(
    Layout, OneCard,
    ::testing::Values(
        CardCase{"left column, every field",
                 AllFields(),
                 0,
                 500,
                 500,
                 {Picture(500, 500, 300, 300), Picture(806, 500, 225, 300),
                  Picture(500, 825, 300, 150), Text(1331, 617.5, "  nfr", 12),
                  Text(1831, 617.5, "  good"), Text(2431, 617.5, "  adj."),
                  Text(3031, 617.5, "  F35 ")},
                 500,
                 1067.5},
        // Glyphs start from 6200 in the right column, the text from wherever the position is.
        CardCase{"right column",
                 AllFields(),
                 1,
                 6510,
                 500,
                 {Picture(6200, 500, 300, 300), Picture(6506, 500, 225, 300),
                  Picture(6200, 825, 300, 150), Text(7341, 617.5, "  nfr", 12),
                  Text(7841, 617.5, "  good"), Text(8441, 617.5, "  adj."),
                  Text(9041, 617.5, "  F35 ")},
                 6200,
                 1067.5},
        CardCase{"without the glyphs the texts start the line",
                 Without(AllFields(), &PrintSettings::PrintGlyphs),
                 0,
                 500,
                 500,
                 {Text(500, 500, "  nfr", 12), Text(1000, 500, "  good"), Text(1600, 500, "  adj."),
                  Text(2200, 500, "  F35 ")},
                 500,
                 950},
        CardCase{"meaning only",
                 [] {
                     PrintSettings s = AllFields();
                     s.PrintGlyphs = s.PrintTransliteration = s.PrintComment = false;
                     s.PrintGardiner = false;
                     s.LineSpacing = 100;
                     return s;
                 }(),
                 0,
                 500,
                 500,
                 {Text(500, 500, "  good")},
                 500,
                 880},
        // Every option is off until the options window is first confirmed: an empty line.
        CardCase{"before the options were confirmed", PrintSettings{}, 0, 0, 0, {}, 0, 240}));

TEST(OneCard, UsesTheTransliterationFontThenThePlainFont) {
    std::vector<DrawCall> log;
    RecordingSurface surface(log, kPageWidth, 15120);
    CardPrinter printer(surface);
    printer.PrintWord(ThreeGlyphWord(), AllFields(), 0);

    std::vector<std::pair<std::string, int>> fonts;
    for (const auto& call : log)
        if (call.kind == DrawCall::Kind::Font)
            fonts.emplace_back(call.text, call.points);
    EXPECT_EQ(fonts, (std::vector<std::pair<std::string, int>>{{"Transliteration", 12},
                                                               {"MS Sans Serif", 10}}));
}

// Each card of the range tests is the meaning alone: one line of 240 and 1.4 x 100 = 140
// below it, 380 twips a word. The page is 3000 high, so a column is full once the position
// reaches 2500: after six words from the top margin of 500.
PrintSettings MeaningOnly(bool twoColumns) {
    PrintSettings s;
    s.PrintCancelled = false;
    s.PrintMeaning = true;
    s.LineSpacing = 100;
    s.TwoColumns = twoColumns;
    s.LeftMargin = "500";
    s.TopMargin = 500;
    return s;
}

PrintedWord Row(int row) {
    PrintedWord w;
    w.meaning = "m" + std::to_string(row);
    return w;
}

struct RangeRun {
    std::vector<DrawCall> drawn;
    int column = -1;
    std::vector<int> rows;
};

RangeRun PrintRows(int first, int last, const PrintSettings& settings) {
    RangeRun run;
    std::vector<DrawCall> log;
    RecordingSurface surface(log, kPageWidth, 3000);
    CardPrinter printer(surface);
    printer.PrintRange(
        first, last, settings,
        [&](int row) {
            run.rows.push_back(row);
            return Row(row);
        },
        run.column);
    run.drawn = Drawn(log);
    return run;
}

// Six words down a column from `top` at `x`, rows from `first`; the first word of a right
// column starts at `firstX`.
void AddColumn(std::vector<DrawCall>& calls, int first, int count, double firstX, double x) {
    for (int i = 0; i < count; ++i)
        calls.push_back(
            Text(i == 0 ? firstX : x, 500 + 380 * i, "  m" + std::to_string(first + i)));
}

// X2 = 11520 / 2 + 500 / 2 = 6010: the rule at 5980, the foot number " 1 " (2 characters
// with its leading space) at 6010 - 120 - 20, the closing number at 6010 - 80.
TEST(PrintRange, TwoColumnsClearTheGapDrawTheRuleAndNumberThePages) {
    const RangeRun run = PrintRows(0, 13, MeaningOnly(true));

    std::vector<DrawCall> expected;
    AddColumn(expected, 0, 6, 500, 500);
    expected.push_back(Rectangle(5980, 0, kPageWidth, 3000, kWhite));
    expected.push_back(Line(5980, 0, 5980, 2500, kBlack));
    expected.push_back(Text(5870, 2760, " 1 "));
    AddColumn(expected, 6, 6, 6510, 6200);
    expected.push_back(NewPage());
    AddColumn(expected, 12, 2, 500, 500);
    expected.push_back(Text(5930, 2500, " 2 "));
    EXPECT_EQ(run.drawn, expected);
    EXPECT_EQ(run.column, 0);
}

TEST(PrintRange, OneColumnNumbersEveryPageAtTheFootAndTheLastOneHigher) {
    const RangeRun run = PrintRows(0, 6, MeaningOnly(false));

    std::vector<DrawCall> expected;
    AddColumn(expected, 0, 6, 500, 500);
    expected.push_back(Text(5870, 2760, " 1 "));
    expected.push_back(NewPage());
    AddColumn(expected, 6, 1, 500, 500);
    expected.push_back(Text(5930, 2500, " 2 "));
    EXPECT_EQ(run.drawn, expected);
}

TEST(PrintRange, EndingInTheRightColumnAddsNoClosingNumber) {
    const RangeRun run = PrintRows(0, 7, MeaningOnly(true));

    ASSERT_FALSE(run.drawn.empty());
    EXPECT_EQ(run.drawn.back(), Text(6200, 880, "  m7"));
    EXPECT_EQ(run.column, 1);
}

TEST(PrintRange, ShowsEveryRowOfTheRangeInOrder) {
    const RangeRun run = PrintRows(3, 6, MeaningOnly(true));
    EXPECT_EQ(run.rows, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(run.drawn.back(), Text(5930, 2500, " 1 "));
}

TEST(PageNumber, FootPositionMakesRoomForEachDigit) {
    std::vector<DrawCall> log;
    RecordingSurface surface(log, kPageWidth, 3000);
    CardPrinter printer(surface);

    printer.PrintPageNumber(7, 6010, PageNumberPlace::Foot);
    printer.PrintPageNumber(12, 6010, PageNumberPlace::Foot);
    printer.PrintPageNumber(12, 6010, PageNumberPlace::Closing);

    EXPECT_EQ(Drawn(log), (std::vector<DrawCall>{Text(5870, 2760, " 7 "), Text(5810, 2760, " 12 "),
                                                 Text(5930, 2500, " 12 ")}));
    // The number ends its line.
    EXPECT_DOUBLE_EQ(printer.X(), 0);
    EXPECT_DOUBLE_EQ(printer.Y(), 2740);
}

TEST(RightColumnEdge, RoundsHalvesToEven) {
    EXPECT_EQ(RightColumnEdge(11520, 500), 6010);
    EXPECT_EQ(RightColumnEdge(11521, 0), 5760);
    EXPECT_EQ(RightColumnEdge(11523, 0), 5762);
    EXPECT_EQ(RightColumnEdge(11520, 1e9), 32767);
}

} // namespace
} // namespace glyphora
