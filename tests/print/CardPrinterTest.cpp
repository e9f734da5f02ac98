// The card layout in twips on a recording surface: where a card's glyphs and texts go, that no
// text leaves its column or its page and none is lost, the columns and pages, the page numbers,
// and margins that leave no room for a card.
#include "print/CardPrinter.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "tests/print/RecordingSurface.h"

namespace glyphora {
namespace {

using testing::DrawCall;
using testing::Drawn;
using testing::Line;
using testing::NewPage;
using testing::Picture;
using testing::RecordingSurface;
using testing::Text;

// The recording surface's metrics: a line of both fonts is 288 high (the transliteration's 12
// points), its baseline 216 below its top; a page number line (10 points) is 240 high.
constexpr double kPitch = 288;
constexpr double kAscent = 216;
constexpr double kPageWidth = 11520;

PrintSettings AllFields() {
    PrintSettings s = FirstShownOptions();
    s.PrintGardiner = true;
    return s;
}

PrintSettings MeaningOnly(bool twoColumns) {
    PrintSettings s = FirstShownOptions();
    s.PrintGlyphs = s.PrintTransliteration = s.PrintComment = false;
    s.LineSpacing = 100;
    s.TwoColumns = twoColumns;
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

PrintedWord Meaning(std::string meaning, int glyphWidth = 0) {
    PrintedWord w;
    if (glyphWidth > 0)
        w.glyphs = {{0, 0, glyphWidth, 600, {}}};
    w.meaning = std::move(meaning);
    return w;
}

std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

// What the cards' texts are, without blanks, in the order they print.
std::string TextsOf(const std::vector<PrintedWord>& words, const PrintSettings& s) {
    std::string all;
    for (const PrintedWord& w : words)
        all += WithoutBlanks((s.PrintTransliteration ? w.transliteration : "") +
                             (s.PrintMeaning ? w.meaning : "") + (s.PrintComment ? w.comment : "") +
                             (s.PrintGardiner ? w.gardiner : ""));
    return all;
}

struct Printout {
    std::vector<DrawCall> log;
    std::vector<DrawCall> drawn;
};

Printout PrintAll(const std::vector<PrintedWord>& words, const PrintSettings& s,
                  double pageWidth = kPageWidth, double pageHeight = 15120) {
    Printout run;
    RecordingSurface surface(run.log, pageWidth, pageHeight);
    CardPrinter printer(surface);
    printer.PrintRange(0, int(words.size()) - 1, s,
                       [&](int row) { return words[std::size_t(row)]; });
    run.drawn = Drawn(run.log);
    return run;
}

// The first broken rule of the layout in a recorded print of `words`, or "" when there is none:
// every text and picture inside its column and above the foot band, lines of a column never
// overlapping and all starting at one x, one page number per page in the foot band, and every
// letter of the texts printed once, in order.
std::string LayoutProblem(const std::vector<DrawCall>& drawn, const std::vector<PrintedWord>& words,
                          const PrintSettings& s, double pageWidth, double pageHeight) {
    std::ostringstream problem;
    const double cardsEnd = pageHeight - kFootMargin;
    const double rule = RightColumnEdge(pageWidth, LeftMarginTwips(s)) - 30;
    const auto columnOf = [&](double x) { return s.TwoColumns && x > rule ? 1 : 0; };
    int page = 1;
    int numbers = 0;
    std::string printed;
    // Per page and column: the x where each line starts, by the line's top.
    std::map<std::pair<int, int>, std::map<double, double>> lineStarts;
    for (const DrawCall& call : drawn) {
        if (call.kind == DrawCall::Kind::NewPage) {
            if (numbers != page)
                problem << "page " << page << " has " << numbers << " numbers; ";
            ++page;
            continue;
        }
        if (call.kind == DrawCall::Kind::Text && call.y1 > cardsEnd) {
            ++numbers;
            if (call.text != std::to_string(page) || call.x1 < 0 ||
                call.x1 + 100.0 * double(call.text.size()) > pageWidth ||
                call.y1 - 180 < cardsEnd || call.y1 + 60 > pageHeight)
                problem << "page number " << call << " on page " << page << "; ";
            continue;
        }
        if (call.kind != DrawCall::Kind::Text && call.kind != DrawCall::Kind::Picture)
            continue;
        const bool text = call.kind == DrawCall::Kind::Text;
        const double left = call.x1;
        const double right = text ? call.x1 + 100.0 * double(call.text.size()) : call.x1 + call.x2;
        const double top = text ? call.y1 - kAscent : call.y1;
        const double bottom = text ? top + kPitch : call.y1 + call.y2;
        const int column = columnOf(left);
        const ColumnEdges edges = ColumnEdgesOf(s, column, pageWidth);
        if (left < edges.left - 0.01 || right > edges.right + 0.01 || top < s.TopMargin - 0.01 ||
            bottom > cardsEnd + 0.01)
            problem << call << " outside column " << column << " of page " << page << "; ";
        if (text) {
            printed += WithoutBlanks(call.text);
            auto& starts = lineStarts[{page, column}];
            const auto found = starts.find(top);
            starts[top] = found == starts.end() ? left : std::min(found->second, left);
        }
    }
    if (numbers != page)
        problem << "the last page has " << numbers << " numbers; ";
    for (const auto& [place, starts] : lineStarts) {
        std::set<double> xs;
        double previous = -1e9;
        for (const auto& [top, x] : starts) {
            xs.insert(x);
            if (top - previous < kPitch - 0.01)
                problem << "lines at " << previous << " and " << top << " overlap; ";
            previous = top;
        }
        if (xs.size() > 1)
            problem << "the lines of page " << place.first << " column " << place.second
                    << " start at " << xs.size() << " places; ";
    }
    if (printed != TextsOf(words, s))
        problem << "printed \"" << printed << "\" instead of \"" << TextsOf(words, s) << "\"";
    return problem.str();
}

// The print of one card on a new Print 1 document. The glyph group is 531 wide and 475 high:
// the text starts 300 past it, and its line (288 high) is centred on it.
struct CardCase {
    const char* name;
    friend void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }
    PrintSettings settings;
    std::vector<DrawCall> drawn;
};

class OneCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(OneCard, StandsInsideTheMarginsWithItsTextsOnOneBaseline) {
    const CardCase& c = GetParam();
    std::vector<DrawCall> log;
    RecordingSurface surface(log, kPageWidth, 15120);
    CardPrinter printer(surface);
    printer.PrintWord(ThreeGlyphWord(), c.settings);
    EXPECT_TRUE(Drawn(log).empty()) << "a card is drawn once its column is complete";
    printer.Finish();
    EXPECT_EQ(Drawn(log), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, OneCard,
    ::testing::Values(
        CardCase{"every field",
                 AllFields(),
                 {Picture(500, 500, 300, 300), Picture(806, 500, 225, 300),
                  Picture(500, 825, 300, 150), Text(1331, 500 + 93.5 + kAscent, "nfr", 12),
                  Text(1631, 500 + 93.5 + kAscent, "  good"),
                  Text(2231, 500 + 93.5 + kAscent, "  adj."),
                  Text(2831, 500 + 93.5 + kAscent, "  F35")}},
        CardCase{"without the glyphs the texts start at the margin",
                 [] {
                     PrintSettings s = AllFields();
                     s.PrintGlyphs = false;
                     s.LeftMargin = "720";
                     s.TopMargin = 1000;
                     return s;
                 }(),
                 {Text(720, 1000 + kAscent, "nfr", 12), Text(1020, 1000 + kAscent, "  good"),
                  Text(1620, 1000 + kAscent, "  adj."), Text(2220, 1000 + kAscent, "  F35")}},
        // At 100 % the glyphs print at their size on screen, twice as large as by default.
        CardCase{"glyphs at their size on screen",
                 [] {
                     PrintSettings s = AllFields();
                     s.GlyphSize = 100;
                     return s;
                 }(),
                 {Picture(500, 500, 600, 600), Picture(1112, 500, 450, 600),
                  Picture(500, 1150, 600, 300), Text(1862, 500 + 331 + kAscent, "nfr", 12),
                  Text(2162, 500 + 331 + kAscent, "  good"),
                  Text(2762, 500 + 331 + kAscent, "  adj."),
                  Text(3362, 500 + 331 + kAscent, "  F35")}},
        // Every option is off until the options window is first confirmed: nothing shows.
        CardCase{"before the options were confirmed", PrintSettings{}, {}}));

// The transliteration in its own font, the comment in italics, set apart from the meaning it
// would otherwise run into ("in, with, by, from  preposition").
TEST(OneCard, PrintsEachTextInItsFont) {
    const Printout run = PrintAll({ThreeGlyphWord()}, AllFields());
    std::vector<std::pair<std::string, std::string>> texts;
    std::string font;
    for (const DrawCall& call : run.log) {
        if (call.kind == DrawCall::Kind::Font)
            font = call.text + " " + std::to_string(call.points);
        else if (call.kind == DrawCall::Kind::Text)
            texts.emplace_back(call.text, font);
    }
    const std::string plain = std::string(kPlainFont) + " 10";
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, std::string>>{
                         {"nfr", std::string(kTransliterationFont) + " 12"},
                         {"  good", plain},
                         {"  adj.", std::string(kPlainFont) + " Italic 10"},
                         {"  F35", plain},
                         {"1", plain}}));
}

// Long meanings, as teachers write them, in one and two columns: nothing runs past the column
// line or the right margin, nothing is painted out, nothing is lost.
struct LongCase {
    const char* name;
    friend void PrintTo(const LongCase& c, std::ostream* os) { *os << c.name; }
    bool twoColumns;
    std::vector<PrintedWord> words;
};

std::vector<PrintedWord> Repeated(const std::vector<PrintedWord>& words, int times) {
    std::vector<PrintedWord> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), words.begin(), words.end());
    return out;
}

