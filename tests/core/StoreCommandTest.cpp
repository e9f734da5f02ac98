// The Store command: choosing the target row, the new row's fields, and refusing without a row.
#include "core/StoreCommand.h"

#include <gtest/gtest.h>

#include "tests/support/DictionaryFixture.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::Fill;
using testing::ScriptedPrompter;

const ShownWord kShown{"A1(0,0) ", "A1", "sA", "man", "seated"};
const WordRecord kStored{"R", "B", "x", "X1", "", "", ""};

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

void PrintTo(const StoreCase& c, std::ostream* out) {
    *out << c.name;
}

class StoreTarget : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreTarget, StoresIntoTheRightRow) {
    const StoreCase& c = GetParam();
    Dictionary dictionary;
    std::vector<WordRecord> words(static_cast<std::size_t>(c.wordCount + 1), kStored);
    if (c.row0Blank)
        words[0] = WordRecord{};
    Fill(dictionary, std::move(words), c.currentWord);
    ProgramSettings settings;
    settings.DirectionIsLeft = c.directionLeft;
    settings.LibraryIsBasic = c.basic;
    ScriptedPrompter prompt;

    ASSERT_TRUE(StoreWord(dictionary, settings, {kShown, c.newWord, c.insert, c.extended}, prompt));
    EXPECT_TRUE(prompt.records.empty());
    EXPECT_EQ(dictionary.WordCount(), c.expectedCount);
    EXPECT_EQ(dictionary.CurrentWord(), c.expectedRow);
    EXPECT_EQ(dictionary.Word(c.expectedRow),
              (WordRecord{c.direction, c.library, "A1(0,0) ", "A1", "sA", "man", "seated"}));
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.UndoName(), "Store word " + std::to_string(c.expectedRow));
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
    Dictionary dictionary;
    Fill(dictionary, {{"L", "B", "", "", "", "loaded meaning", ""}});
    ScriptedPrompter prompt;
    ASSERT_TRUE(StoreWord(dictionary, ProgramSettings{}, {kShown, true}, prompt));
    EXPECT_EQ(dictionary.WordCount(), 1);
    EXPECT_EQ(dictionary.Word(0)[Meaning], "loaded meaning");
    EXPECT_EQ(dictionary.Word(1)[Meaning], "man");
}

// Storing the blank screen of a dictionary without words makes no word of it.
TEST(StoreWord, TheBlankScreenOfAnEmptyDictionaryStoresNothing) {
    Dictionary dictionary;
    ScriptedPrompter prompt;
    ASSERT_TRUE(
        StoreWord(dictionary, ProgramSettings{}, {ShownWord{}, false, false, true}, prompt));
    EXPECT_TRUE(dictionary.IsEmpty());
    EXPECT_FALSE(dictionary.DictionaryChanged());
    EXPECT_FALSE(dictionary.CanUndo());
}

// The file reads the same, but the Store happened: the dictionary is unsaved, as after any Store.
TEST(StoreWord, AStoreThatChangesNoTextStillCounts) {
    Dictionary dictionary;
    Fill(dictionary, {{"R", "B", "A1(0,0) ", "A1", "sA", "man", "seated"}});
    ScriptedPrompter prompt;
    ASSERT_TRUE(StoreWord(dictionary, ProgramSettings{}, {kShown}, prompt));
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.ChangesSinceFile().changed, 0);
}

TEST(StoreWord, RefusesWithoutARowAndChangesNothing) {
    struct Refusal {
        int wordCount, currentWord;
        bool newWord, insert;
    };
    for (const Refusal& c : {Refusal{kLastRow, 0, true, false}, Refusal{3, -1, false, false},
                             Refusal{3, kTableRows, false, false}, Refusal{3, -5, true, true}}) {
        Dictionary dictionary;
        std::vector<WordRecord> words(static_cast<std::size_t>(c.wordCount + 1), kStored);
        words[0][GardinerNotation] = "A1";
        Fill(dictionary, std::move(words), c.currentWord);
        ScriptedPrompter prompt;
        EXPECT_FALSE(
            StoreWord(dictionary, ProgramSettings{}, {kShown, c.newWord, c.insert}, prompt));
        ASSERT_EQ(prompt.records.size(), 1u);
        EXPECT_EQ(prompt.records[0].title, "Store");
        EXPECT_EQ(dictionary.WordCount(), c.wordCount);
        EXPECT_EQ(dictionary.CurrentWord(), c.currentWord);
        EXPECT_FALSE(dictionary.DictionaryChanged());
        EXPECT_EQ(dictionary.Word(0)[GardinerNotation], "A1");
    }
}

} // namespace
} // namespace glyphora
