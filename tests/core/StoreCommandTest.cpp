// The Store command: choosing the target row, flags, and refusing when there is no row.
#include "core/StoreCommand.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::ScriptedPrompter;

const ShownWord kShown{"A1(0,0) ", "A1", "sA", "man", "seated"};

struct StoreCase {
    const char* name;
    int wordCount;
    int currentWord;
    bool newWord, insert, extended, directionLeft, basic;
    bool row0Blank;
    int expectedRow;
    int expectedCount;
    std::string direction, library;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreTarget : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreTarget, StoresIntoTheRightRow) {
    const StoreCase& c = GetParam();
    DictionaryStore store;
    for (int row = 0; row <= std::max(c.wordCount, 0); ++row)
        store.Words[static_cast<std::size_t>(row)] = {"R", "B", "x", "X1", "", "", ""};
    if (c.row0Blank)
        store.Words[0] = WordRecord{};
    store.WordCount = c.wordCount;
    store.CurrentWord = c.currentWord;
    store.NewWordFlag = c.newWord;
    store.InsertFlag = c.insert;
    store.ExtendedChosen = c.extended;
    store.DirectionIsLeft = c.directionLeft;
    store.LibraryIsBasic = c.basic;
    store.EditWordFlag = store.DialogOK = true;
    ScriptedPrompter prompt;

    ASSERT_TRUE(StoreWord(store, kShown, prompt));
    EXPECT_TRUE(prompt.records.empty());
    EXPECT_EQ(store.WordCount, c.expectedCount);
    EXPECT_EQ(store.CurrentWord, c.expectedRow);
    EXPECT_EQ(store.Words[static_cast<std::size_t>(c.expectedRow)],
              (WordRecord{c.direction, c.library, "A1(0,0) ", "A1", "sA", "man", "seated"}));
    EXPECT_FALSE(store.NewWordFlag || store.EditWordFlag || store.InsertFlag || store.DialogOK ||
                 store.ExtendedChosen);
    EXPECT_TRUE(store.DictionaryChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreTarget,
    ::testing::Values(
        StoreCase{"NewIntoBlankRow0", 0, 0, true, false, false, true, true, true, 0, 0, "L", "B"},
        StoreCase{"NewAppends", 0, 0, true, false, false, false, false, false, 1, 1, "R", "E"},
        StoreCase{"NewAfterEmptyFile", -1, 0, true, false, false, true, true, false, 0, 0, "L",
                  "B"},
        // The row is opened after the current word when the word is stored.
        StoreCase{"NewIntoInsertedRow", 5, 3, true, true, false, true, true, false, 4, 6, "L", "B"},
        StoreCase{"InsertIntoBlankRow0", 0, 0, true, true, false, true, true, true, 0, 0, "L", "B"},
        // Text typed on the empty screen of a new dictionary becomes its first word.
        StoreCase{"TypedIntoBlankRow0", 0, 0, false, false, false, false, true, true, 0, 0, "R",
                  "B"},
        StoreCase{"TypedAfterEmptyFile", -1, -1, false, false, false, true, false, false, 0, 0, "L",
                  "E"},
        StoreCase{"ExistingKeepsDirection", 5, 2, false, false, false, true, true, false, 2, 5, "R",
                  "B"},
        StoreCase{"ExtendedChosen", 5, 2, false, false, true, true, true, false, 2, 5, "R", "E"},
        StoreCase{"AppendsTheLastRow", kLastRow - 1, 0, true, false, false, true, true, false,
                  kLastRow, kLastRow, "L", "B"}),
    [](const auto& info) { return std::string(info.param.name); });

// A word with a meaning but no Gardiner notation is a word: a new one goes after it.
TEST(StoreWord, AWordWithoutGardinerNotationIsNoPlaceholder) {
    DictionaryStore store;
    store.Words[0] = {"L", "B", "", "", "", "loaded meaning", ""};
    store.NewWordFlag = true;
    ScriptedPrompter prompt;
    ASSERT_TRUE(StoreWord(store, kShown, prompt));
    EXPECT_EQ(store.WordCount, 1);
    EXPECT_EQ(store.Words[0][Meaning], "loaded meaning");
    EXPECT_EQ(store.Words[1][Meaning], "man");
}

// Storing the blank screen of a dictionary without words makes no word of it.
TEST(StoreWord, TheBlankScreenOfAnEmptyDictionaryStoresNothing) {
    DictionaryStore store;
    store.EditWordFlag = store.ExtendedChosen = true;
    ScriptedPrompter prompt;
    ASSERT_TRUE(StoreWord(store, ShownWord{}, prompt));
    EXPECT_TRUE(store.IsEmpty());
    EXPECT_FALSE(store.EditWordFlag || store.ExtendedChosen || store.DictionaryChanged);
}

TEST(StoreWord, RefusesWithoutARowAndChangesNothing) {
    struct Refusal {
        int wordCount, currentWord;
        bool newWord, insert;
    };
    for (const Refusal& c : {Refusal{kLastRow, 0, true, false}, Refusal{3, -1, false, false},
                             Refusal{3, kTableRows, false, false}, Refusal{3, -5, true, true}}) {
        DictionaryStore store;
        store.WordCount = c.wordCount;
        store.CurrentWord = c.currentWord;
        store.NewWordFlag = c.newWord;
        store.InsertFlag = c.insert;
        store.Words[0][GardinerNotation] = "A1";
        ScriptedPrompter prompt;
        EXPECT_FALSE(StoreWord(store, kShown, prompt));
        ASSERT_EQ(prompt.records.size(), 1u);
        EXPECT_EQ(prompt.records[0].title, "Store");
        EXPECT_EQ(store.WordCount, c.wordCount);
        EXPECT_EQ(store.CurrentWord, c.currentWord);
        EXPECT_EQ(store.NewWordFlag, c.newWord);
        EXPECT_FALSE(store.DictionaryChanged);
        EXPECT_EQ(store.Words[0][GardinerNotation], "A1");
        EXPECT_EQ(store.Words[kLastRow][GardinerNotation], "");
    }
}

} // namespace
} // namespace glyphora
