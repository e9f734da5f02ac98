// Inserting, duplicating, deleting and pasting words of the dictionary.
#include "core/WordEditing.h"

#include <gtest/gtest.h>

#include "tests/support/DictionaryFixture.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::FieldOf;
using testing::Fill;
using testing::ScriptedPrompter;

WordRecord Word(const std::string& gardiner) {
    return {"R", "B", gardiner + "(0,0) ", gardiner, "tr", "meaning of " + gardiner, ""};
}

// A dictionary of `count` words whose Gardiner notations are "W0", "W1", ...
void FillWords(Dictionary& dictionary, int count, int current) {
    std::vector<WordRecord> words;
    for (int i = 0; i < count; ++i)
        words.push_back(Word("W" + std::to_string(i)));
    Fill(dictionary, std::move(words), current);
}

std::vector<std::string> Notations(const Dictionary& dictionary) {
    return FieldOf(dictionary, GardinerNotation);
}

TEST(InsertAfterCurrent, PutsTheWordAfterTheCurrentOneAndMovesTheRestDown) {
    Dictionary dictionary;
    FillWords(dictionary, 4, 1);
    ScriptedPrompter prompt;
    ASSERT_TRUE(InsertAfterCurrent(dictionary, Word("new"), prompt));
    EXPECT_EQ(dictionary.CurrentWord(), 2);
    EXPECT_EQ(Notations(dictionary), (std::vector<std::string>{"W0", "W1", "new", "W2", "W3"}));
    EXPECT_TRUE(dictionary.DictionaryChanged());
}

TEST(InsertAfterCurrent, OnADictionaryWithoutWordsMakesRowZero) {
    for (const bool blankRow : {true, false}) {
        Dictionary dictionary;
        if (!blankRow)
            Fill(dictionary, {}, -1);
        ScriptedPrompter prompt;
        ASSERT_TRUE(InsertAfterCurrent(dictionary, Word("first"), prompt)) << blankRow;
        EXPECT_EQ(dictionary.WordCount(), 0);
        EXPECT_EQ(dictionary.CurrentWord(), 0);
        EXPECT_EQ(dictionary.Word(0), Word("first"));
    }
}

TEST(InsertAfterCurrent, RefusesAFullTableWithAMessage) {
    Dictionary dictionary;
    Fill(dictionary, std::vector<WordRecord>(kTableRows, Word("w")), 5);
    ScriptedPrompter prompt;
    EXPECT_FALSE(InsertAfterCurrent(dictionary, Word("one too many"), prompt));
    EXPECT_EQ(dictionary.WordCount(), kLastRow);
    EXPECT_EQ(dictionary.CurrentWord(), 5);
    EXPECT_FALSE(dictionary.DictionaryChanged());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "The dictionary is full: it holds 100001 words. No word can be "
                                    "added.");
}

TEST(InsertAfterCurrent, ACurrentWordOutsideTheRowsInUseChangesNothing) {
    for (const int current : {-1, 3, kTableRows}) {
        Dictionary dictionary;
        FillWords(dictionary, 3, current);
        ScriptedPrompter prompt;
        EXPECT_FALSE(InsertAfterCurrent(dictionary, Word("x"), prompt)) << current;
        EXPECT_EQ(dictionary.WordCount(), 2);
        EXPECT_TRUE(prompt.Messages().empty());
    }
}

TEST(DuplicateCurrentRow, InsertsACopyThatIsAWordOfItsOwn) {
    Dictionary dictionary;
    FillWords(dictionary, 3, 2);
    const WordId original = dictionary.IdOf(2);
    ScriptedPrompter prompt;
    ASSERT_TRUE(DuplicateCurrentRow(dictionary, prompt));
    EXPECT_EQ(dictionary.WordCount(), 3);
    EXPECT_EQ(dictionary.CurrentWord(), 3);
    EXPECT_EQ(dictionary.Word(3), dictionary.Word(2));
    EXPECT_EQ(dictionary.IdOf(2), original);
    EXPECT_NE(dictionary.IdOf(3), original);
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.UndoName(), "Duplicate word 2");
}

TEST(DuplicateCurrentRow, DoesNothingOnADictionaryWithoutWords) {
    Dictionary dictionary;
    Fill(dictionary, {}, -1);
    ScriptedPrompter prompt;
    EXPECT_FALSE(DuplicateCurrentRow(dictionary, prompt));
    EXPECT_EQ(dictionary.WordCount(), -1);
    EXPECT_FALSE(dictionary.DictionaryChanged());
}

struct DeleteCase {
    int count;
    int current;
    std::vector<std::string> after;
    int currentAfter;
    const char* name;
};

void PrintTo(const DeleteCase& c, std::ostream* out) {
    *out << c.name;
}

class DeleteCurrentRowTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteCurrentRowTest, RemovesTheRowAndKeepsACurrentRowInUse) {
    const DeleteCase& c = GetParam();
    Dictionary dictionary;
    FillWords(dictionary, c.count, c.current);
    ASSERT_TRUE(DeleteCurrentRow(dictionary, "Delete word 1"));
    EXPECT_EQ(Notations(dictionary), c.after);
    EXPECT_EQ(dictionary.WordCount(), c.count - 2);
    EXPECT_EQ(dictionary.CurrentWord(), c.currentAfter);
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.UndoName(), "Delete word 1");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DeleteCurrentRowTest,
    ::testing::Values(DeleteCase{4, 1, {"W0", "W2", "W3"}, 1, "TheNextRowMovesUpIntoIt"},
                      DeleteCase{4, 0, {"W1", "W2", "W3"}, 0, "TheFirstRow"},
                      DeleteCase{4, 3, {"W0", "W1", "W2"}, 2, "TheLastRowMakesThePreviousCurrent"},
                      DeleteCase{1, 0, {}, -1, "TheOnlyWord"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeleteCurrentRow, OnADictionaryWithoutWordsNeverGoesBelowMinusOne) {
    Dictionary dictionary;
    FillWords(dictionary, 1, 0);
    ASSERT_TRUE(DeleteCurrentRow(dictionary, "Delete word 0"));
    EXPECT_FALSE(DeleteCurrentRow(dictionary, "Delete word 0"));
    EXPECT_EQ(dictionary.WordCount(), -1);
    EXPECT_EQ(dictionary.CurrentWord(), -1);
}

TEST(PasteItem, IsTheSevenFieldsJoinedByBars) {
    const WordRecord word{"R", "B", "A1(0,0) ", "A1", "r", "mouth", ""};
    EXPECT_EQ(PasteItemText(word), "R|B|A1(0,0) |A1|r|mouth|");
    EXPECT_EQ(ParsePasteItem("R|B|A1(0,0) |A1|r|mouth|"), word);
}

struct ParseCase {
    const char* text;
    bool accepted;
    const char* name;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

class ParsePasteItemTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePasteItemTest, AcceptsOnlyAWordOfSevenFieldsOrMore) {
    EXPECT_EQ(ParsePasteItem(GetParam().text).has_value(), GetParam().accepted) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParsePasteItemTest,
    ::testing::Values(ParseCase{"L|E|||||", true, "SevenEmptyFields"},
                      ParseCase{"r|B|A1(0,0) |A1|r|mouth|", false, "ASmallDirection"},
                      ParseCase{"R|B|A1", false, "ThreeFields"},
                      ParseCase{"R|B|x|x|x|x", false, "SixFields"},
                      ParseCase{"RL|B|x|x|x|x|x", false, "TwoLettersOfDirection"},
                      ParseCase{"", false, "Nothing"}, ParseCase{"R", false, "ADirectionAlone"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PasteItem, FieldsAfterTheSeventhAreIgnored) {
    const auto word = ParsePasteItem("L|E|e|g|t|m|c|extra|more");
    ASSERT_TRUE(word);
    EXPECT_EQ(*word, (WordRecord{"L", "E", "e", "g", "t", "m", "c"}));
}

TEST(PasteAfterCurrent, InsertsTheItemAfterTheCurrentRowAsAWordOfItsOwn) {
    Dictionary dictionary;
    FillWords(dictionary, 8, 4);
    ScriptedPrompter prompt;
    ASSERT_TRUE(PasteAfterCurrent(dictionary, "R|B|A1(0,0) |A1|r|mouth|", prompt));
    EXPECT_EQ(dictionary.CurrentWord(), 5);
    EXPECT_EQ(dictionary.WordCount(), 8);
    EXPECT_EQ(dictionary.Word(5), (WordRecord{"R", "B", "A1(0,0) ", "A1", "r", "mouth", ""}));
    EXPECT_EQ(dictionary.Word(6)[GardinerNotation], "W5");
    EXPECT_EQ(dictionary.Word(8)[GardinerNotation], "W7");
    EXPECT_FALSE(dictionary.InFile(dictionary.IdOf(5)));
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.UndoName(), "Paste word 5");
}

struct RefusedPaste {
    const char* text;
    const char* message;
    const char* name;
};

void PrintTo(const RefusedPaste& c, std::ostream* out) {
    *out << c.name;
}

class RefusedPasteTest : public ::testing::TestWithParam<RefusedPaste> {};

TEST_P(RefusedPasteTest, ShowsTheMessageAndChangesNothing) {
    Dictionary dictionary;
    FillWords(dictionary, 3, 1);
    ScriptedPrompter prompt;
    EXPECT_FALSE(PasteAfterCurrent(dictionary, GetParam().text, prompt));
    EXPECT_EQ(Notations(dictionary), (std::vector<std::string>{"W0", "W1", "W2"}));
    EXPECT_EQ(dictionary.CurrentWord(), 1);
    EXPECT_FALSE(dictionary.DictionaryChanged());
    EXPECT_FALSE(dictionary.CanUndo());
    ASSERT_EQ(prompt.records.size(), 1u);
    EXPECT_EQ(prompt.records[0].text, GetParam().message);
    EXPECT_EQ(prompt.records[0].title, "");
    EXPECT_EQ(prompt.records[0].icon, Icon::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedPasteTest,
    ::testing::Values(RefusedPaste{"", "Nothing to Paste", "Nothing"},
                      RefusedPaste{"r|B|e|g|t|m|c", "Invalid Paste Item", "ASmallDirection"},
                      RefusedPaste{"R|B|x", "Invalid Paste Item", "TooFewFields"},
                      // One line that is no word spoils the paste.
                      RefusedPaste{"R|B|e|g|t|m|c\nnot a word", "Invalid Paste Item",
                                   "ALineThatIsNoWord"},
                      RefusedPaste{"\r\n \r\n", "Invalid Paste Item", "OnlyBlankLines"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines copied from a text editor: every line is one word, and its line end stays out of the
// comment; the first word pasted is shown, and all of them go back with one Undo.
TEST(PasteAfterCurrent, EveryLineIsAWord) {
    Dictionary dictionary;
    FillWords(dictionary, 3, 1);
    ScriptedPrompter prompt;
    ASSERT_TRUE(PasteAfterCurrent(
        dictionary, "R|B||A1|r|mouth|from editor\r\nL|B||G17|m|owl|\r\n\r\nL|E|||||last\n",
        prompt));
    EXPECT_EQ(Notations(dictionary), (std::vector<std::string>{"W0", "W1", "A1", "G17", "", "W2"}));
    EXPECT_EQ(dictionary.Word(2)[Comment], "from editor");
    EXPECT_EQ(dictionary.Word(3)[Direction], "L");
    EXPECT_EQ(dictionary.Word(4)[Comment], "last");
    EXPECT_EQ(dictionary.CurrentWord(), 2);
    EXPECT_EQ(dictionary.WordCount(), 5);
    EXPECT_TRUE(prompt.records.empty());
    EXPECT_EQ(dictionary.UndoName(), "Paste word 2");
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_EQ(Notations(dictionary), (std::vector<std::string>{"W0", "W1", "W2"}));
}

TEST(PasteWordsAfterCurrent, AllOrNoneWhenTheTableIsNearlyFull) {
    Dictionary dictionary;
    Fill(dictionary, std::vector<WordRecord>(kTableRows - 1, Word("w")));
    ScriptedPrompter prompt;
    const WordRecord word{"L", "B", "", "X1", "", "", ""};
    EXPECT_FALSE(PasteWordsAfterCurrent(dictionary, {word, word}, prompt));
    EXPECT_EQ(dictionary.WordCount(), kLastRow - 1);
    EXPECT_EQ(prompt.Messages(),
              std::vector<std::string>{
                  "The dictionary has room for 1 more word, not for the 2 pasted. Nothing was "
                  "pasted."});
    EXPECT_TRUE(PasteWordsAfterCurrent(dictionary, {word}, prompt));
    EXPECT_EQ(dictionary.WordCount(), kLastRow);
    EXPECT_EQ(dictionary.Word(1)[GardinerNotation], "X1");
}

// The blank row of a new dictionary is no word: kept, it would be saved as a record of empty
// texts that reads back as a header.
TEST(PasteAfterCurrent, IntoAFreshEmptyDictionaryTakesTheBlankRowsPlace) {
    Dictionary dictionary;
    ScriptedPrompter prompt;
    ASSERT_TRUE(PasteAfterCurrent(dictionary, "L|B|||||", prompt));
    EXPECT_EQ(dictionary.WordCount(), 0);
    EXPECT_EQ(dictionary.CurrentWord(), 0);
    EXPECT_EQ(dictionary.Word(0), (WordRecord{"L", "B", "", "", "", "", ""}));
}

TEST(WordEditing, TheBlankRowOfANewDictionaryIsNoWord) {
    Dictionary dictionary;
    ScriptedPrompter prompt;
    EXPECT_FALSE(dictionary.HasCurrentRow());
    EXPECT_FALSE(DuplicateCurrentRow(dictionary, prompt));
    EXPECT_FALSE(DeleteCurrentRow(dictionary, "Delete word 0"));
    EXPECT_EQ(dictionary.WordCount(), 0);
    EXPECT_TRUE(prompt.records.empty());
}

TEST(PasteAfterCurrent, AfterTheLastWordWasDeletedGoesIntoRowZero) {
    Dictionary dictionary;
    FillWords(dictionary, 1, 0);
    ScriptedPrompter prompt;
    ASSERT_TRUE(DeleteCurrentRow(dictionary, "Delete word 0"));
    ASSERT_TRUE(PasteAfterCurrent(dictionary, "R|B|A1(0,0) |A1|r|mouth|", prompt));
    EXPECT_EQ(dictionary.WordCount(), 0);
    EXPECT_EQ(dictionary.CurrentWord(), 0);
    EXPECT_EQ(dictionary.Word(0)[Meaning], "mouth");
}

} // namespace
} // namespace glyphora
