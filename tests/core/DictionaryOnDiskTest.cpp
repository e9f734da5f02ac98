// The dictionary's file as others see it: another program that changes it between the load and
// the save, and a second Glyphora on the same file. Nothing is written over silently.
#include "core/DictionaryOnDisk.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/DictionaryCommands.h"
#include "core/StoreCommand.h"
#include "tests/core/TempFolder.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::FixedClock;
using testing::ScriptedPrompter;
using testing::TempFolder;

std::string Record(const std::string& meaning) {
    return "\"L\",\"B\",\"A1(0,0) \",\"A1\",\"r\",\"" + meaning + "\",\"\"\r\n";
}
const std::string kTwoWords = Record("one") + Record("two");

// One running Glyphora: its dictionary, its prompts and what it knows of the file.
struct Program {
    Dictionary dictionary;
    ProgramSettings settings;
    ScriptedPrompter prompt;
    FixedClock clock;
    DictionaryOnDisk onDisk;
    DictionaryCommandContext context{dictionary, settings, prompt, clock, {}, "1.0.0", {}, &onDisk};

    Program() { settings.ShowDictionaryInfo = false; }
    void Open(const std::string& path) { LoadWords(context, path, LoadTime::Running); }
    // Changes the first word's meaning, as typing and Store would.
    void Edit(const std::string& meaning) {
        WordRecord word = dictionary.Word(0);
        word[Meaning] = meaning;
        dictionary.ReplaceWord(0, word);
    }
    std::vector<std::string> Meanings() const {
        std::vector<std::string> meanings;
        for (int row = 0; row <= dictionary.WordCount(); ++row)
            meanings.push_back(dictionary.Word(row)[Meaning]);
        return meanings;
    }
};

std::vector<std::string> MeaningsOnDisk(const std::string& path) {
    std::vector<std::string> meanings;
    for (const WordRecord& word : ReadDictionaryFile(path, kTableRows).records)
        meanings.push_back(word[Meaning]);
    return meanings;
}

struct ChoiceCase {
    const char* name;
    int choice; ///< of Overwrite, Save As..., Reload, Cancel
    bool saved;
    std::vector<std::string> onDisk;   ///< Words.gld afterwards
    std::vector<std::string> inMemory; ///< the dictionary afterwards
};
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class ChangedOnDiskTest : public ::testing::TestWithParam<ChoiceCase> {};

