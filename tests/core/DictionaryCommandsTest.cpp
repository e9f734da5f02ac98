// The dictionary commands: load, merge, the failures of each, save, save as, new dictionary,
// and the full table.
#include "core/DictionaryCommands.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/StoreCommand.h"
#include "tests/core/TempFolder.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::Fill;
using testing::FixedClock;
using testing::PromptRecord;
using testing::ScriptedPrompter;
using testing::TempFolder;

const std::string kData = GLYPHORA_TEST_DATA "/dictionaries/";
const char* const kOpenFilter =
    "Dictionary (*.gld)|*.gld| Comma Separated Variables (*.csv)|*.csv| All Files (*.*)|*.*";
const char* const kSaveFilter =
    "Dictionary (*.gld)|*.gld|Comma Separated Variables (*.csv)|*.csv| All Files (*.*)|*.*";

std::string Record(const std::string& direction, const std::string& meaning) {
    return "\"" + direction + "\",\"B\",\"A1(0,0) \",\"A1\",\"r\",\"" + meaning + "\",\"\"\r\n";
}

// The dictionary, the prompter and what the window hooks saw.
class DictionaryCommandsTest : public ::testing::Test {
protected:
    DictionaryCommandsTest() {
        context.hooks.showDictionaryInfo = [this](const HeaderTexts& boxes) {
            ++infoShown;
            infoBoxes = boxes;
            return infoAnswer;
        };
        context.hooks.showWord = [this] { ++wordsShown; };
        context.hooks.setCaption = [this](const std::string& c) { caption = c; };
        context.hooks.wordInProgress = [this] { return newWord || edited; };
        context.hooks.storeWordInProgress = [this] {
            const bool stored = StoreWord(dictionary, settings, {shown, newWord}, prompt);
            if (stored)
                newWord = edited = false;
            return stored;
        };
        context.hooks.abandonWordInProgress = [this] { newWord = edited = false; };
    }

    // A dictionary of `count` words in memory, as after a load of `path`.
    void FillWords(int count, const std::string& meaning = "old", const std::string& path = "") {
        std::vector<WordRecord> words;
        for (int row = 0; row < count; ++row)
            words.push_back({"R", "B", "", "A1", "", meaning + std::to_string(row), ""});
        Fill(dictionary, std::move(words), count > 1 ? 1 : 0, path);
        shown = {"", "A1", "", meaning + std::to_string(dictionary.CurrentWord()), ""};
    }

    CommandOutcome Load(const std::string& path, LoadTime when = LoadTime::Running,
                        LoadMode mode = LoadMode::Replace) {
        return LoadWords(context, path, when, mode);
    }

    Dictionary dictionary;
    ProgramSettings settings;
    ScriptedPrompter prompt;
    FixedClock clock;
    DictionaryCommandContext context{dictionary, settings, prompt, clock, {}, "1.0.0", {}};
    ShownWord shown;
    bool newWord = false;
    bool edited = false;
    int infoShown = 0;
    int wordsShown = 0;
    HeaderTexts infoBoxes;
    std::optional<HeaderTexts> infoAnswer;
    std::string caption;
};

TEST_F(DictionaryCommandsTest, LoadReplacesTheDictionaryAndShowsTheHeader) {
    FillWords(5);
    dictionary.MarkUnsaved();
    EXPECT_EQ(Load(kData + "with-header.gld"), CommandOutcome::Done);
    EXPECT_EQ(dictionary.WordCount(), 2);
    EXPECT_EQ(dictionary.CurrentWord(), 0);
    EXPECT_TRUE(dictionary.HasHeader());
    EXPECT_EQ(dictionary.DictionaryHeader()[0], "Greek Words");
    EXPECT_EQ(dictionary.Word(1)[Meaning], "to see, to look");
    EXPECT_EQ(dictionary.Word(3), WordRecord{}); // the rest of the old dictionary is gone
    EXPECT_EQ(dictionary.DictionaryPath(), kData + "with-header.gld");
    EXPECT_EQ(infoShown, 1);
    EXPECT_EQ(infoBoxes[0], "Greek Words");
    EXPECT_EQ(wordsShown, 1);
    EXPECT_EQ(caption, "Glyphora Ver: 1.0.0    Dictionary: with-header.gld");
    EXPECT_FALSE(dictionary.DictionaryChanged());
    EXPECT_FALSE(dictionary.CanUndo());
    EXPECT_TRUE(prompt.records.empty());
}

