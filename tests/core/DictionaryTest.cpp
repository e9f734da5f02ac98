// The dictionary document: word identities, the history of changes, the unsaved mark, what the
// file held, and the news of every change.
#include "core/Dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "tests/support/DictionaryFixture.h"

namespace glyphora {
namespace {

using testing::FieldOf;
using testing::Fill;
using testing::WordsOf;

WordRecord Word(const std::string& meaning) {
    return {"L", "B", "", "A1", "", meaning, ""};
}

// A loaded dictionary of the words "a", "b", "c", ... with row 1 shown.
void FillLetters(Dictionary& dictionary, int count) {
    std::vector<WordRecord> words;
    for (int i = 0; i < count; ++i)
        words.push_back(Word(std::string(1, static_cast<char>('a' + i))));
    Fill(dictionary, std::move(words), 1, "/home/ann/Words.gld");
}

std::string Meanings(const Dictionary& dictionary) {
    std::string text;
    for (const std::string& meaning : FieldOf(dictionary, Meaning))
        text += meaning.empty() ? "_" : meaning;
    return text;
}

std::vector<WordId> Ids(const Dictionary& dictionary) {
    std::vector<WordId> ids;
    for (int row = 0; row <= dictionary.WordCount(); ++row)
        ids.push_back(dictionary.IdOf(row));
    return ids;
}

TEST(Dictionary, StartsAsANewDictionaryWithOneBlankRow) {
    Dictionary dictionary;
    EXPECT_EQ(dictionary.WordCount(), 0);
    EXPECT_TRUE(dictionary.IsEmpty());
    EXPECT_EQ(dictionary.Words(), 0);
    EXPECT_FALSE(dictionary.HasCurrentRow());
    EXPECT_FALSE(dictionary.DictionaryChanged());
    EXPECT_FALSE(dictionary.CanUndo());
    EXPECT_EQ(dictionary.Word(5), WordRecord{});
    EXPECT_EQ(dictionary.IdOf(5), 0u);
}

TEST(Dictionary, IdsMoveWithTheirWordsAndNewWordsGetNewOnes) {
    Dictionary dictionary;
    FillLetters(dictionary, 4);
    const std::vector<WordId> loaded = Ids(dictionary);
    EXPECT_EQ(std::set<WordId>(loaded.begin(), loaded.end()).size(), 4u);

    dictionary.Reorder({3, 2, 1, 0});
    EXPECT_EQ(Meanings(dictionary), "dcba");
    EXPECT_EQ(Ids(dictionary), (std::vector<WordId>{loaded[3], loaded[2], loaded[1], loaded[0]}));
    dictionary.RemoveWords(1);
    EXPECT_EQ(dictionary.RowOf(loaded[2]), std::nullopt);
    EXPECT_EQ(dictionary.RowOf(loaded[0]), 2);
    ASSERT_TRUE(dictionary.InsertWord(0, dictionary.Word(0)));
    EXPECT_EQ(Meanings(dictionary), "ddba");
    EXPECT_NE(dictionary.IdOf(0), loaded[3]); // a copy is a word of its own
    EXPECT_EQ(dictionary.IdOf(1), loaded[3]);
    dictionary.ReplaceWord(1, Word("changed"));
    EXPECT_EQ(dictionary.IdOf(1), loaded[3]); // an edit keeps the word

    // Where each word stood in the file as loaded, whatever happened since.
    EXPECT_EQ(dictionary.InFile(loaded[3])->row, 3);
    EXPECT_EQ(dictionary.InFile(loaded[0])->row, 0);
    EXPECT_FALSE(dictionary.InFile(dictionary.IdOf(0)));
    EXPECT_EQ(dictionary.FileWordCount(), 4);
    const Dictionary::ChangeCount changes = dictionary.ChangesSinceFile();
    EXPECT_EQ(changes.added, 1);
    EXPECT_EQ(changes.removed, 1);
    EXPECT_EQ(changes.changed, 1);
}

TEST(Dictionary, ALoadGivesFreshIdsAndASaveMakesTheFileTheNewStartingPoint) {
    Dictionary dictionary;
    FillLetters(dictionary, 2);
    const std::vector<WordId> first = Ids(dictionary);
    FillLetters(dictionary, 2);
    for (const WordId id : Ids(dictionary))
        EXPECT_EQ(std::count(first.begin(), first.end(), id), 0);

    ASSERT_TRUE(dictionary.InsertWord(2, Word("c")));
    EXPECT_EQ(dictionary.ChangesSinceFile().added, 1);
    dictionary.MarkSaved();
    EXPECT_EQ(dictionary.ChangesSinceFile().added, 0);
    EXPECT_EQ(dictionary.InFile(dictionary.IdOf(2))->row, 2);
    EXPECT_EQ(dictionary.InFile(dictionary.IdOf(2))->hash, Dictionary::HashOf(Word("c")));
}

TEST(Dictionary, TheTableHoldsAtMostItsRows) {
    Dictionary dictionary;
    Fill(dictionary, std::vector<WordRecord>(kTableRows - 1, Word("w")));
    EXPECT_TRUE(dictionary.InsertWord(0, Word("last")));
    EXPECT_FALSE(dictionary.InsertWord(0, Word("one too many")));
    EXPECT_FALSE(dictionary.Merge("/other.gld", {}, false, {Word("merged")}));
    EXPECT_EQ(dictionary.WordCount(), kLastRow);
}

// Each change, undone, gives back exactly the words, their ids, the header, the path and the row
// shown; done again, exactly what it made.
struct UndoCase {
    const char* name;
    std::function<void(Dictionary&)> change;
};

void PrintTo(const UndoCase& c, std::ostream* out) {
    *out << c.name;
}

class UndoEachChange : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoEachChange, GivesBackExactlyWhatWasThere) {
    Dictionary dictionary;
    FillLetters(dictionary, 5);
    dictionary.SetHeader({"Mine", "", "", "", "", "", ""}, true);
    dictionary.MarkSaved();
    const std::vector<WordRecord> words = WordsOf(dictionary);
    const std::vector<WordId> ids = Ids(dictionary);
    const HeaderTexts header = dictionary.DictionaryHeader();