// Another program appends a word to the open file; the user edits and saves.
TEST_P(ChangedOnDiskTest, TheSaveAsksAndDoesWhatTheUserChose) {
    const ChoiceCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
    TempFolder::Write(path, kTwoWords);
    Program program;
    program.Open(path);
    TempFolder::Write(path, kTwoWords + Record("from outside"));
    program.Edit("edited");
    program.prompt.QueueChoice(c.choice);
    program.prompt.QueueFile(folder.Path("Mine.gld")); // for Save As
    program.prompt.QueueAnswer(Answer::Yes);           // reload all the same
    EXPECT_EQ(SaveCommand(program.context), c.saved);
    EXPECT_EQ(MeaningsOnDisk(path), c.onDisk);
    EXPECT_EQ(program.Meanings(), c.inMemory);
    const std::vector<std::string> messages = program.prompt.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Words.gld was changed on disk by another program since it was "
                           "opened here. Overwrite it with the words here (what the other "
                           "program wrote is then lost), save them under another name, or reload "
                           "it from disk (the changes made here are then given up)?");
    if (c.choice == 1) {
        EXPECT_EQ(MeaningsOnDisk(folder.Path("Mine.gld")), c.inMemory);
        EXPECT_EQ(program.dictionary.DictionaryName(), "Mine.gld");
    }
    if (c.choice == 2) {
        EXPECT_EQ(messages.back(), "Reload Words.gld from disk? The changes made here are given "
                                   "up (1 word changed).");
    }
    // Overwritten or reloaded, the file is known again: the next save asks nothing.
    if (c.choice == 0 || c.choice == 2) {
        program.Edit("again");
        const std::size_t asked = program.prompt.records.size();
        EXPECT_TRUE(SaveCommand(program.context));
        EXPECT_EQ(program.prompt.records.size(), asked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChangedOnDiskTest,
    ::testing::Values(
        ChoiceCase{"Overwrite", 0, true, {"edited", "two"}, {"edited", "two"}},
        ChoiceCase{"SaveAs", 1, true, {"one", "two", "from outside"}, {"edited", "two"}},
        ChoiceCase{
            "Reload", 2, false, {"one", "two", "from outside"}, {"one", "two", "from outside"}},
        ChoiceCase{"Cancel", 3, false, {"one", "two", "from outside"}, {"edited", "two"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder with Words.gld of two words.
class DictionaryOnDiskTest : public ::testing::Test {
protected:
    void SetUp() override { TempFolder::Write(path, kTwoWords); }
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
};

// A touch, or the same bytes written again, is no change of the words: nothing to ask.
TEST_F(DictionaryOnDiskTest, TheSameBytesAreNoChange) {
    Program program;
    program.Open(path);
    EXPECT_EQ(program.onDisk.Check(), FileState::Unchanged);
    WriteFileAtomically(path, kTwoWords);
    EXPECT_EQ(program.onDisk.Check(), FileState::Unchanged);
    program.Edit("edited");
    EXPECT_TRUE(SaveCommand(program.context));
    EXPECT_TRUE(program.prompt.records.empty());
    EXPECT_EQ(program.onDisk.Check(), FileState::Unchanged);
    std::filesystem::remove(path);
    EXPECT_EQ(program.onDisk.Check(), FileState::Missing);
    // Gone: a save writes it again without asking.
    EXPECT_TRUE(SaveCommand(program.context));
    EXPECT_EQ(MeaningsOnDisk(path), (std::vector<std::string>{"edited", "two"}));
}

// Two Glyphoras on one file: the second opens it read-only, and its save never removes the
// first one's words.
TEST_F(DictionaryOnDiskTest, ASecondProgramOnTheFileOpensItReadOnly) {
    auto first = std::make_unique<Program>();
    first->Open(path);
    EXPECT_TRUE(first->onDisk.Locked());
    Program second;
    second.prompt.QueueChoice(0); // Open Read-Only
    second.Open(path);
    ASSERT_EQ(second.prompt.Messages().size(), 1u);
    EXPECT_TRUE(second.prompt.Messages()[0].starts_with("Words.gld is open in Glyphora (process "))
        << second.prompt.Messages()[0];
    EXPECT_TRUE(second.onDisk.ReadOnly());
    EXPECT_EQ(second.Meanings(), (std::vector<std::string>{"one", "two"}));

    first->Edit("first's word");
    EXPECT_TRUE(SaveCommand(first->context));
    EXPECT_TRUE(first->prompt.records.empty());

    // The read-only one offers Save As; cancelled, nothing is written.
    second.Edit("second's word");
    second.prompt.QueueChoice(1);
    EXPECT_FALSE(SaveCommand(second.context));
    EXPECT_TRUE(second.prompt.Messages().back().ends_with(
        ", so it was opened here read-only. Save the changes made here under another name?"));
    EXPECT_EQ(MeaningsOnDisk(path), (std::vector<std::string>{"first's word", "two"}));

    // Once the first one has closed the file, the second may write it, after the question of
    // what the first one saved meanwhile.
    first.reset();
    second.prompt.QueueChoice(3);
    EXPECT_FALSE(SaveCommand(second.context));
    EXPECT_TRUE(second.prompt.Messages().back().starts_with("Words.gld was changed on disk"));
    EXPECT_FALSE(second.onDisk.ReadOnly());
    EXPECT_TRUE(second.onDisk.Locked());
    EXPECT_EQ(MeaningsOnDisk(path), (std::vector<std::string>{"first's word", "two"}));
}

// Edited all the same, the second save still asks before it writes over the first one's.
TEST_F(DictionaryOnDiskTest, EditedAllTheSameTheSaveStillAsks) {
    Program first;
    first.Open(path);
    Program second;
    second.prompt.QueueChoice(1); // Edit All the Same
    second.Open(path);
    EXPECT_FALSE(second.onDisk.ReadOnly());
    first.Edit("first's word");
    ASSERT_TRUE(SaveCommand(first.context));
    second.Edit("second's word");
    second.prompt.QueueChoice(3);
    EXPECT_FALSE(SaveCommand(second.context));
    EXPECT_EQ(MeaningsOnDisk(path), (std::vector<std::string>{"first's word", "two"}));

    // Not opened at all: the dictionary in memory stays.
    Program third;
    third.prompt.QueueChoice(2);
    third.Open(path);
    EXPECT_EQ(third.dictionary.Words(), 0);
    EXPECT_EQ(third.dictionary.DictionaryPath(), "");
}

// Save As onto a dictionary another program has open: refused, the open one stays the file.
TEST_F(DictionaryOnDiskTest, SaveAsOntoADictionaryOpenElsewhereIsRefused) {
    TempFolder::Write(folder.Path("Other.gld"), Record("other"));
    Program other;
    other.Open(folder.Path("Other.gld"));
    Program program;
    program.Open(folder.Path("Words.gld"));
    program.prompt.QueueFile(folder.Path("Other.gld"));
    EXPECT_FALSE(SaveAsCommand(program.context));
    ASSERT_EQ(program.prompt.Messages().size(), 1u);
    EXPECT_TRUE(program.prompt.Messages()[0].starts_with("Other.gld is open in Glyphora"));
    EXPECT_EQ(MeaningsOnDisk(folder.Path("Other.gld")), std::vector<std::string>{"other"});
    EXPECT_EQ(program.dictionary.DictionaryName(), "Words.gld");
    EXPECT_TRUE(program.onDisk.Locked());
}

} // namespace
} // namespace glyphora
