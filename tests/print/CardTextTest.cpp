// Breaking a card's texts into lines: at blanks, inside words too wide for a line, in two fonts,
// and carrying the rest of a text on from a line.
#include "print/CardText.h"

#include <gtest/gtest.h>

namespace glyphora {
namespace {

// Plain letters are 100 twips wide, transliteration letters 150.
double Measure(CardFont font, const std::string& text) {
    return double(text.size()) * (font == CardFont::Plain ? 100 : 150);
}

std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& line : lines) {
        std::string text;
        for (const LinePiece& piece : line.pieces)
            text += (text.empty() ? "" : "|") + piece.text;
        out.push_back(text);
    }
    return out;
}

TextRun Plain(std::string text) {
    return {CardFont::Plain, std::move(text)};
}

struct WrapCase {
    const char* name;
    friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
    std::vector<TextRun> runs;
    double width;
    std::vector<std::string> lines; ///< pieces of a line joined by "|"
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksWhereTheLineIsFull) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(LineTexts(WrapText(c.runs, c.width, Measure)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wrap,
    ::testing::Values(
        WrapCase{"a text that fits stays on one line", {Plain("good  adj.")}, 1000, {"good  adj."}},
        WrapCase{"a line fills exactly to its width", {Plain("abcd efgh")}, 900, {"abcd efgh"}},
        WrapCase{"blanks at a break are dropped",
                 {Plain("article of the later languages")},
                 1000,
                 {"article of", "the later", "languages"}},
        WrapCase{"a word wider than a line is cut where the line is full",
                 {Plain("ab abcdefghijkl")},
                 500,
                 {"ab", "abcde", "fghij", "kl"}},
        WrapCase{"a line too narrow for one letter still takes one",
                 {Plain("abc")},
                 50,
                 {"a", "b", "c"}},
        WrapCase{"blanks at the start of a text are dropped", {Plain("   nfr")}, 1000, {"nfr"}},
        WrapCase{"blanks alone give no line", {Plain("  "), Plain(" ")}, 1000, {}},
        // Each text brings its own two blanks; pieces of one font merge on a line.
        WrapCase{"two fonts on one line",
                 {{CardFont::Transliteration, "  nfr"}, Plain("  good"), Plain("  adj.")},
                 2000,
                 {"nfr|  good  adj."}},
        WrapCase{"the second font goes to the next line when it does not fit",
                 {{CardFont::Transliteration, "  nfr"}, Plain("  good")},
                 700,
                 {"nfr", "good"}}));

TEST(Wrap, PlacesEachPieceAfterThePieceBefore) {
    const auto lines =
        WrapText({{CardFont::Transliteration, "nfr"}, Plain("  good")}, 2000, Measure);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pieces, (std::vector<LinePiece>{{CardFont::Transliteration, "nfr", 0},
                                                       {CardFont::Plain, "  good", 450}}));
}

TEST(Wrap, KeepsEveryLetterOfAVeryLongWordInOrder) {
    const std::string word(20000, 'x');
    const auto lines = WrapText({Plain(word)}, 5000, Measure);
    std::string joined;
    for (const TextLine& line : lines) {
        ASSERT_EQ(line.pieces.size(), 1u);
        EXPECT_LE(Measure(CardFont::Plain, line.pieces[0].text), 5000);
        joined += line.pieces[0].text;
    }
    EXPECT_EQ(joined, word);
    EXPECT_EQ(lines.size(), 400u);
}

TEST(Wrap, StopsAtTheLinesAskedFor) {
    const std::vector<TextRun> runs = {Plain("article of the later languages")};
    auto all = WrapText(runs, 1000, Measure);
    ASSERT_EQ(all.size(), 3u);
    all.resize(2);
    EXPECT_EQ(LineTexts(WrapText(runs, 1000, Measure, 2)), LineTexts(all));
    EXPECT_EQ(LineTexts(WrapText({Plain("abcdefghij")}, 300, Measure, 2)),
              (std::vector<std::string>{"abc", "def"}));
}

TEST(RunsFrom, CarriesTheTextOnFromAnyLine) {
    const std::vector<TextRun> runs = {{CardFont::Transliteration, "  nfr"},
                                       Plain("  article of the later languages"),
                                       Plain("  adj.")};
    const auto lines = WrapText(runs, 1000, Measure);
    ASSERT_EQ(LineTexts(lines),
              (std::vector<std::string>{"nfr", "article of", "the later", "languages", "adj."}));
    // The rest, wrapped again at another width, is what those lines held.
    EXPECT_EQ(LineTexts(WrapText(RunsFrom(runs, lines[1]), 2000, Measure)),
              (std::vector<std::string>{"article of the later", "languages  adj."}));
    EXPECT_EQ(LineTexts(WrapText(RunsFrom(runs, lines[4]), 2000, Measure)),
              (std::vector<std::string>{"adj."}));
}

} // namespace
} // namespace glyphora
