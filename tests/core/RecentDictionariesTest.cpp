// The recent dictionaries and the dictionary opened at start.
#include "core/RecentDictionaries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/DictionaryStore.h"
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

TEST(StartupDictionaryPath, TheRememberedPathWhileItsNameStillHolds) {
    TempFolder folder;
    const std::string elsewhere = folder.Path("Greek.gld");
    TempFolder::Write(elsewhere, "");
    const std::string dictionaries = "/prog/Dictionaries/";
    EXPECT_EQ(StartupDictionaryPath(dictionaries, "Greek.gld", elsewhere), elsewhere);
    // The name was edited in the settings: it wins.
    EXPECT_EQ(StartupDictionaryPath(dictionaries, "Words.gld", elsewhere),
              dictionaries + "Words.gld");
    // The file is gone (a portable folder moved to another machine): the dictionaries folder.
    EXPECT_EQ(StartupDictionaryPath(dictionaries, "Gone.gld", folder.Path("Gone.gld")),
              dictionaries + "Gone.gld");
    // A folder of that name is no dictionary.
    std::filesystem::create_directory(folder.Path("Folder.gld"));
    EXPECT_EQ(StartupDictionaryPath(dictionaries, "Folder.gld", folder.Path("Folder.gld")),
              dictionaries + "Folder.gld");
    EXPECT_EQ(StartupDictionaryPath(dictionaries, "Words.gld", ""), dictionaries + "Words.gld");
}

TEST(AbsolutePath, ResolvesAgainstTheCurrentFolderWithoutDotSteps) {
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(AbsolutePath("a/../b.gld"), here + "/b.gld");
    EXPECT_EQ(AbsolutePath("/x/./y/../Words.gld"), "/x/Words.gld");
    EXPECT_EQ(AbsolutePath(""), "");
}

} // namespace
} // namespace glyphora