// The information window's OK after a load changes the header as a step of its own.
TEST_F(DictionaryCommandsTest, AHeaderEditedAfterALoadIsUnsavedAndUndoes) {
    infoAnswer = HeaderTexts{"Greek Words", "Ann", "", "", "", "", ""};
    Load(kData + "with-header.gld");
    EXPECT_EQ(dictionary.DictionaryHeader()[1], "Ann");
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.UndoName(), "Edit dictionary information");
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_EQ(dictionary.DictionaryHeader()[0], "Greek Words");
    EXPECT_NE(dictionary.DictionaryHeader()[1], "Ann");
    EXPECT_FALSE(dictionary.DictionaryChanged());
}

TEST_F(DictionaryCommandsTest, HeaderWindowOnlyWhenWanted) {
    settings.ShowDictionaryInfo = false;
    Load(kData + "with-header.gld");
    EXPECT_EQ(infoShown, 0);
    settings.ShowDictionaryInfo = true;
    Load(kData + "two-words.gld");
    EXPECT_EQ(infoShown, 0);
    EXPECT_FALSE(dictionary.HasHeader());
    EXPECT_EQ(dictionary.DictionaryHeader(), HeaderTexts{});
}

TEST_F(DictionaryCommandsTest, HeaderOnlyFileHoldsNoWord) {
    FillWords(3);
    Load(kData + "header-only.gld");
    EXPECT_EQ(dictionary.WordCount(), -1);
    EXPECT_TRUE(dictionary.HasHeader());
}

TEST_F(DictionaryCommandsTest, MergeAppendsAndTakesTheFilesHeaderAndName) {
    FillWords(10, "old", "/home/ann/Mine.gld");
    dictionary.SetHeader({"Mine", "", "", "", "", "", ""}, true);
    dictionary.MarkSaved();
    const WordId kept = dictionary.IdOf(9);
    Load(kData + "with-header.gld", LoadTime::Running, LoadMode::Merge);
    EXPECT_EQ(dictionary.WordCount(), 12);
    EXPECT_EQ(dictionary.CurrentWord(), 0);
    EXPECT_EQ(dictionary.Word(9)[Meaning], "old9");
    EXPECT_EQ(dictionary.IdOf(9), kept);
    EXPECT_EQ(dictionary.Word(11)[Meaning], "to see, to look");
    EXPECT_EQ(dictionary.DictionaryHeader()[0], "Greek Words");
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.DictionaryPath(), kData + "with-header.gld");
    EXPECT_EQ(dictionary.ChangesSinceFile().added, 3);

    // Undone, the merge gives back the words, the header and the file they belong to.
    EXPECT_EQ(dictionary.UndoName(), "Merge with-header.gld");
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_EQ(dictionary.WordCount(), 9);
    EXPECT_EQ(dictionary.DictionaryHeader()[0], "Mine");
    EXPECT_EQ(dictionary.DictionaryPath(), "/home/ann/Mine.gld");
    EXPECT_FALSE(dictionary.DictionaryChanged());
}

TEST_F(DictionaryCommandsTest, BadDirectionEndsTheListWithABeep) {
    Load(kData + "stops-at-fifth.gld");
    EXPECT_EQ(dictionary.WordCount(), 3);
    EXPECT_EQ(prompt.Beeps(), 1);
    EXPECT_EQ(prompt.Messages().size(), 0u);
}

