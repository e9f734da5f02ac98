// The settings file: lookup rules, applying the five keys, writing, and writing under faults.
#include "core/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "tests/core/TempFolder.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::ScriptedPrompter;
using testing::TempFolder;

struct Settings {
    bool libraryIsBasic, directionIsLeft;
    std::string dictionaryName;
    bool showAbout, showDictionaryInfo;
    bool operator==(const Settings&) const = default;
};

Settings Of(const ProgramSettings& s) {
    return {s.LibraryIsBasic, s.DirectionIsLeft, s.DictionaryName, s.ShowAbout,
            s.ShowDictionaryInfo};
}

struct ApplyCase {
    const char* name;
    std::string text;
    Settings expected;
};

void PrintTo(const ApplyCase& c, std::ostream* os) {
    *os << c.name;
}

class ApplySettingsCase : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplySettingsCase, AppliesTheKeys) {
    TempFolder folder;
    const std::string path = folder.Path("Settings.gls");
    TempFolder::Write(path, GetParam().text);
    ProgramSettings store;
    store.LibraryIsBasic = store.DirectionIsLeft = store.ShowAbout = false;
    ScriptedPrompter prompt;
    ApplySettings(store, path, prompt);
    EXPECT_EQ(Of(store), GetParam().expected);
    EXPECT_TRUE(prompt.records.empty());
}

const Settings kDefaults{true, true, "Words.gld", true, true};

INSTANTIATE_TEST_SUITE_P(
    Files, ApplySettingsCase,
    ::testing::Values(
        ApplyCase{"LowerCaseKeyAndValue",
                  "library = extended\r\nDictionary Name = W.gld\r\n",
                  {false, true, "W.gld", true, true}},
        ApplyCase{"WholeValueMustMatch",
                  "Direction = Rightwards\r\nShow About = 0\r\nShow Dictionary Info = no\r\n"
                  "Dictionary Name = x\r\n",
                  {true, true, "x", true, false}},
        ApplyCase{"BlanksTrimmedCaseKept",
                  "Dictionary Name =    Greek.gld   \r\nShow About = FALSE\r\n",
                  {true, true, "Greek.gld", false, true}},
        ApplyCase{"MissingNameIsEmpty", "Library = Basic\r\n", {true, true, "", true, true}},
        ApplyCase{"FirstOccurrenceWins",
                  "Direction of writing = Right\r\nDirection = Left\r\nDictionary Name = a\r\n",
                  {true, false, "a", true, true}},
        ApplyCase{"KeyWithoutEqualsStopsReading",
                  "Library = Extended\r\nShow About = No\r\nDirection",
                  {false, true, "Words.gld", true, true}},
        ApplyCase{"LfLineEnds",
                  "Library = Extended\nDirection = Right\nShow About = No\n",
                  {false, false, "", false, true}},
        ApplyCase{"CrLineEnds",
                  "Dictionary Name = a b.gld\rShow Dictionary Info = False\r",
                  {true, true, "a b.gld", true, false}},
        ApplyCase{"ValueWithoutLineEndStopsReading", "Show About = No\r\nLibrary = Extended",
                  kDefaults}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApplySettings, MissingOrEmptyFileWarnsAndKeepsDefaults) {
    TempFolder folder;
    TempFolder::Write(folder.Path("empty.gls"), "");
    for (const std::string& path : {folder.Path("none.gls"), folder.Path("empty.gls")}) {
        ProgramSettings store;
        store.DictionaryName = "Other.gld";
        ScriptedPrompter prompt;
        EXPECT_EQ(ApplySettings(store, path, prompt), path == folder.Path("none.gls")
                                                          ? SettingsRead::NotFound
                                                          : SettingsRead::Unreadable);
        EXPECT_EQ(Of(store), kDefaults);
        ASSERT_EQ(prompt.records.size(), 1u);
        EXPECT_EQ(prompt.records[0].text, "Settings file not found, applying default settings");
        EXPECT_EQ(prompt.records[0].title, "Settings not found");
        EXPECT_EQ(prompt.records[0].icon, Icon::Warning);
        EXPECT_EQ(prompt.records[0].buttons, Buttons::OK);
    }
}

const std::string kSettingsData = GLYPHORA_TEST_DATA "/settings/";

// A file that exists but holds no settings gets the defaults, a warning that names it and says
// why, and is to be replaced by sound settings.
TEST(ApplySettings, FileWithoutSettingsIsNamedWithTheReason) {
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {kSettingsData, "cannot be read (Is a directory)"},
        {kSettingsData + "random.gls", "holds binary data"},
        {kSettingsData + "utf16.gls", "holds binary data"},
        {GLYPHORA_TEST_DATA "/dictionaries/two-words.gld", "holds none of the settings"},
    };
    for (const auto& c : cases) {
        ProgramSettings store;
        store.ShowAbout = false;
        ScriptedPrompter prompt;
        EXPECT_EQ(ApplySettings(store, c.path, prompt), SettingsRead::Unreadable) << c.path;
        EXPECT_EQ(Of(store), kDefaults);
        ASSERT_EQ(prompt.records.size(), 1u);
        EXPECT_EQ(prompt.records[0].text,
                  "The settings file '" + c.path + "' " + c.reason + ", applying default settings");
        EXPECT_EQ(prompt.records[0].title, "Settings not read");
        EXPECT_EQ(prompt.records[0].icon, Icon::Warning);
    }
}

