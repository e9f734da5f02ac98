// Opening, duplicating, deleting and pasting rows of the word table.
#include "core/WordEditing.h"

#include <gtest/gtest.h>

#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::ScriptedPrompter;

WordRecord Word(const std::string& gardiner) {
    return {"R", "B", gardiner + "(0,0) ", gardiner, "tr", "meaning of " + gardiner, ""};
}

// A dictionary of `count` words whose Gardiner notations are "W0", "W1", ...
DictionaryStore Dictionary(int count, int current) {
    DictionaryStore store;
    for (int i = 0; i < count; ++i)
        store.Words[static_cast<std::size_t>(i)] = Word("W" + std::to_string(i));
    store.WordCount = count - 1;
    store.CurrentWord = current;
    return store;
}

std::vector<std::string> Notations(const DictionaryStore& store) {
    std::vector<std::string> out;
    for (int i = 0; i <= store.WordCount; ++i)
        out.push_back(store.Words[static_cast<std::size_t>(i)][GardinerNotation]);
    return out;
}

TEST(OpenRowAfterCurrent, CopiesTheCurrentRowIntoTheNewRowAndMovesTheRestDown) {
    DictionaryStore store = Dictionary(4, 1);
    ScriptedPrompter prompt;
    ASSERT_TRUE(OpenRowAfterCurrent(store, prompt));
    EXPECT_EQ(store.WordCount, 4);
    EXPECT_EQ(store.CurrentWord, 2);
    EXPECT_EQ(Notations(store), (std::vector<std::string>{"W0", "W1", "W1", "W2", "W3"}));
    EXPECT_EQ(store.Words[2], Word("W1"));
    EXPECT_FALSE(store.DictionaryChanged);
}

TEST(OpenRowAfterCurrent, AfterTheLastRowAppends) {
    DictionaryStore store = Dictionary(3, 2);
    ScriptedPrompter prompt;
    ASSERT_TRUE(OpenRowAfterCurrent(store, prompt));
    EXPECT_EQ(Notations(store), (std::vector<std::string>{"W0", "W1", "W2", "W2"}));
    EXPECT_EQ(store.CurrentWord, 3);
}

TEST(OpenRowAfterCurrent, OnADictionaryWithoutWordsOpensABlankRowZero) {
    DictionaryStore store;
    store.Words[0] = Word("leftover");
    store.WordCount = -1;
    store.CurrentWord = -1;
    ScriptedPrompter prompt;
    ASSERT_TRUE(OpenRowAfterCurrent(store, prompt));
    EXPECT_EQ(store.WordCount, 0);
    EXPECT_EQ(store.CurrentWord, 0);
    EXPECT_EQ(store.Words[0], WordRecord{});
}

TEST(OpenRowAfterCurrent, RefusesAFullTableWithAMessage) {
    DictionaryStore store = Dictionary(2, 0);
    store.WordCount = kLastRow;
    store.CurrentWord = 5;
    ScriptedPrompter prompt;
    EXPECT_FALSE(OpenRowAfterCurrent(store, prompt));
    EXPECT_EQ(store.WordCount, kLastRow);
    EXPECT_EQ(store.CurrentWord, 5);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "The dictionary is full: it holds 100001 words. No word can be "
                                    "added.");
}

TEST(OpenRowAfterCurrent, ACurrentWordOutsideTheRowsInUseChangesNothing) {
    for (const int current : {-1, 3, kTableRows}) {
        DictionaryStore store = Dictionary(3, current);
        ScriptedPrompter prompt;
        EXPECT_FALSE(OpenRowAfterCurrent(store, prompt)) << current;
        EXPECT_EQ(store.WordCount, 2);
        EXPECT_TRUE(prompt.Messages().empty());
    }
}

TEST(DuplicateCurrentRow, OfTheLastRowAppendsACopyAndMarksTheDictionaryChanged) {
    DictionaryStore store = Dictionary(3, 2);
    ScriptedPrompter prompt;
    ASSERT_TRUE(DuplicateCurrentRow(store, prompt));
    EXPECT_EQ(store.WordCount, 3);
    EXPECT_EQ(store.CurrentWord, 3);
    EXPECT_EQ(store.Words[3], store.Words[2]);
    EXPECT_TRUE(store.DictionaryChanged);
}

TEST(DuplicateCurrentRow, DoesNothingOnADictionaryWithoutWords) {
    DictionaryStore store;
    store.WordCount = -1;
    store.CurrentWord = -1;
    ScriptedPrompter prompt;
    EXPECT_FALSE(DuplicateCurrentRow(store, prompt));
    EXPECT_EQ(store.WordCount, -1);
    EXPECT_FALSE(store.DictionaryChanged);
}

struct DeleteCase {
    int count;
    int current;
    std::vector<std::string> after;
    int currentAfter;
};

class DeleteCurrentRowTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteCurrentRowTest, RemovesTheRowAndKeepsACurrentRowInUse) {
    const DeleteCase& c = GetParam();
    DictionaryStore store = Dictionary(c.count, c.current);
    ScriptedPrompter prompt;
    prompt.QueueAnswer(Answer::Yes);
    ASSERT_TRUE(DeleteCurrentRow(store, true, prompt));
    EXPECT_EQ(Notations(store), c.after);
    EXPECT_EQ(store.WordCount, c.count - 2);
    EXPECT_EQ(store.CurrentWord, c.currentAfter);
    EXPECT_TRUE(store.DictionaryChanged);
    ASSERT_EQ(prompt.records.size(), 1u);
    EXPECT_EQ(prompt.records[0].text, "Do you want to delete the current item?");
    EXPECT_EQ(prompt.records[0].title, "Confirm Delete");
    EXPECT_EQ(prompt.records[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompt.records[0].icon, Icon::Question);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DeleteCurrentRowTest,
    ::testing::Values(DeleteCase{4, 1, {"W0", "W2", "W3"}, 1}, // the next row moves up into it
                      DeleteCase{4, 0, {"W1", "W2", "W3"}, 0},
                      DeleteCase{4, 3, {"W0", "W1", "W2"}, 2}, // the last row: previous is current
                      DeleteCase{1, 0, {}, -1}));              // the only word

TEST(DeleteCurrentRow, NoToTheQuestionChangesNothing) {
    DictionaryStore store = Dictionary(3, 1);
    ScriptedPrompter prompt;
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(DeleteCurrentRow(store, true, prompt));
    EXPECT_EQ(Notations(store), (std::vector<std::string>{"W0", "W1", "W2"}));
    EXPECT_FALSE(store.DictionaryChanged);
}

TEST(DeleteCurrentRow, WithoutAskingAsForCut) {
    DictionaryStore store = Dictionary(3, 1);
    ScriptedPrompter prompt;
    ASSERT_TRUE(DeleteCurrentRow(store, false, prompt));
    EXPECT_TRUE(prompt.records.empty());
    EXPECT_EQ(Notations(store), (std::vector<std::string>{"W0", "W2"}));
}

TEST(DeleteCurrentRow, OnADictionaryWithoutWordsNeverGoesBelowMinusOne) {
    DictionaryStore store = Dictionary(1, 0);
    ScriptedPrompter prompt;
    ASSERT_TRUE(DeleteCurrentRow(store, false, prompt));
    EXPECT_FALSE(DeleteCurrentRow(store, false, prompt));
    EXPECT_EQ(store.WordCount, -1);
    EXPECT_EQ(store.CurrentWord, -1);
}

TEST(PasteItem, IsTheSevenFieldsJoinedByBars) {
    const WordRecord word{"R", "B", "A1(0,0) ", "A1", "r", "mouth", ""};
    EXPECT_EQ(PasteItemText(word), "R|B|A1(0,0) |A1|r|mouth|");
    EXPECT_EQ(ParsePasteItem("R|B|A1(0,0) |A1|r|mouth|"), word);
}

struct ParseCase {
    const char* text;
    bool accepted;
};

class ParsePasteItemTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePasteItemTest, AcceptsOnlyAWordOfSevenFieldsOrMore) {
    EXPECT_EQ(ParsePasteItem(GetParam().text).has_value(), GetParam().accepted) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ParsePasteItemTest,
                         ::testing::Values(ParseCase{"L|E|||||", true},
                                           ParseCase{"r|B|A1(0,0) |A1|r|mouth|", false},
                                           ParseCase{"R|B|A1", false},
                                           ParseCase{"R|B|x|x|x|x", false},
                                           ParseCase{"RL|B|x|x|x|x|x", false}, ParseCase{"", false},
                                           ParseCase{"R", false}));

TEST(PasteItem, FieldsAfterTheSeventhAreIgnored) {
    const auto word = ParsePasteItem("L|E|e|g|t|m|c|extra|more");
    ASSERT_TRUE(word);
    EXPECT_EQ(*word, (WordRecord{"L", "E", "e", "g", "t", "m", "c"}));
}

TEST(PasteAfterCurrent, InsertsTheItemAfterTheCurrentRow) {
    DictionaryStore store = Dictionary(8, 4);
    ScriptedPrompter prompt;
    ASSERT_TRUE(PasteAfterCurrent(store, "R|B|A1(0,0) |A1|r|mouth|", prompt));
    EXPECT_EQ(store.CurrentWord, 5);
    EXPECT_EQ(store.WordCount, 8);
    EXPECT_EQ(store.Words[5], (WordRecord{"R", "B", "A1(0,0) ", "A1", "r", "mouth", ""}));
    EXPECT_EQ(store.Words[6][GardinerNotation], "W5");
    EXPECT_EQ(store.Words[8][GardinerNotation], "W7");
    EXPECT_TRUE(store.DictionaryChanged);
}

struct RefusedPaste {
    const char* text;
    const char* message;
};

class RefusedPasteTest : public ::testing::TestWithParam<RefusedPaste> {};

