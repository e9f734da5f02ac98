// The recent dictionaries and the dictionary opened at start.
#include "core/RecentDictionaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/ProgramSettings.h"
#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

using testing::TempFolder;
using List = std::vector<std::string>;

TEST(RecentDictionaries, TheLatestComesFirstOnceAndTheOldestGoes) {
    List recent;
    for (const char* path : {"/a", "/b", "/c"})
        AddRecentDictionary(recent, path);
    EXPECT_EQ(recent, (List{"/c", "/b", "/a"}));
    AddRecentDictionary(recent, "/a");
    EXPECT_EQ(recent, (List{"/a", "/c", "/b"}));
    AddRecentDictionary(recent, "");
    EXPECT_EQ(recent.size(), 3u);
    for (int i = 0; i < 10; ++i)
        AddRecentDictionary(recent, "/n" + std::to_string(i));
    ASSERT_EQ(recent.size(), static_cast<std::size_t>(kRecentDictionaries));
    EXPECT_EQ(recent.front(), "/n9");
    EXPECT_EQ(recent.back(), "/n2");
    RemoveRecentDictionary(recent, "/n5");
    EXPECT_EQ(std::count(recent.begin(), recent.end(), "/n5"), 0);
}

// Settings with the user's own folders, as an installed program has them.
struct UserLayout {
    TempFolder folder;
    ProgramSettings store;
    UserLayout() {
        namespace fs = std::filesystem;
        for (const char* sub : {"program/Lists", "program/System", "data/Glyphora/Dictionaries",
                                "config/Glyphora", "elsewhere"})
            fs::create_directories(folder.Path(sub));
        store.AppFolder = folder.Path("program");
        store.DictionariesFolder = folder.Path("data/Glyphora/Dictionaries/");
        store.UserDataFolder = folder.Path("data/Glyphora");
        store.SettingsFile = folder.Path("config/Glyphora/Settings.gls");
    }
    std::optional<std::string> Start(const std::string& name, const std::string& remembered) {
        store.DictionaryName = name;
        store.Remembered.DictionaryPath = remembered;
        return StartupDictionaryPath(store);
    }
};

TEST(StartupDictionaryPath, TheRememberedPathWhileItsNameStillHolds) {
    UserLayout user;
    const std::string elsewhere = user.folder.Path("elsewhere/Greek.gld");
    TempFolder::Write(elsewhere, "");
    const std::string& dictionaries = user.store.DictionariesFolder;
    EXPECT_EQ(user.Start("Greek.gld", elsewhere), elsewhere);
    // The name was edited in the settings: it wins.
    EXPECT_EQ(user.Start("Words.gld", elsewhere), dictionaries + "Words.gld");
    // The file is gone (a portable folder moved to another machine): the dictionaries folder.
    EXPECT_EQ(user.Start("Gone.gld", user.folder.Path("elsewhere/Gone.gld")),
              dictionaries + "Gone.gld");
    // A folder of that name is no dictionary.
    std::filesystem::create_directory(user.folder.Path("elsewhere/Folder.gld"));
    EXPECT_EQ(user.Start("Folder.gld", user.folder.Path("elsewhere/Folder.gld")),
              dictionaries + "Folder.gld");
    EXPECT_EQ(user.Start("Words.gld", ""), dictionaries + "Words.gld");
}

// A save would overwrite whatever the settings name: none of the files the program keeps for
// itself, in the program folder or in the user's own folders, is taken for a dictionary, by
// its name or by a remembered path.
TEST(StartupDictionaryPath, NeverOneOfTheProgramsOwnFiles) {
    UserLayout user;
    const std::string& dictionaries = user.store.DictionariesFolder;
    const std::string reviews = user.folder.Path("data/Glyphora/reviews.sqlite3");
    const std::string settings = user.store.SettingsFile;
    const std::string list = user.folder.Path("program/Lists/Phonetic.csv");
    for (const std::string& own : {reviews, settings, list})
        TempFolder::Write(own, "x");
    struct Case {
        std::string name;
        std::string remembered;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Words.gld", "", dictionaries + "Words.gld"},
        {"../reviews.sqlite3", "", std::nullopt},
        {"../../../config/Glyphora/Settings.gls", "", std::nullopt},
        {reviews, "", std::nullopt},
        {settings, "", std::nullopt},
        {list, "", std::nullopt},
        {"/a/b/c.gld", "", "/a/b/c.gld"}, // a path the user chose, not the program's
        // A remembered path to one of the program's files is passed over for the name.
        {"reviews.sqlite3", reviews, dictionaries + "reviews.sqlite3"},
        {"Settings.gls", settings, dictionaries + "Settings.gls"},
        {"Phonetic.csv", list, dictionaries + "Phonetic.csv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(user.Start(c.name, c.remembered), c.expected) << c.name << " / " << c.remembered;
}

TEST(AbsolutePath, ResolvesAgainstTheCurrentFolderWithoutDotSteps) {
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(AbsolutePath("a/../b.gld"), here + "/b.gld");
    EXPECT_EQ(AbsolutePath("/x/./y/../Words.gld"), "/x/Words.gld");
    EXPECT_EQ(AbsolutePath(""), "");
}

} // namespace
} // namespace glyphora