// A failed load after start-up keeps the dictionary (at start-up, see below).
TEST_F(DictionaryCommandsTest, FailedLoadKeepsTheDictionary) {
    for (const char* file : {"truncated.gld", "elf.gld", "short-header.gld", ""}) {
        for (const LoadMode mode : {LoadMode::Replace, LoadMode::Merge}) {
            FillWords(4, "old", "/home/ann/Mine.gld");
            dictionary.SetHeader({"Mine", "", "", "", "", "", ""}, true);
            prompt.records.clear();
            EXPECT_EQ(Load(kData + file, LoadTime::Running, mode), CommandOutcome::Done) << file;
            ASSERT_EQ(prompt.records.size(), 1u) << file;
            EXPECT_EQ(prompt.records[0].icon, Icon::Stop);
            EXPECT_EQ(prompt.records[0].buttons, Buttons::OK);
            EXPECT_EQ(dictionary.WordCount(), 3);
            EXPECT_EQ(dictionary.CurrentWord(), 1);
            EXPECT_EQ(dictionary.Word(3)[Meaning], "old3");
            EXPECT_EQ(dictionary.DictionaryHeader()[0], "Mine");
            EXPECT_EQ(dictionary.DictionaryPath(), "/home/ann/Mine.gld");
            EXPECT_TRUE(dictionary.DictionaryChanged());
        }
    }
    EXPECT_EQ(prompt.records[0].text.rfind("75  ", 0), 0u) << prompt.records[0].text;
    EXPECT_EQ(wordsShown, 0);
}

struct UnreadableAtStart {
    const char* file;
    std::string said; ///< what is wrong, before the choice
};

const UnreadableAtStart kUnreadableAtStart[] = {
    {"truncated.gld", "The dictionary '" + kData +
                          "truncated.gld' is damaged at word 1: a quote in this record never "
                          "closes."},
    {"elf.gld", "The file '" + kData +
                    "elf.gld' is not a dictionary: it holds binary data, as a picture or a "
                    "program does."},
    {"short-header.gld", "The dictionary '" + kData +
                             "short-header.gld' is damaged at word 0: the header has fewer than "
                             "seven fields."},
    {"", "The dictionary '" + kData + "' cannot be read: Is a directory."},
};

// At the start a dictionary that cannot be read is said in plain words; Cancel ends the
// program, OK chooses another, and without one the program goes on with an empty dictionary
// that is not named after that file: its Save asks for a name and never writes over it.
TEST_F(DictionaryCommandsTest, AnUnreadableDictionaryAtTheStartIsSaidAndLeftAlone) {
    for (const UnreadableAtStart& c : kUnreadableAtStart) {
        const std::string path = kData + c.file;
        const std::string choice =
            "\r\n\r\nClick 'OK' to load another dictionary\r\nClick 'Cancel' to Quit";
        prompt = ScriptedPrompter();
        dictionary.SetPath(path);
        prompt.QueueAnswer(Answer::Cancel);
        EXPECT_EQ(Load(path, LoadTime::Startup), CommandOutcome::EndProgram) << c.file;
        ASSERT_EQ(prompt.records.size(), 1u) << c.file;
        EXPECT_EQ(prompt.records[0].text, c.said + choice);
        EXPECT_EQ(prompt.records[0].title, "Dictionary Not Opened");
        EXPECT_EQ(prompt.records[0].buttons, Buttons::OKCancel);

        prompt = ScriptedPrompter();
        prompt.QueueAnswer(Answer::OK);
        prompt.QueueFile(std::nullopt);
        EXPECT_EQ(Load(path, LoadTime::Startup), CommandOutcome::Done) << c.file;
        EXPECT_EQ(prompt.records.back().kind, PromptRecord::Kind::OpenFile);
        EXPECT_EQ(dictionary.DictionaryPath(), "") << c.file;
        prompt.QueueFile(std::nullopt);
        EXPECT_FALSE(SaveCommand(context));
        EXPECT_EQ(prompt.records.back().kind, PromptRecord::Kind::SaveFile) << c.file;

        // Another dictionary chosen instead is opened.
        dictionary.SetPath(path);
        prompt.QueueAnswer(Answer::OK);
        prompt.QueueFile(kData + "two-words.gld");
        EXPECT_EQ(Load(path, LoadTime::Startup), CommandOutcome::Done);
        EXPECT_EQ(dictionary.DictionaryPath(), kData + "two-words.gld");
        EXPECT_EQ(dictionary.WordCount(), 1);
    }
}