// Settings edited on other systems: LF line ends, a byte-order mark in front.
TEST(ApplySettings, HandEditedFilesReadLikeWrittenOnes) {
    const Settings written{false, false, "Greek.gld", false, false};
    for (const char* file : {"lf.gls", "bom.gls"}) {
        ProgramSettings store;
        ScriptedPrompter prompt;
        EXPECT_EQ(ApplySettings(store, kSettingsData + file, prompt), SettingsRead::Applied);
        EXPECT_EQ(Of(store), written) << file;
        EXPECT_TRUE(prompt.records.empty());
    }
    ProgramSettings store;
    ScriptedPrompter prompt;
    EXPECT_EQ(ApplySettings(store, kSettingsData + "no-name.gls", prompt), SettingsRead::Applied);
    EXPECT_EQ(Of(store), (Settings{false, false, "", false, false}));

    // The zoom, looked for at the start of a line, is found after a lone LF too.
    TempFolder folder;
    TempFolder::Write(folder.Path("zoom.gls"), "Library = Basic\nWord Zoom = 150\n");
    EXPECT_EQ(ApplySettings(store, folder.Path("zoom.gls"), prompt), SettingsRead::Applied);
    EXPECT_EQ(store.WordZoom, 150);
}

// Which dictionary a name from the settings may open at start-up.
TEST(DictionaryPathFromSettings, StaysInsideTheDictionariesOrIsAPathTheUserChose) {
    TempFolder folder;
    const std::string app = folder.Path("app");
    const std::string dictionaries = app + "/Dictionaries/";
    std::filesystem::create_directories(dictionaries + "Greek");
    std::filesystem::create_directories(app + "/Lists");
    std::filesystem::create_directories(folder.Path("home"));
    TempFolder::Write(app + "/glyphora", "a program");
    TempFolder::Write(app + "/Lists/BasicList.csv", "A1");
    TempFolder::Write(folder.Path("home/Mine.gld"), "");
    std::filesystem::create_symlink(app + "/glyphora", dictionaries + "Program.gld");
    const struct {
        std::string name;
        std::optional<std::string> path;
    } cases[] = {
        {"Words.gld", dictionaries + "Words.gld"},
        {"Greek/Words.gld", dictionaries + "Greek/Words.gld"},
        {"Missing.gld", dictionaries + "Missing.gld"}, // the start then offers another one
        {folder.Path("home/Mine.gld"), folder.Path("home/Mine.gld")},
        {app + "/Dictionaries/Words.gld", app + "/Dictionaries/Words.gld"},
        {"", std::nullopt},
        {"../glyphora", std::nullopt},
        {"Greek/../../glyphora", std::nullopt},
        {"Greek", std::nullopt},
        {"Greek/", std::nullopt},
        {"Program.gld", std::nullopt}, // a link to the program's own binary
        {app + "/glyphora", std::nullopt},
        {app + "/Lists/BasicList.csv", std::nullopt},
        {app + "/Dictionaries/../Lists/BasicList.csv", std::nullopt},
        {"Words\n.gld", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DictionaryPathFromSettings(c.name, dictionaries, app), c.path) << c.name;
}

TEST(FindSettingValue, TellsWhetherTheKeyWasComplete) {
    bool complete = false;
    EXPECT_EQ(FindSettingValue("a = 1\r\n", "b", &complete), "");
    EXPECT_TRUE(complete);
    EXPECT_EQ(FindSettingValue("A=  x y \r\n", "a", &complete), "x y");
    EXPECT_TRUE(complete);
    EXPECT_EQ(FindSettingValue("a 1\r\n", "a", &complete), "");
    EXPECT_FALSE(complete);
    EXPECT_EQ(FindSettingValue("a = 1", "a", &complete), "");
    EXPECT_FALSE(complete);
}

TEST(WriteSettings, WritesTheLayoutAndReadsBack) {
    ProgramSettings store;
    store.LibraryIsBasic = false;
    store.ShowDictionaryInfo = false;
    store.DictionaryName = "Greek Words.gld";
    store.WordZoom = 200;
    EXPECT_EQ(SettingsText(store), "Glyphora Settings: \r\n\r\nLibrary = Extended\r\n"
                                   "Direction = Left\r\nDictionary Name = Greek Words.gld\r\n"
                                   "Show About = True\r\nShow Dictionary Info = False\r\n"
                                   "Word Zoom = 200\r\n\r\n");
    TempFolder folder;
    const std::string path = folder.Path("System/Settings.gls"); // System is missing
    ASSERT_TRUE(WriteSettings(store, path));
    ProgramSettings back;
    ScriptedPrompter prompt;
    ApplySettings(back, path, prompt);
    EXPECT_EQ(Of(back), Of(store));
    EXPECT_EQ(back.WordZoom, 200);
}

// The zoom of the word display was added after the five settings: a file without it, or with
// a value that is no step of the zoom, still opens at a zoom the commands can step from.
TEST(ApplySettings, ReadsTheWordZoomAtTheNearestStep) {
    const std::pair<const char*, int> cases[] = {
        {"Dictionary Name = a\r\nWord Zoom = 150\r\n", 150},
        {"Dictionary Name = a\r\nword zoom=160 \r\n", 150},
        {"Dictionary Name = a\r\nWord Zoom = 9000\r\n", 400},
        {"Dictionary Name = a\r\nWord Zoom = 10\r\n", 50},
        {"Dictionary Name = a\r\nWord Zoom = big\r\n", 100},
        {"Dictionary Name = a\r\nWord Zoom = 150%\r\n", 100},
        {"Dictionary Name = a\r\n", 100},
        // Settings that stop being read stop before the zoom as well.
        {"Word Zoom = 200\r\nDirection", 100},
        {"Dictionary Name = Word Zoom.gld\r\nShow About = 150\r\nWord Zoom = 300\r\n", 300},
    };
    for (const auto& [text, zoom] : cases) {
        TempFolder folder;
        TempFolder::Write(folder.Path("Settings.gls"), text);
        ProgramSettings store;
        store.WordZoom = 300;
        ScriptedPrompter prompt;
        ApplySettings(store, folder.Path("Settings.gls"), prompt);
        EXPECT_EQ(store.WordZoom, zoom) << text;
    }
}

TEST(WriteSettings, FailuresAreSilentAndKeepTheOldFile) {
    TempFolder folder;
    const std::string path = folder.Path("Settings.gls");
    TempFolder::Write(path, "old");
    ProgramSettings store;
    EXPECT_FALSE(WriteSettings(store, path, WriteFaults{10, false}));
    EXPECT_FALSE(WriteSettings(store, path, WriteFaults{{}, true}));
    EXPECT_EQ(TempFolder::Read(path), "old");
    EXPECT_FALSE(WriteSettings(store, folder.Path("a/b/Settings.gls"))); // only System is made
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// The lines of our own after the five: they round-trip any path but one with a line end, and
// leave the five as they are.
TEST(RememberedSettings, RoundTripAfterTheFive) {
    ProgramSettings store;
    store.DictionaryName = "Greek Words.gld";
    store.Remembered.DictionaryPath = "/home/u/My Words/Greek Words.gld";
    store.Remembered.RecentDictionaries = {"/home/u/My Words/Greek Words.gld",
                                           "/mnt/a=b, \"c\"/Library = Extended.gld",
                                           "/home/u/Dictionaries/Words.gld"};
    store.Remembered.MainWindowGeometry = "AdnQywADAAAAAAAA+w==";
    store.Remembered.GroupTypedSigns = true;
    store.Remembered.Language = "de";
    const std::string text = SettingsText(store);
    // The layout of the five and the zoom stays, ours follow it, and the file still ends with an
    // empty line.
    EXPECT_TRUE(text.starts_with("Glyphora Settings: \r\n\r\nLibrary = Basic\r\n"));
    EXPECT_NE(text.find("Show Dictionary Info = True\r\nWord Zoom = 100\r\nDictionary Path = "
                        "/home/u/My Words/Greek Words.gld\r\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n\r\n"));

    TempFolder folder;
    ASSERT_TRUE(WriteSettings(store, folder.Path("Settings.gls")));
    ProgramSettings back;
    ScriptedPrompter prompt;
    ApplySettings(back, folder.Path("Settings.gls"), prompt);
    EXPECT_EQ(Of(back), Of(store)); // "Library = Extended" inside a path switches nothing
    EXPECT_EQ(back.Remembered.DictionaryPath, store.Remembered.DictionaryPath);
    EXPECT_EQ(back.Remembered.RecentDictionaries, store.Remembered.RecentDictionaries);
    EXPECT_EQ(back.Remembered.MainWindowGeometry, store.Remembered.MainWindowGeometry);
    EXPECT_TRUE(back.Remembered.GroupTypedSigns);
    EXPECT_EQ(back.Remembered.Language, "de");
}

TEST(RememberedSettings, TheYodChosenComesBackAndAnUnknownOneIsTheHook) {
    TempFolder folder;
    ScriptedPrompter prompt;
    for (const YodLetter yod :
         {YodLetter::IWithHookAbove, YodLetter::GlottalI, YodLetter::IWithRightHalfRing}) {
        ProgramSettings store;
        store.Remembered.Yod = yod;
        ASSERT_TRUE(WriteSettings(store, folder.Path("Settings.gls")));
        ProgramSettings back;
        back.Remembered.Yod = YodLetter::GlottalI;
        ApplySettings(back, folder.Path("Settings.gls"), prompt);
        EXPECT_EQ(back.Remembered.Yod, yod) << YodName(yod);
    }
    TempFolder::Write(folder.Path("Settings.gls"),
                      "Library = Basic\r\nTransliteration Yod = j\r\n");
    ProgramSettings back;
    back.Remembered.Yod = YodLetter::GlottalI;
    ApplySettings(back, folder.Path("Settings.gls"), prompt);
    EXPECT_EQ(back.Remembered.Yod, YodLetter::IWithHookAbove);
}

TEST(RememberedSettings, ThePlainDefaultsWriteNoLineOfOurs) {
    EXPECT_EQ(SettingsText(ProgramSettings()).find("Dictionary Path"), std::string::npos);
    EXPECT_EQ(SettingsText(ProgramSettings()).find("Recent"), std::string::npos);
    EXPECT_EQ(SettingsText(ProgramSettings()).find("Yod"), std::string::npos);
    EXPECT_EQ(SettingsText(ProgramSettings()).find("Group Typed Signs"), std::string::npos);
}

TEST(RememberedSettings, APathWithALineEndIsNotWritten) {
    ProgramSettings store;
    store.Remembered.DictionaryPath = "/tmp/two\nlines.gld";
    store.Remembered.RecentDictionaries = {"/tmp/a.gld", "/tmp/b\r.gld", "/tmp/c.gld"};
    ProgramSettings back;
    TempFolder folder;
    ASSERT_TRUE(WriteSettings(store, folder.Path("Settings.gls")));
    ScriptedPrompter prompt;
    ApplySettings(back, folder.Path("Settings.gls"), prompt);
    EXPECT_EQ(back.Remembered.DictionaryPath, "");
    EXPECT_EQ(back.Remembered.RecentDictionaries,
              (std::vector<std::string>{"/tmp/a.gld", "/tmp/c.gld"}));
}

struct LineCase {
    const char* name;
    std::string text;
    std::optional<std::string> value; ///< of "Recent Dictionary 1"
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class FindSettingLineCase : public ::testing::TestWithParam<LineCase> {};

TEST_P(FindSettingLineCase, LooksAtTheStartOfALineOnly) {
    EXPECT_EQ(FindSettingLine(GetParam().text, "Recent Dictionary 1"), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindSettingLineCase,
    ::testing::Values(
        LineCase{"Plain", "a = 1\r\nRecent Dictionary 1 = /x.gld\r\n", "/x.gld"},
        LineCase{"LineFeedsOnly", "a = 1\nRecent Dictionary 1 = /x.gld\n", "/x.gld"},
        LineCase{"LastLineWithoutEnd", "Recent Dictionary 1 = /x.gld", "/x.gld"},
        LineCase{"CaseAndBlanks", "  recent dictionary 1\t=  /x y.gld \r\n", "/x y.gld"},
        LineCase{"InsideAnotherValue", "Dictionary Path = /Recent Dictionary 1 = trap.gld\r\n",
                 std::nullopt},
        LineCase{"ALongerKey", "Recent Dictionary 10 = /ten.gld\r\n", std::nullopt},
        LineCase{"NoEquals", "Recent Dictionary 1 /x.gld\r\n", std::nullopt},
        LineCase{"FirstOneWins", "Recent Dictionary 1 = /a.gld\r\nRecent Dictionary 1 = /b.gld\r\n",
                 "/a.gld"},
        LineCase{"EmptyValue", "Recent Dictionary 1 =\r\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RememberedSettings, RecentDictionariesReadInOrderOnceEach) {
    const std::string text = "Dictionary Name = a.gld\r\n"
                             "Recent Dictionary 2 = /b.gld\r\nRecent Dictionary 1 = /a.gld\r\n"
                             "Recent Dictionary 3 = /a.gld\r\nRecent Dictionary 9 = /i.gld\r\n"
                             "Recent Dictionary 5 = /e.gld\r\n";
    TempFolder folder;
    TempFolder::Write(folder.Path("Settings.gls"), text);
    ProgramSettings store;
    store.Remembered.RecentDictionaries = {"/stale.gld"};
    ScriptedPrompter prompt;
    ApplySettings(store, folder.Path("Settings.gls"), prompt);
    EXPECT_EQ(store.Remembered.RecentDictionaries,
              (std::vector<std::string>{"/a.gld", "/b.gld", "/e.gld"}));
}

} // namespace
} // namespace glyphora