const std::vector<PrintedWord> kTeachersWords = {
    [] {
        PrintedWord w = ThreeGlyphWord();
        w.meaning = "definite article of the later language, used before nouns of either gender";
        return w;
    }(),
    [] {
        PrintedWord w = ThreeGlyphWord();
        w.transliteration = "xprw";
        w.meaning = "forms, the plural written by repeating the sign three times";
        w.comment = "(noun, plural)";
        return w;
    }(),
    Meaning("a-meaning-written-without-any-blank-that-no-line-can-hold-in-one-piece", 900),
    Meaning("short", 2400),
};

class LongMeanings : public ::testing::TestWithParam<LongCase> {};

TEST_P(LongMeanings, StayInsideTheirColumnAndLoseNoText) {
    const LongCase& c = GetParam();
    PrintSettings s = AllFields();
    s.TwoColumns = c.twoColumns;
    const Printout run = PrintAll(c.words, s);
    EXPECT_EQ(LayoutProblem(run.drawn, c.words, s, kPageWidth, 15120), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongMeanings,
    ::testing::Values(LongCase{"two columns", true, Repeated(kTeachersWords, 12)},
                      LongCase{"one column", false, Repeated(kTeachersWords, 12)},
                      LongCase{"one word", true, {kTeachersWords[1]}}));

// The text of every card of a column starts past the widest glyph group of that column; a group
// wider than half the column has its text below it instead.
TEST(Columns, StartEveryTextAtTheSameXPastTheWidestGlyphs) {
    PrintSettings s = MeaningOnly(false);
    s.PrintGlyphs = true;
    const Printout run =
        PrintAll({Meaning("narrow", 300), Meaning("wide", 1800), Meaning("none")}, s);
    std::vector<double> xs;
    for (const DrawCall& call : run.drawn)
        if (call.kind == DrawCall::Kind::Text && call.text != "1")
            xs.push_back(call.x1);
    // The widest group is 1800 / 2 = 900 wide.
    EXPECT_EQ(xs, (std::vector<double>{500 + 900 + kGlyphTextGap, 500 + 900 + kGlyphTextGap,
                                       500 + 900 + kGlyphTextGap}));

    // Half of the column of 10520 is 5260: a group of 6000 goes above its text.
    const Printout capped = PrintAll({Meaning("narrow", 300), Meaning("very wide", 12000)}, s);
    const auto drawn = capped.drawn;
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[1].x1, 500 + 5260 + kGlyphTextGap);
    EXPECT_EQ(drawn[3].x1, 500 + 5260 + kGlyphTextGap);
    EXPECT_GT(drawn[3].y1 - kAscent, drawn[2].y1 + drawn[2].y2) << "text over the glyphs";
}

