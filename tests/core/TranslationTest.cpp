// The logic's texts in the user's language: patterns translated before they are filled, and
// English as written when no translator is installed.
#include <gtest/gtest.h>

#include <string>

#include "core/Translation.h"

using namespace glyphora;

namespace {

struct FillCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> values;
    const char* filled;
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.name;
}

const FillCase kFillCases[] = {
    {"InOrder",
     "The dictionary '%1' cannot be opened: %2.",
     {"/a/Words.gld", "it is empty"},
     "The dictionary '/a/Words.gld' cannot be opened: it is empty."},
    {"ALanguageThatPutsThemTheOtherWayRound", "%2 – %1", {"first", "second"}, "second – first"},
    {"AValueIsNeverReadAsAPattern", "Opened %1 of %2", {"%2%1.gld", "3"}, "Opened %2%1.gld of 3"},
    {"AMarkWithoutItsValueStays", "%1 and %3", {"one"}, "one and %3"},
    {"PercentSignsOfTheText", "50% of %1, 100%", {"words"}, "50% of words, 100%"},
    {"NineValues",
     "%9%8%7%6%5%4%3%2%1",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
     "987654321"},
};

class Filling : public ::testing::TestWithParam<FillCase> {};

TEST_P(Filling, PutsEachValueWhereThePatternSays) {
    const FillCase& c = GetParam();
    std::vector<std::string_view> views(c.values.begin(), c.values.end());
    std::string filled;
    switch (views.size()) {
    case 1:
        filled = Filled(c.pattern, {views[0]});
        break;
    case 2:
        filled = Filled(c.pattern, {views[0], views[1]});
        break;
    default:
        filled = Filled(c.pattern, {views[0], views[1], views[2], views[3], views[4], views[5],
                                    views[6], views[7], views[8]});
    }
    EXPECT_EQ(filled, c.filled);
}

INSTANTIATE_TEST_SUITE_P(Translation, Filling, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Restores English when a test ends.
struct Translator : ::testing::Test {
    ~Translator() override { SetTextTranslator({}); }
};

TEST_F(Translator, EnglishStaysAsWrittenAndCountsAreFilled) {
    EXPECT_EQ(Translated("Messages", "Do you want to save before quitting?"),
              "Do you want to save before quitting?");
    EXPECT_EQ(Translated("Counts", "%n words", nullptr, 224), "224 words");
}

TEST_F(Translator, TheInstalledOneGetsTheContextTheTextAndTheCount) {
    std::vector<std::string> asked;
    SetTextTranslator(
        [&](const char* context, const char* text, const char* disambiguation, int count) {
            asked.push_back(std::string(context) + "|" + text + "|" +
                            (disambiguation ? disambiguation : "") + "|" + std::to_string(count));
            return std::string("\xDC") + "bersetzt"; // Latin-1, as the program's texts are
        });
    EXPECT_EQ(Translated("Messages", "Saved"), "\xDC"
                                               "bersetzt");
    Translated("Counts", "%n word(s)", "words of the dictionary", 1);
    EXPECT_EQ(asked, (std::vector<std::string>{"Messages|Saved||-1",
                                               "Counts|%n word(s)|words of the dictionary|1"}));
    // The pattern is translated before it is filled: the value is never translated.
    EXPECT_EQ(Filled(Translated("Messages", "Saved"), {"x"}), "\xDC"
                                                              "bersetzt");
}

} // namespace
