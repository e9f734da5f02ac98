// The keys a history is kept under while the words of an open dictionary change: the file's
// until a save, then the words' own; copies and new words never take another's.
#include <gtest/gtest.h>

#include "review/SavedKeys.h"
#include "tests/support/DictionaryFixture.h"

using namespace glyphora;
using namespace glyphora::review;

namespace {

WordRecord Word(const std::string& code, const std::string& meaning) {
    return {"L", "B", code + "(0,0) ", code, "t", meaning, ""};
}

class SavedKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        glyphora::testing::Fill(dictionary,
                                {Word("A1", "one"), Word("A2", "two"), Word("A3", "three")}, 0,
                                "/d/Words.gld");
        keys.Reset(dictionary.DictionaryPath());
    }
    // Edits a row as Store does: the document says what it was.
    void Edit(int row, const std::string& meaning) {
        const WordRecord before = dictionary.Word(row);
        WordRecord after = before;
        after[Meaning] = meaning;
        dictionary.ReplaceWord(row, after);
        keys.Replaced(dictionary, row, before);
    }
    WordKey Key(const std::string& code, const std::string& meaning) {
        return KeyOf(Word(code, meaning));
    }

    Dictionary dictionary;
    SavedKeys keys;
};

TEST_F(SavedKeysTest, AnEditedWordKeepsItsFileKeyUntilTheSave) {
    Edit(1, "deux");
    Edit(1, "zwei");
    EXPECT_EQ(keys.ReviewKey(dictionary, 1), Key("A2", "two")) << "the file's, however often";
    EXPECT_EQ(keys.ReviewHashes(dictionary)[1], StableKeyHash(Key("A2", "two")));
    EXPECT_EQ(keys.ReviewKey(dictionary, 0), Key("A1", "one"));
    dictionary.MarkSaved();
    const auto save = keys.Saved(dictionary);
    EXPECT_EQ(save.previousPath, "/d/Words.gld");
    ASSERT_EQ(save.moves.size(), 1u);
    EXPECT_EQ(save.moves[0], std::make_pair(Key("A2", "two"), Key("A2", "zwei")));
    EXPECT_EQ(keys.ReviewKey(dictionary, 1), Key("A2", "zwei"));
    EXPECT_TRUE(keys.Saved(dictionary).moves.empty()) << "once";
}

TEST_F(SavedKeysTest, ACopyOfAWordHasItsOwnKeyAndTakesNothing) {
    // Duplicate: a new row with the same texts and a new id.
    dictionary.InsertWord(1, dictionary.Word(0));
    Edit(1, "one, the copy");
    EXPECT_EQ(keys.ReviewKey(dictionary, 1), Key("A1", "one, the copy"));
    EXPECT_EQ(keys.ReviewKey(dictionary, 0), Key("A1", "one"));
    EXPECT_TRUE(keys.Saved(dictionary).moves.empty());
}

TEST_F(SavedKeysTest, WordsThatTradeTheirTextsMoveInTheOrderOfTheRows) {
    Edit(2, "one");
    Edit(0, "three");
    EXPECT_EQ(keys.ReviewKey(dictionary, 0), Key("A1", "one"));
    const auto save = keys.Saved(dictionary);
    ASSERT_EQ(save.moves.size(), 2u);
    EXPECT_EQ(save.moves[0].first, Key("A1", "one"));
    EXPECT_EQ(save.moves[1].first, Key("A3", "three"));
}

TEST_F(SavedKeysTest, AnEditTakenBackOrADeletedWordMovesNothing) {
    Edit(0, "uno");
    Edit(0, "one");
    Edit(2, "drei");
    dictionary.RemoveWords(2);
    EXPECT_TRUE(keys.Saved(dictionary).moves.empty());
    // Save As: the history's file is the one before.
    dictionary.SetPath("/e/Copy.gld");
    EXPECT_EQ(keys.Saved(dictionary).previousPath, "/d/Words.gld");
    EXPECT_EQ(keys.Path(), "/e/Copy.gld");
}

} // namespace