TEST_F(DictionaryCommandsTest, MissingFileOffersAnotherOrQuits) {
    const std::string missing = kData + "missing.gld";
    const std::string text = "The dictionary: '" + missing +
                             "' was not found.\r\nClick 'OK' to load another dictionary\r\n"
                             "Click 'Cancel' to Quit";
    prompt.QueueAnswer(Answer::Cancel);
    EXPECT_EQ(Load(missing, LoadTime::Startup), CommandOutcome::EndProgram);
    ASSERT_EQ(prompt.records.size(), 1u);
    EXPECT_EQ(prompt.records[0].text, text);
    EXPECT_EQ(prompt.records[0].title, "Dictionary Not Found");
    EXPECT_EQ(prompt.records[0].buttons, Buttons::OKCancel);
    EXPECT_EQ(prompt.records[0].icon, Icon::Warning);

    prompt.QueueAnswer(Answer::Cancel);
    EXPECT_EQ(Load(missing), CommandOutcome::Quit); // the window's quit offers to save

    // OK opens the dialog where the dictionary was to be; a cancelled dialog leaves the empty
    // dictionary and the caption.
    dictionary.SetPath(missing);
    prompt.records.clear();
    prompt.QueueAnswer(Answer::OK);
    EXPECT_EQ(Load(missing, LoadTime::Startup), CommandOutcome::Done);
    ASSERT_EQ(prompt.records.size(), 2u);
    EXPECT_EQ(prompt.records[1].kind, PromptRecord::Kind::OpenFile);
    EXPECT_EQ(prompt.records[1].text, kOpenFilter);
    EXPECT_EQ(prompt.records[1].title, missing);
    EXPECT_EQ(caption, "");

    prompt.QueueAnswer(Answer::OK);
    prompt.QueueFile(kData + "two-words.gld");
    EXPECT_EQ(Load(missing, LoadTime::Startup), CommandOutcome::Done);
    EXPECT_EQ(dictionary.WordCount(), 1);
    EXPECT_EQ(dictionary.DictionaryName(), "two-words.gld");
    EXPECT_EQ(caption, "Glyphora Ver: 1.0.0    Dictionary: two-words.gld");
}

TEST_F(DictionaryCommandsTest, LoadCommandAsksToSaveWorkInProgress) {
    struct Case {
        bool edit, newWord, changed;
        LoadMode mode;
        bool asks;
    };
    for (const Case& c : {Case{true, false, false, LoadMode::Replace, true},
                          Case{false, true, false, LoadMode::Merge, true},
                          Case{false, false, true, LoadMode::Replace, true},
                          Case{false, false, true, LoadMode::Merge, false},
                          Case{false, false, false, LoadMode::Replace, false}}) {
        ScriptedPrompter fresh;
        DictionaryCommandContext local{dictionary,    settings, fresh, clock,
                                       context.hooks, "1.0.0",  {}};
        FillWords(2);
        if (c.changed)
            dictionary.MarkUnsaved();
        edited = c.edit;
        newWord = c.newWord;
        fresh.QueueAnswer(Answer::No);
        EXPECT_EQ(LoadCommand(local, LoadTime::Running, c.mode), CommandOutcome::Done);
        ASSERT_EQ(fresh.records.size(), c.asks ? 2u : 1u);
        if (c.asks) {
            EXPECT_EQ(fresh.records[0].text, "Do you want to save the current Dictionary?");
            EXPECT_EQ(fresh.records[0].title, "SAVE?");
            EXPECT_EQ(fresh.records[0].buttons, Buttons::YesNo);
            EXPECT_EQ(fresh.records[0].icon, Icon::Question);
        }
        EXPECT_EQ(fresh.records.back().kind, PromptRecord::Kind::OpenFile);
    }
}

TEST_F(DictionaryCommandsTest, LoadCommandDoesNotLoadOverAFailedSave) {
    TempFolder folder;
    FillWords(3, "old", folder.Path("missing/Words.gld"));
    dictionary.MarkUnsaved();
    prompt.QueueAnswer(Answer::Yes);
    prompt.QueueFile(kData + "two-words.gld");
    EXPECT_EQ(LoadCommand(context), CommandOutcome::Done);
    EXPECT_EQ(prompt.records.size(), 2u); // the question and the save's message, no dialog
    EXPECT_EQ(dictionary.WordCount(), 2);
}