    {
        const Dictionary::Step step(dictionary, GetParam().name);
        GetParam().change(dictionary);
    }
    const std::vector<WordRecord> changedWords = WordsOf(dictionary);
    const std::vector<WordId> changedIds = Ids(dictionary);
    const HeaderTexts changedHeader = dictionary.DictionaryHeader();
    const std::string changedPath = dictionary.DictionaryPath();
    const int changedRow = dictionary.CurrentWord();
    ASSERT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.UndoName(), GetParam().name);

    ASSERT_TRUE(dictionary.Undo());
    EXPECT_EQ(WordsOf(dictionary), words);
    EXPECT_EQ(Ids(dictionary), ids);
    EXPECT_EQ(dictionary.DictionaryHeader(), header);
    EXPECT_TRUE(dictionary.HasHeader());
    EXPECT_EQ(dictionary.DictionaryPath(), "/home/ann/Words.gld");
    EXPECT_EQ(dictionary.CurrentWord(), 1);
    EXPECT_FALSE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.RedoName(), GetParam().name);

    ASSERT_TRUE(dictionary.Redo());
    EXPECT_EQ(WordsOf(dictionary), changedWords);
    EXPECT_EQ(Ids(dictionary), changedIds);
    EXPECT_EQ(dictionary.DictionaryHeader(), changedHeader);
    EXPECT_EQ(dictionary.DictionaryPath(), changedPath);
    EXPECT_EQ(dictionary.CurrentWord(), changedRow);
    EXPECT_TRUE(dictionary.DictionaryChanged());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoEachChange,
    ::testing::Values(UndoCase{"Replace", [](Dictionary& d) { d.ReplaceWord(2, Word("x")); }},
                      UndoCase{"ReplaceMany",
                               [](Dictionary& d) {
                                   d.ReplaceWords({{4, Word("x")}, {0, Word("y")}});
                               }},
                      UndoCase{"Insert",
                               [](Dictionary& d) {
                                   d.InsertWords(2, {Word("x"), Word("y")});
                                   d.SetCurrentWord(3);
                               }},
                      UndoCase{"RemoveTheLast", [](Dictionary& d) { d.RemoveWords(4); }},
                      UndoCase{"RemoveEverything", [](Dictionary& d) { d.RemoveWords(0, 5); }},
                      UndoCase{"Reorder",
                               [](Dictionary& d) {
                                   d.Reorder({4, 0, 3, 1, 2});
                               }},
                      UndoCase{"Header",
                               [](Dictionary& d) {
                                   d.SetHeader({"", "", "", "", "", "", ""}, false);
                               }},
                      UndoCase{"Merge",
                               [](Dictionary& d) {
                                   d.Merge("/home/ann/Other.gld", {"Other", "", "", "", "", "", ""},
                                           true, {Word("m1"), Word("m2")});
                               }},
                      UndoCase{"SeveralAtOnce",
                               [](Dictionary& d) {
                                   d.RemoveWords(0);
                                   d.ReplaceWord(0, Word("x"));
                                   d.InsertWord(4, Word("y"));
                                   d.Reorder({4, 3, 2, 1, 0});
                                   d.SetCurrentWord(4);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryHistory, UndoesManyLevelsAndANewStepForgetsWhatWasUndone) {
    Dictionary dictionary;
    FillLetters(dictionary, 3);
    for (const char* meaning : {"x", "y", "z"})
        dictionary.ReplaceWord(0, Word(meaning));
    EXPECT_EQ(Meanings(dictionary), "zbc");
    ASSERT_TRUE(dictionary.Undo());
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_EQ(Meanings(dictionary), "xbc");
    dictionary.ReplaceWord(1, Word("n"));
    EXPECT_FALSE(dictionary.CanRedo());
    ASSERT_TRUE(dictionary.Undo());
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_EQ(Meanings(dictionary), "abc");
    EXPECT_FALSE(dictionary.Undo());
    EXPECT_FALSE(dictionary.DictionaryChanged());
}

TEST(DictionaryHistory, TheUnsavedMarkFollowsTheFileAcrossUndoAndRedo) {
    Dictionary dictionary;
    FillLetters(dictionary, 3);
    dictionary.ReplaceWord(0, Word("x"));
    dictionary.ReplaceWord(0, Word("y"));
    dictionary.MarkSaved(); // the file holds "ybc"
    EXPECT_FALSE(dictionary.DictionaryChanged());
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_TRUE(dictionary.DictionaryChanged());
    ASSERT_TRUE(dictionary.Redo());
    EXPECT_FALSE(dictionary.DictionaryChanged());

    // Undone past the save, then changed otherwise: no step leads back to what the file holds.
    ASSERT_TRUE(dictionary.Undo());
    dictionary.ReplaceWord(2, Word("w"));
    ASSERT_TRUE(dictionary.Undo());
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_TRUE(dictionary.DictionaryChanged());

    // Marked unsaved (a restored recovery), it stays so whatever is undone.
    FillLetters(dictionary, 2);
    dictionary.MarkUnsaved();
    dictionary.ReplaceWord(0, Word("x"));
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_TRUE(dictionary.DictionaryChanged());
}

TEST(DictionaryHistory, StepsNestAndAnEmptyOneLeavesNoTrace) {
    Dictionary dictionary;
    FillLetters(dictionary, 3);
    {
        const Dictionary::Step outer(dictionary, "Outer");
        const Dictionary::Step inner(dictionary, "Inner");
        dictionary.ReplaceWord(0, Word("x"));
        EXPECT_FALSE(dictionary.CanUndo()); // not while a step is open
        EXPECT_TRUE(dictionary.DictionaryChanged());
    }
    EXPECT_EQ(dictionary.UndoName(), "Outer");
    { const Dictionary::Step nothing(dictionary, "Nothing"); }
    dictionary.SetHeader(dictionary.DictionaryHeader(), dictionary.HasHeader());
    EXPECT_EQ(dictionary.UndoName(), "Outer");
    // A change outside any step is a step of its own.
    dictionary.RemoveWords(2);
    EXPECT_EQ(dictionary.UndoName(), "Change");
}

TEST(DictionaryHistory, KeepsTheLatestStepsUpToItsLimit) {
    Dictionary dictionary;
    FillLetters(dictionary, 1);
    for (int i = 0; i < Dictionary::kHistoryLimit + 5; ++i)
        dictionary.ReplaceWord(0, Word(std::to_string(i)));
    int undone = 0;
    while (dictionary.Undo())
        ++undone;
    EXPECT_EQ(undone, Dictionary::kHistoryLimit);
    EXPECT_EQ(Meanings(dictionary), "4");
    EXPECT_TRUE(dictionary.DictionaryChanged()); // the file's state was forgotten
}

TEST(DictionaryHistory, LoadAndResetStartANewHistory) {
    Dictionary dictionary;
    FillLetters(dictionary, 3);
    dictionary.RemoveWords(0);
    dictionary.Reset("/home/ann/New.gld", {"New", "", "", "", "", "", ""}, true);
    EXPECT_FALSE(dictionary.CanUndo());
    EXPECT_FALSE(dictionary.DictionaryChanged());
    EXPECT_TRUE(dictionary.IsEmpty());
    EXPECT_EQ(dictionary.DictionaryName(), "New.gld");
    EXPECT_EQ(dictionary.FileWordCount(), 0);
}

// What an observer is told, in order.
class Recorder final : public DictionaryObserver {
public:
    void OnDictionaryChange(const DictionaryChange& change) override {
        using Kind = DictionaryChange::Kind;
        static const char* const names[] = {"Reset",  "Inserted", "Removed", "Replaced", "Moved",
                                            "Header", "Path",     "Changed", "Current",  "History"};
        std::string text = names[static_cast<int>(change.kind)];
        if (change.kind >= Kind::RowsInserted && change.kind <= Kind::RowsMoved)
            text += " " + std::to_string(change.first) + "+" + std::to_string(change.count);
        if (change.before)
            text += " was " + (*change.before)[Meaning];
        seen.push_back(text);
    }
    std::vector<std::string> seen;
};

TEST(DictionaryNews, EveryChangeSaysWhatItTouched) {
    Dictionary dictionary;
    FillLetters(dictionary, 3);
    Recorder recorder;
    dictionary.AddObserver(&recorder);

    dictionary.ReplaceWord(1, Word("x"));
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"Replaced 1+1 was b", "Changed", "History"}));
    recorder.seen.clear();
    {
        const Dictionary::Step step(dictionary, "Paste word 2");
        dictionary.InsertWord(2, Word("p"));
        dictionary.SetCurrentWord(2);
    }
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"Inserted 2+1", "Current", "History"}));
    recorder.seen.clear();
    dictionary.Undo();
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"Removed 2+1", "Current", "History"}));
    recorder.seen.clear();
    dictionary.ReplaceWords({{0, Word("y")}, {2, Word("z")}});
    EXPECT_EQ(recorder.seen.front(), "Replaced 0+3"); // no single word's old texts
    recorder.seen.clear();
    dictionary.MarkSaved();
    dictionary.SetPath("/home/ann/Saved.gld");
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"Changed", "History", "Path"}));

    dictionary.RemoveObserver(&recorder);
    recorder.seen.clear();
    dictionary.RemoveWords(0);
    EXPECT_TRUE(recorder.seen.empty());
}

} // namespace
} // namespace glyphora