TEST_P(RefusedPasteTest, ShowsTheMessageAndChangesNothing) {
    DictionaryStore store = Dictionary(3, 1);
    ScriptedPrompter prompt;
    EXPECT_FALSE(PasteAfterCurrent(store, GetParam().text, prompt));
    EXPECT_EQ(Notations(store), (std::vector<std::string>{"W0", "W1", "W2"}));
    EXPECT_EQ(store.CurrentWord, 1);
    EXPECT_FALSE(store.DictionaryChanged);
    ASSERT_EQ(prompt.records.size(), 1u);
    EXPECT_EQ(prompt.records[0].text, GetParam().message);
    EXPECT_EQ(prompt.records[0].title, "");
    EXPECT_EQ(prompt.records[0].icon, Icon::Warning);
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedPasteTest,
                         ::testing::Values(RefusedPaste{"", "Nothing to Paste"},
                                           RefusedPaste{"r|B|e|g|t|m|c", "Invalid Paste Item"},
                                           RefusedPaste{"R|B|x", "Invalid Paste Item"},
                                           // One line that is no word spoils the paste.
                                           RefusedPaste{"R|B|e|g|t|m|c\nnot a word",
                                                        "Invalid Paste Item"},
                                           RefusedPaste{"\r\n \r\n", "Invalid Paste Item"}));

// Lines copied from a text editor: every line is one word, and its line end stays out of the
// comment; the first word pasted is shown.
TEST(PasteAfterCurrent, EveryLineIsAWord) {
    DictionaryStore store = Dictionary(3, 1);
    ScriptedPrompter prompt;
    ASSERT_TRUE(PasteAfterCurrent(
        store, "R|B||A1|r|mouth|from editor\r\nL|B||G17|m|owl|\r\n\r\nL|E|||||last\n", prompt));
    EXPECT_EQ(Notations(store), (std::vector<std::string>{"W0", "W1", "A1", "G17", "", "W2"}));
    EXPECT_EQ(store.Words[2][Comment], "from editor");
    EXPECT_EQ(store.Words[3][Direction], "L");
    EXPECT_EQ(store.Words[4][Comment], "last");
    EXPECT_EQ(store.CurrentWord, 2);
    EXPECT_EQ(store.WordCount, 5);
    EXPECT_TRUE(prompt.records.empty());
}

TEST(PasteWordsAfterCurrent, AllOrNoneWhenTheTableIsNearlyFull) {
    DictionaryStore store = Dictionary(1, 0);
    store.WordCount = kLastRow - 1; // room for one more word
    ScriptedPrompter prompt;
    const WordRecord word{"L", "B", "", "X1", "", "", ""};
    EXPECT_FALSE(PasteWordsAfterCurrent(store, {word, word}, prompt));
    EXPECT_EQ(store.WordCount, kLastRow - 1);
    EXPECT_EQ(prompt.Messages(),
              std::vector<std::string>{
                  "The dictionary has room for 1 more word, not for the 2 pasted. Nothing was "
                  "pasted."});
    EXPECT_TRUE(PasteWordsAfterCurrent(store, {word}, prompt));
    EXPECT_EQ(store.WordCount, kLastRow);
    EXPECT_EQ(store.Words[1][GardinerNotation], "X1");
}

// The blank row of a new dictionary is no word: kept, it would be saved as a record of empty
// texts that reads back as a header.
TEST(PasteAfterCurrent, IntoAFreshEmptyDictionaryTakesTheBlankRowsPlace) {
    DictionaryStore store;
    ScriptedPrompter prompt;
    ASSERT_TRUE(PasteAfterCurrent(store, "L|B|||||", prompt));
    EXPECT_EQ(store.WordCount, 0);
    EXPECT_EQ(store.CurrentWord, 0);
    EXPECT_EQ(store.Words[0], (WordRecord{"L", "B", "", "", "", "", ""}));
}

TEST(WordEditing, TheBlankRowOfANewDictionaryIsNoWord) {
    DictionaryStore store;
    ScriptedPrompter prompt;
    EXPECT_FALSE(HasCurrentRow(store));
    EXPECT_FALSE(DuplicateCurrentRow(store, prompt));
    EXPECT_FALSE(DeleteCurrentRow(store, true, prompt));
    EXPECT_EQ(store.WordCount, 0);
    EXPECT_TRUE(prompt.records.empty());
}

TEST(PasteAfterCurrent, AfterTheLastWordWasDeletedGoesIntoRowZero) {
    DictionaryStore store = Dictionary(1, 0);
    ScriptedPrompter prompt;
    ASSERT_TRUE(DeleteCurrentRow(store, false, prompt));
    ASSERT_TRUE(PasteAfterCurrent(store, "R|B|A1(0,0) |A1|r|mouth|", prompt));
    EXPECT_EQ(store.WordCount, 0);
    EXPECT_EQ(store.CurrentWord, 0);
    EXPECT_EQ(store.Words[0][Meaning], "mouth");
}

} // namespace
} // namespace glyphora