TEST_F(DictionaryCommandsTest, SaveStoresWritesAndTurnsCsvIntoGld) {
    TempFolder folder;
    FillWords(2, "old", folder.Path("list.csv"));
    dictionary.SetHeader({"Name", "", "", "", "", "", ""}, true);
    TempFolder::Write(folder.Path("list.csv"), "csv stays");
    newWord = true;
    shown = {"G17(0,0) ", "G17", "m", "owl, in", ""};
    ASSERT_TRUE(SaveCommand(context));
    EXPECT_EQ(dictionary.DictionaryPath(), folder.Path("list.gld"));
    EXPECT_EQ(dictionary.DictionaryName(), "list.gld");
    EXPECT_EQ(dictionary.WordCount(), 2);
    EXPECT_FALSE(newWord);
    EXPECT_FALSE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.ChangesSinceFile().added, 0);
    EXPECT_EQ(TempFolder::Read(folder.Path("list.csv")), "csv stays");
    EXPECT_EQ(TempFolder::Read(folder.Path("list.gld")),
              "\"Name\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"R\",\"B\",\"\",\"A1\",\"\",\"old0\",\"\"\r\n"
              "\"R\",\"B\",\"\",\"A1\",\"\",\"old1\",\"\"\r\n"
              "\"L\",\"B\",\"G17(0,0) \",\"G17\",\"m\",\"owl, in\",\"\"\r\n");
    EXPECT_TRUE(prompt.records.empty());
    EXPECT_EQ(caption, "Glyphora Ver: 1.0.0    Dictionary: list.gld"); // the file now in use
}

// After a save, taking a change back makes the dictionary differ from its file again.
TEST_F(DictionaryCommandsTest, UndoAfterASaveIsUnsaved) {
    TempFolder folder;
    FillWords(2, "old", folder.Path("Words.gld"));
    newWord = true;
    shown = {"G17(0,0) ", "G17", "m", "owl", ""};
    ASSERT_TRUE(SaveCommand(context));
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_EQ(dictionary.WordCount(), 1);
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.ChangesSinceFile().removed, 1);
    ASSERT_TRUE(dictionary.Redo());
    EXPECT_FALSE(dictionary.DictionaryChanged());
}

// Only the file name's own ".csv" becomes ".gld": folders keep their names.
TEST(SavedPath, ChangesOnlyTheExtensionOfTheFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann/list.csv", "/home/ann/list.gld"},
        {"/home/ann/old.csv/Words.gld", "/home/ann/old.csv/Words.gld"},
        {"/home/ann/old.csv/list.csv", "/home/ann/old.csv/list.gld"},
        {"/home/ann/list.csv.bak", "/home/ann/list.csv.bak"},
        {"/home/ann/.csv", "/home/ann/.csv"},
        {"list.csv", "list.gld"},
    };
    for (const auto& [path, saved] : cases)
        EXPECT_EQ(SavedPath(path), saved) << path;
}

// The ".gld" written for a ".csv" is a file the user did not name: replacing it is asked.
TEST_F(DictionaryCommandsTest, SaveOfACsvAsksBeforeReplacingItsGld) {
    TempFolder folder;
    FillWords(2, "old", folder.Path("list.csv"));
    dictionary.MarkUnsaved();
    TempFolder::Write(folder.Path("list.gld"), "another dictionary");
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(SaveCommand(context));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "The file list.gld already exists in " + folder.path() +
                                        ". Do you want to replace it?");
    EXPECT_EQ(TempFolder::Read(folder.Path("list.gld")), "another dictionary");
    EXPECT_EQ(dictionary.DictionaryPath(), folder.Path("list.csv"));
    EXPECT_TRUE(dictionary.DictionaryChanged());
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(SaveCommand(context));
    EXPECT_EQ(dictionary.DictionaryPath(), folder.Path("list.gld"));
}