// The meaning alone is 288 high and 140 apart: a page of 3000 with the top margin of 500 and
// the foot band of 500 holds five in a column.
TEST(Columns, FillInOrderWithTheRuleAndANumberUnderEveryPage) {
    std::vector<PrintedWord> words;
    for (int i = 0; i < 12; ++i)
        words.push_back(Meaning("m" + std::to_string(i)));
    const Printout run = PrintAll(words, MeaningOnly(true), kPageWidth, 3000);

    // X2 = 11520 / 2 + 500 / 2 = 6010: the rule at 5980, the right column from 6130.
    const auto card = [](int row, double x, int slot) {
        return Text(x, 500 + slot * (kPitch + 140) + kAscent, "m" + std::to_string(row));
    };
    // The number in the middle of the foot band, centred under the rule.
    const auto number = [](int page) {
        return Text(5980 - 50, 3000 - (500 + 240) / 2.0 + 180, std::to_string(page));
    };
    std::vector<DrawCall> expected;
    for (int i = 0; i < 5; ++i)
        expected.push_back(card(i, 500, i));
    expected.push_back(Line(5980, 0, 5980, 2500, kBlack));
    for (int i = 5; i < 10; ++i)
        expected.push_back(card(i, 6130, i - 5));
    expected.push_back(number(1));
    expected.push_back(NewPage());
    for (int i = 10; i < 12; ++i)
        expected.push_back(card(i, 500, i - 10));
    expected.push_back(number(2));
    EXPECT_EQ(run.drawn, expected);
}

