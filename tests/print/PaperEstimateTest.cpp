// The paper a multi-word print announces: the pages its layout makes, counted before it is made,
// and the question that says so.
#include "print/PaperEstimate.h"

#include <gtest/gtest.h>

#include "print/PrintWords.h"
#include "tests/print/RecordingSurface.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::DrawCall;
using testing::RecordingSurface;

TEST(ConfirmPrint, AsksWithTheSheets) {
    struct Case {
        std::optional<int> sheets;
        const char* text;
    };
    for (const Case& c :
         {Case{5, "Are you sure you want to print?\n(this will require about 5 sheets of paper)"},
          Case{1, "Are you sure you want to print?\n(this will require about 1 sheet of paper)"},
          Case{std::nullopt,
               "Are you sure you want to print?\n(the paper needed cannot be counted)"}}) {
        testing::ScriptedPrompter prompt;
        prompt.QueueAnswer(Answer::Yes);
        EXPECT_TRUE(ConfirmPrint(prompt, c.sheets));
        ASSERT_EQ(prompt.records.size(), 1u);
        EXPECT_EQ(prompt.records[0].text, c.text);
        EXPECT_EQ(prompt.records[0].title, "Confirm Print");
        EXPECT_EQ(prompt.records[0].buttons, Buttons::YesNo);
        EXPECT_EQ(prompt.records[0].icon, Icon::Question);
    }
    testing::ScriptedPrompter prompt;
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(ConfirmPrint(prompt, 1));
}

struct CountCase {
    const char* name;
    int words;
    int meaningWords; ///< the meaning's length: long ones wrap onto further lines
    bool twoColumns;
    PrintLayout layout;
    float spacing;
    int glyphSize;
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class PageCount : public ::testing::TestWithParam<CountCase> {};

// The count is made on another surface with the same page and fonts, and draws nothing there.
TEST_P(PageCount, IsThePagesThePrintMakes) {
    const CountCase& c = GetParam();
    PrintSettings settings = FirstShownOptions();
    settings.TwoColumns = c.twoColumns;
    settings.Layout = c.layout;
    settings.LineSpacing = c.spacing;
    settings.GlyphSize = c.glyphSize;
    settings.PrintGardiner = true;
    QImage picture(20, 30, QImage::Format_Grayscale8);
    const WordSource wordAt = [&](int row) {
        PrintedWord word;
        word.glyphs = {{0, 0, 300, 450, picture}, {300, 0, 150, 450, picture}};
        word.transliteration = "nfr";
        for (int w = 0; w < c.meaningWords; ++w)
            word.meaning += (w ? " word" : "word") + std::to_string(row);
        word.comment = "a comment";
        word.gardiner = "A1-A2";
        return word;
    };
    std::vector<DrawCall> log;
    RecordingSurface surface(log, 11906, 16838);
    CardPrinter cards(surface);
    const int made = PrintWords(surface, cards, 0, c.words - 1, settings, wordAt);
    int newPages = 0;
    for (const DrawCall& call : log)
        newPages += call.kind == DrawCall::Kind::NewPage;
    EXPECT_EQ(made, newPages + 1);

    std::vector<DrawCall> measured;
    RecordingSurface measure(measured, 11906, 16838);
    EXPECT_EQ(CountPages(measure, 0, c.words - 1, settings, wordAt), made);
    for (const DrawCall& call : measured)
        EXPECT_EQ(call.kind, DrawCall::Kind::Font) << call;
}

INSTANTIATE_TEST_SUITE_P(
    , PageCount,
    ::testing::Values(
        CountCase{"OneWord", 1, 2, true, PrintLayout::Cards, 150, 50},
        CountCase{"HundredShortCardsInTwoColumns", 100, 2, true, PrintLayout::Cards, 150, 50},
        CountCase{"HundredShortCardsInOneColumn", 100, 2, false, PrintLayout::Cards, 150, 50},
        // Long meanings take several lines: a count by words per sheet is far from this.
        CountCase{"LongMeanings", 100, 40, true, PrintLayout::Cards, 150, 50},
        CountCase{"LargeGlyphs", 60, 2, true, PrintLayout::Cards, 100, 200},
        CountCase{"VocabularySheet", 150, 6, true, PrintLayout::Sheet, 150, 50},
        CountCase{"SheetOfLongMeanings", 40, 120, true, PrintLayout::Sheet, 100, 100}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace glyphora
