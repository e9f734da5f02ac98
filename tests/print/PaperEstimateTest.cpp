// The paper estimate of a multi-word print and the question that announces it.
#include "print/PaperEstimate.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

TEST(PaperEstimate, WordsPerSheetFollowTheLineSpacing) {
    EXPECT_EQ(WordsPerSheet(150), 62);
    EXPECT_EQ(WordsPerSheet(100), 73);
    // 54.4999961 with the logarithm in single precision: 54, not 55.
    EXPECT_EQ(WordsPerSheet(200), 54);
    // However wide the spacing, a sheet holds a word.
    EXPECT_EQ(WordsPerSheet(5000), 1);
}

struct SheetCase {
    int words;
    float spacing;
    bool twoColumns;
    int sheets;
    friend void PrintTo(const SheetCase& c, std::ostream* os) {
        *os << c.words << " words at " << c.spacing
            << (c.twoColumns ? " in two columns" : " in one");
    }
};

class Sheets : public ::testing::TestWithParam<SheetCase> {};

TEST_P(Sheets, PartSheetsCountAsSheets) {
    const SheetCase& c = GetParam();
    EXPECT_EQ(SheetsNeeded(c.words, c.spacing, c.twoColumns), c.sheets);
}

INSTANTIATE_TEST_SUITE_P(PaperEstimate, Sheets,
                         ::testing::Values(SheetCase{100, 150, true, 2},  // rows 0 to 99
                                           SheetCase{100, 150, false, 4}, // one column
                                           SheetCase{1, 150, true, 1},    // a single word
                                           SheetCase{62, 150, true, 1},   // exactly a sheet
                                           SheetCase{63, 150, true, 2},
                                           SheetCase{73, 100, false, 2}));

TEST(PaperEstimate, AsksWithTheSheetCount) {
    testing::ScriptedPrompter prompt;
    prompt.QueueAnswer(Answer::Yes);
    PrintSettings settings;
    settings.LineSpacing = 150;
    settings.TwoColumns = true;

    EXPECT_TRUE(ConfirmPrint(prompt, 100, settings));
    ASSERT_EQ(prompt.records.size(), 1u);
    EXPECT_EQ(prompt.records[0].text,
              "Are you sure you want to print?\n(this will require about 2 sheets of paper)");
    EXPECT_EQ(prompt.records[0].title, "Confirm Print");
    EXPECT_EQ(prompt.records[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompt.records[0].icon, Icon::Question);
}

TEST(PaperEstimate, NoMeansNoPrint) {
    testing::ScriptedPrompter prompt;
    prompt.QueueAnswer(Answer::No);
    PrintSettings settings;
    settings.LineSpacing = 150;
    EXPECT_FALSE(ConfirmPrint(prompt, 1, settings));
}

TEST(PaperEstimate, ASpacingOfZeroOrLessIsNotEstimated) {
    for (float spacing : {0.0f, -20.0f}) {
        testing::ScriptedPrompter prompt;
        prompt.QueueAnswer(Answer::Yes);
        PrintSettings settings;
        settings.LineSpacing = spacing;
        EXPECT_TRUE(ConfirmPrint(prompt, 100, settings));
        EXPECT_EQ(prompt.Messages(),
                  std::vector<std::string>{"Are you sure you want to print?\n(the paper needed "
                                           "cannot be estimated for a line spacing of 0 or less)"});
    }
}

} // namespace
} // namespace glyphora