TEST(Columns, OneColumnNumbersEveryPageInTheMiddle) {
    std::vector<PrintedWord> words;
    for (int i = 0; i < 6; ++i)
        words.push_back(Meaning("m" + std::to_string(i)));
    const Printout run = PrintAll(words, MeaningOnly(false), kPageWidth, 3000);
    std::vector<DrawCall> numbers;
    for (const DrawCall& call : run.drawn)
        if (call.kind == DrawCall::Kind::NewPage || call.y1 > 2500)
            numbers.push_back(call);
    EXPECT_EQ(numbers, (std::vector<DrawCall>{Text(5760 - 50, 2810, "1"), NewPage(),
                                              Text(5760 - 50, 2810, "2")}));
}

// A meaning longer than a whole column carries its lines on at the top of the next column and
// page; the card after it follows its last line.
TEST(Columns, CarryACardTallerThanAColumnOn) {
    std::string meaning;
    for (int i = 0; i < 300; ++i)
        meaning += "word" + std::to_string(i) + " ";
    const std::vector<PrintedWord> words = {Meaning("first"), Meaning(meaning, 900),
                                            Meaning("last")};
    PrintSettings s = MeaningOnly(true);
    s.PrintGlyphs = true;
    const Printout run = PrintAll(words, s, kPageWidth, 4000);
    EXPECT_EQ(LayoutProblem(run.drawn, words, s, kPageWidth, 4000), "");
    EXPECT_GE(std::count(run.drawn.begin(), run.drawn.end(), NewPage()), 2);
}

// A meaning of a fifth of a megabyte prints whole, over many pages.
TEST(Columns, CarryAVeryLongMeaningOverManyPages) {
    std::string meaning;
    for (int i = 0; meaning.size() < 200000; ++i)
        meaning += "w" + std::to_string(i) + (i % 7 == 0 ? "-a-long-compound-word " : " ");
    const std::vector<PrintedWord> words = {Meaning(meaning, 900), Meaning("after")};
    PrintSettings s = MeaningOnly(false);
    s.PrintGlyphs = true;
    const Printout run = PrintAll(words, s);
    EXPECT_EQ(LayoutProblem(run.drawn, words, s, kPageWidth, 15120), "");
    EXPECT_GT(std::count(run.drawn.begin(), run.drawn.end(), NewPage()), 20);
}

RC_GTEST_PROP(Columns, NeverLoseTextOrLeaveTheColumn, ()) {
    // Up to `words` words of 1 to 39 letters, each followed by a blank.
    const auto text = [](int words) {
        std::string joined;
        for (int n = *rc::gen::inRange(0, words + 1); n > 0; --n)
            joined += *rc::gen::container<std::string>(std::size_t(*rc::gen::inRange(1, 40)),
                                                       rc::gen::inRange('a', 'z')) +
                      " ";
        return joined;
    };
    const int count = *rc::gen::inRange(1, 40);
    std::vector<PrintedWord> words;
    for (int i = 0; i < count; ++i) {
        PrintedWord w;
        w.transliteration = text(3);
        w.meaning = text(60);
        w.comment = text(5);
        w.gardiner = text(2);
        const int glyphs = *rc::gen::inRange(0, 4);
        for (int g = 0; g < glyphs; ++g)
            w.glyphs.push_back({*rc::gen::inRange(0, 3000),
                                *rc::gen::inRange(0, 1200),
                                *rc::gen::inRange(15, 1500),
                                *rc::gen::inRange(15, 1500),
                                {}});
        words.push_back(w);
    }
    PrintSettings s = AllFields();
    s.TwoColumns = *rc::gen::arbitrary<bool>();
    s.PrintGlyphs = *rc::gen::arbitrary<bool>();
    s.LeftMargin = std::to_string(*rc::gen::inRange(0, 3000));
    s.TopMargin = short(*rc::gen::inRange(0, 4000));
    s.LineSpacing = float(*rc::gen::inRange(-100, 400));
    const double width = *rc::gen::inRange(6000, 17000);
    const double height = *rc::gen::inRange(5000, 20000);
    RC_PRE(!NoRoomForACard(s, width, height));

    const Printout run = PrintAll(words, s, width, height);
    RC_ASSERT(LayoutProblem(run.drawn, words, s, width, height) == "");
}