// A name typed without an extension gets ".gld", asking before it replaces a file of that name.
TEST_F(DictionaryCommandsTest, SaveAsWithoutAnExtensionWritesAGld) {
    TempFolder folder;
    FillWords(2, "old", folder.Path("Words.gld"));
    prompt.QueueFile(folder.Path("Mine"));
    ASSERT_TRUE(SaveAsCommand(context));
    EXPECT_EQ(dictionary.DictionaryPath(), folder.Path("Mine.gld"));
    EXPECT_EQ(dictionary.DictionaryName(), "Mine.gld");
    EXPECT_EQ(caption, "Glyphora Ver: 1.0.0    Dictionary: Mine.gld");
    EXPECT_EQ(folder.EntryCount(), 1u);
    prompt.QueueFile(folder.Path("Mine"));
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(SaveAsCommand(context));
    EXPECT_EQ(prompt.Messages().back(), "The file Mine.gld already exists in " + folder.path() +
                                            ". Do you want to replace it?");
}

struct SaveFault {
    const char* name;
    std::string file; ///< relative to the folder; "" for the folder itself with a trailing "/"
    WriteFaults faults;
    bool readOnly;
    std::string reason; ///< in "Could not save NAME in FOLDER: REASON. Nothing was changed..."
    std::string title;
};

void PrintTo(const SaveFault& c, std::ostream* out) {
    *out << c.name;
}

class SaveUnderFault : public DictionaryCommandsTest,
                       public ::testing::WithParamInterface<SaveFault> {};

// Whatever fails, the file on disk stays byte-identical, the dictionary and DictionaryChanged
// stay as they were, the message names the file, its folder and the reason, and the program
// goes on.
TEST_P(SaveUnderFault, ReportsAndKeepsEverything) {
    const SaveFault& c = GetParam();
    TempFolder folder;
    const std::string original = Record("R", "on disk");
    TempFolder::Write(folder.Path("Words.gld"), original);
    if (c.readOnly)
        ::chmod(folder.Path("Words.gld").c_str(), 0444);
    const std::string path = folder.path() + "/" + c.file;
    FillWords(3, "old", path);
    dictionary.SetHeader({"Mine", "", "", "", "", "", ""}, true);
    context.faults = c.faults;

    EXPECT_FALSE(SaveCommand(context));
    ASSERT_EQ(prompt.records.size(), 1u);
    const std::string name = FileNameOf(path);
    const std::string where = path.substr(0, path.size() - name.size() - 1);
    EXPECT_EQ(prompt.records[0].text, "Could not save " + (name.empty() ? "" : name + " ") + "in " +
                                          where + ": " + c.reason +
                                          ". Nothing was changed on disk.");
    EXPECT_EQ(prompt.records[0].title, c.title);
    EXPECT_EQ(prompt.records[0].icon, Icon::Stop);
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.DictionaryPath(), path);
    EXPECT_EQ(dictionary.WordCount(), 2);
    EXPECT_EQ(dictionary.Word(2)[Meaning], "old2");
    EXPECT_EQ(TempFolder::Read(folder.Path("Words.gld")), original);
    EXPECT_EQ(folder.EntryCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveUnderFault,
    ::testing::Values(
        SaveFault{"ReadOnly",
                  "Words.gld",
                  {},
                  true,
                  "Permission denied. The file may be 'Read Only'",
                  ""},
        SaveFault{"MissingFolder", "gone/Words.gld", {}, false, "No such file or directory", ""},
        SaveFault{"DiskFull", "Words.gld", {10}, false, "No space left on device", ""},
        SaveFault{"RenameFails", "Words.gld", {{}, true}, false, "Input/output error", ""},
        SaveFault{"SyncFails", "Words.gld", {{}, false, true}, false, "Input/output error", ""},
        SaveFault{
            "CloseFails", "Words.gld", {{}, false, false, true}, false, "Input/output error", ""},
        SaveFault{"DiskFullInANamedTemporary",
                  "Words.gld",
                  {10, false, false, false, true},
                  false,
                  "No space left on device",
                  ""},
        SaveFault{"NoFileName", "", {}, false, "No file name was given", "Error"}),
    [](const auto& info) { return std::string(info.param.name); });