struct RoomCase {
    const char* name;
    friend void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }
    bool twoColumns;
    const char* leftMargin;
    short topMargin;
    std::optional<NoRoom::Margin> margin;
    std::string message;
};

class Room : public ::testing::TestWithParam<RoomCase> {};

// On a page of 11520 by 15120: the right column of two is 1440 wide with a left margin of
// 2800, one column with 5040; the cards need 720 above the foot band of 500.
TEST_P(Room, IsRefusedWhereNoCardFits) {
    const RoomCase& c = GetParam();
    PrintSettings s = FirstShownOptions();
    s.TwoColumns = c.twoColumns;
    s.LeftMargin = c.leftMargin;
    s.TopMargin = c.topMargin;
    const auto problem = NoRoomForACard(s, kPageWidth, 15120);
    ASSERT_EQ(problem.has_value(), c.margin.has_value());
    if (problem) {
        EXPECT_EQ(problem->margin, *c.margin);
        EXPECT_EQ(problem->message, c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Margins, Room,
    ::testing::Values(
        RoomCase{"the first margins", true, "500", 500, std::nullopt, ""},
        RoomCase{"no margins", true, "0", 0, std::nullopt, ""},
        RoomCase{"the widest left margin", true, "2800", 500, std::nullopt, ""},
        RoomCase{"a left margin past the right column", true, "2801", 500, NoRoom::Margin::Left,
                 "The left margin leaves no room for a card: on this paper it can be from 0 to "
                 "2800 twips."},
        RoomCase{"a left margin wider than the page", false, "30000", 500, NoRoom::Margin::Left,
                 "The left margin leaves no room for a card: on this paper it can be from 0 to "
                 "5040 twips."},
        RoomCase{"a left margin off the page", false, "-10", 500, NoRoom::Margin::Left,
                 "The left margin leaves no room for a card: on this paper it can be from 0 to "
                 "5040 twips."},
        RoomCase{"the lowest top margin", false, "500", 13900, std::nullopt, ""},
        RoomCase{"a top margin below the last card", false, "500", 13901, NoRoom::Margin::Top,
                 "The top margin leaves no room for a card: on this paper it can be from 0 to "
                 "13900 twips."},
        RoomCase{"a top margin above the page", true, "500", -1, NoRoom::Margin::Top,
                 "The top margin leaves no room for a card: on this paper it can be from 0 to "
                 "13900 twips."}));

TEST(Room, ATinyPaperHoldsNoCard) {
    const auto problem = NoRoomForACard(FirstShownOptions(), 2000, 1000);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, "This paper leaves no room for a card.");
}

TEST(ColumnEdges, ReachTheRuleAndTheRightMarginAsWideAsTheLeft) {
    PrintSettings s = FirstShownOptions();
    EXPECT_EQ(ColumnEdgesOf(s, 0, kPageWidth).left, 500);
    EXPECT_EQ(ColumnEdgesOf(s, 0, kPageWidth).right, 5980 - kColumnGutter);
    EXPECT_EQ(ColumnEdgesOf(s, 1, kPageWidth).left, 5980 + kColumnGutter);
    EXPECT_EQ(ColumnEdgesOf(s, 1, kPageWidth).right, kPageWidth - 500);
    s.TwoColumns = false;
    EXPECT_EQ(ColumnEdgesOf(s, 0, kPageWidth).right, kPageWidth - 500);
}

TEST(RightColumnEdge, RoundsHalvesToEven) {
    EXPECT_EQ(RightColumnEdge(11520, 500), 6010);
    EXPECT_EQ(RightColumnEdge(11521, 0), 5760);
    EXPECT_EQ(RightColumnEdge(11523, 0), 5762);
    EXPECT_EQ(RightColumnEdge(11520, 1e9), 32767);
}

} // namespace
} // namespace glyphora