// A save never puts a file in place of what is not one: a FIFO, a device, a dangling link.
TEST_F(DictionaryCommandsTest, SaveOverWhatIsNoRegularFileIsRefused) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.Path("fifo.gld").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(folder.Path("gone.gld").c_str(), folder.Path("dangling.gld").c_str()), 0);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {folder.Path("fifo.gld"), "Could not save fifo.gld in " + folder.path() +
                                      ": Not a regular file. Nothing was changed on disk."},
        {folder.Path("dangling.gld"), "Could not save dangling.gld in " + folder.path() +
                                          ": Symbolic link to a file that does not exist. "
                                          "Nothing was changed on disk."},
        {"/dev/null", "Could not save null in /dev: Not a regular file. Nothing was changed on "
                      "disk."},
    };
    for (const auto& c : cases) {
        FillWords(2, "old", c.path);
        dictionary.MarkUnsaved();
        prompt.records.clear();
        EXPECT_FALSE(SaveCommand(context)) << c.path;
        ASSERT_EQ(prompt.Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(dictionary.DictionaryChanged());
    }
    struct stat info {};
    ASSERT_EQ(::lstat(folder.Path("fifo.gld").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::lstat(folder.Path("dangling.gld").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(folder.EntryCount(), 2u);
}

TEST_F(DictionaryCommandsTest, NewDictionarySaveAsWritesTheHeaderAndEmptiesTheTable) {
    TempFolder folder;
    FillWords(3, "old", folder.Path("Old.csv"));
    infoAnswer = HeaderTexts{"New Words", "", "18 December 2026", "", "", "", ""};
    newWord = true;
    prompt.QueueFile(folder.Path("New.gld"));
    ASSERT_TRUE(SaveAsCommand(context, true));
    EXPECT_EQ(infoBoxes, (HeaderTexts{"", "", "18 December 2026", "", "", "", ""}));
    ASSERT_EQ(prompt.records.size(), 1u);
    EXPECT_EQ(prompt.records[0].kind, PromptRecord::Kind::SaveFile);
    EXPECT_EQ(prompt.records[0].text, kSaveFilter);
    EXPECT_EQ(prompt.records[0].title, folder.Path("Old.gld"));
    EXPECT_EQ(dictionary.DictionaryName(), "New.gld");
    EXPECT_EQ(TempFolder::Read(folder.Path("New.gld")),
              "\"New Words\",\"\",\"18 December 2026\",\"\",\"\",\"\",\"\"\r\n");
    EXPECT_EQ(dictionary.WordCount(), 0);
    EXPECT_TRUE(dictionary.IsEmpty());
    EXPECT_EQ(dictionary.DictionaryHeader()[0], "New Words");
    EXPECT_FALSE(newWord); // the word on screen belonged to the old dictionary
    EXPECT_FALSE(dictionary.DictionaryChanged());
    EXPECT_FALSE(dictionary.CanUndo());
}

// A new dictionary whose header boxes were all left empty is an empty file, which loads again
// as an empty dictionary (it used to end every later start with "past end of file").
TEST_F(DictionaryCommandsTest, NewDictionaryWithoutHeaderIsAnEmptyFileThatLoadsEmpty) {
    TempFolder folder;
    FillWords(2);
    prompt.QueueFile(folder.Path("New.gld"));
    ASSERT_TRUE(SaveAsCommand(context, true));
    EXPECT_EQ(TempFolder::Read(folder.Path("New.gld")), "");
    prompt.records.clear();
    for (const LoadTime when : {LoadTime::Startup, LoadTime::Running}) {
        FillWords(2);
        EXPECT_EQ(Load(folder.Path("New.gld"), when), CommandOutcome::Done);
        EXPECT_TRUE(prompt.records.empty());
        EXPECT_EQ(dictionary.WordCount(), -1);
        EXPECT_FALSE(dictionary.HasHeader());
        EXPECT_EQ(caption, "Glyphora Ver: 1.0.0    Dictionary: New.gld");
    }
}

// Given up, or not written, a new dictionary leaves the old one exactly as it was.
TEST_F(DictionaryCommandsTest, NewDictionaryNotMadeChangesNothing) {
    for (const bool written : {false, true}) {
        TempFolder folder;
        FillWords(3, "old", folder.Path("Words.gld"));
        dictionary.SetHeader({"Mine", "Me", "", "", "", "", ""}, true);
        infoAnswer = HeaderTexts{"Other", "", "18 December 2026", "", "", "", ""};
        if (written)
            prompt.QueueFile(folder.Path("gone/New.gld"));
        prompt.records.clear();
        EXPECT_FALSE(SaveAsCommand(context, true));
        EXPECT_EQ(prompt.Messages().size(), written ? 1u : 0u);
        EXPECT_EQ(dictionary.DictionaryHeader()[0], "Mine");
        EXPECT_EQ(dictionary.DictionaryPath(), folder.Path("Words.gld"));
        EXPECT_EQ(dictionary.UndoName(), "Change");
        // A later plain save writes the whole dictionary, not an empty one.
        ASSERT_TRUE(SaveCommand(context));
        EXPECT_EQ(dictionary.WordCount(), 2);
        const auto back = ReadDictionaryFile(dictionary.DictionaryPath(), kTableRows);
        EXPECT_EQ(back.records.size(), 3u);
        EXPECT_EQ(back.header[1], "Me");
    }
}

TEST_F(DictionaryCommandsTest, SaveAsKeepsTheHeaderEditsAndTheDialogCanBeCancelled) {
    FillWords(2, "old", "/nowhere/list.csv");
    infoAnswer = HeaderTexts{"Edited", "", "", "", "", "", ""};
    EXPECT_FALSE(SaveAsCommand(context));
    EXPECT_EQ(infoShown, 1);
    EXPECT_EQ(dictionary.DictionaryHeader()[0], "Edited");
    EXPECT_EQ(prompt.records.back().title, "/nowhere/list.gld"); // the name a save would write
    EXPECT_EQ(dictionary.DictionaryPath(), "/nowhere/list.csv"); // nothing saved, nothing moved
}

// The full table: 100001 words load, save and reload byte-identical; one more is refused.
TEST_F(DictionaryCommandsTest, FullTable) {
    TempFolder folder;
    std::string text;
    for (int row = 0; row < kTableRows; ++row)
        text += Record(row % 2 ? "L" : "R", "word " + std::to_string(row));
    const std::string full = folder.Path("Full.gld");
    TempFolder::Write(full, text);
    ASSERT_EQ(Load(full), CommandOutcome::Done);
    EXPECT_EQ(dictionary.WordCount(), kLastRow);
    EXPECT_EQ(dictionary.Word(kLastRow)[Meaning], "word 100000");
    ASSERT_TRUE(SaveCommand(context));
    EXPECT_EQ(TempFolder::Read(full), text);

    const std::string over = folder.Path("Over.gld");
    TempFolder::Write(over, text + Record("R", "one too many"));
    for (const LoadMode mode : {LoadMode::Replace, LoadMode::Merge}) {
        prompt.records.clear();
        if (mode == LoadMode::Merge) {
            // Two words in memory leave room for 99999: the 100000th record has no row.
            FillWords(2);
            std::string merged;
            for (int row = 0; row < kTableRows - 1; ++row)
                merged += Record("R", "merged");
            TempFolder::Write(over, merged);
        }
        const int before = dictionary.WordCount();
        EXPECT_EQ(Load(over, LoadTime::Running, mode), CommandOutcome::Done);
        ASSERT_EQ(prompt.records.size(), 1u);
        EXPECT_EQ(prompt.records[0].text.rfind("9  ", 0), 0u) << prompt.records[0].text;
        EXPECT_TRUE(prompt.records[0].text.ends_with(" 100001")) << prompt.records[0].text;
        EXPECT_EQ(dictionary.WordCount(), before);
    }
    EXPECT_EQ(dictionary.Word(1)[Meaning], "old1");
}

} // namespace
} // namespace glyphora
