// Where the review database goes: the program folder when the user may write there, else the
// user's data folder; and one name for each dictionary file, however it is reached.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "review/ReviewLocations.h"
#include "tests/core/TempFolder.h"
#include "tests/review/AsOrdinaryUser.h"

using namespace glyphora::review;
using glyphora::testing::TempFolder;

namespace {

class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
            had_ = true;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(ReviewLocations, AWritableProgramFolderKeepsTheDatabaseInSystem) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path("System"));
    EXPECT_EQ(DefaultReviewDatabasePath(folder.path()), folder.Path("System/reviews.sqlite3"));
}

TEST(ReviewLocations, OtherwiseTheUsersDataFolder) {
    TempFolder folder;
    Environment home("HOME", "/home/learner");
    {
        Environment data("XDG_DATA_HOME", "/data/learner");
        EXPECT_EQ(DefaultReviewDatabasePath(folder.path()),
                  "/data/learner/Glyphora/reviews.sqlite3");
    }
    for (const char* ignored : {"relative/data", ""}) {
        Environment data("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DefaultReviewDatabasePath(folder.path()),
                  "/home/learner/.local/share/Glyphora/reviews.sqlite3");
    }
    Environment data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DefaultReviewDatabasePath(folder.path()),
              "/home/learner/.local/share/Glyphora/reviews.sqlite3")
        << "no System folder";
}

// A program installed for every user: its System folder is not the user's to write. Root may
// write anywhere, so this runs as an ordinary user when the tests run as root.
TEST(ReviewLocations, ASystemFolderTheUserCannotWriteIsPassedOver) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path("System"));
    std::filesystem::permissions(folder.Path("System"), std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec |
                                                            std::filesystem::perms::others_read |
                                                            std::filesystem::perms::others_exec);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    EXPECT_EQ(glyphora::testing::AsOrdinaryUser([&] {
                  setenv("XDG_DATA_HOME", "/data/learner", 1);
                  return DefaultReviewDatabasePath(folder.path()) ==
                                 "/data/learner/Glyphora/reviews.sqlite3"
                             ? 0
                             : 1;
              }),
              0);
}

TEST(ReviewLocations, EveryPathToOneFileNamesOneDictionary) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path("words"));
    TempFolder::Write(folder.Path("words/Words.gld"), "");
    std::filesystem::create_symlink(folder.Path("words"), folder.Path("link"));
    const std::string name = DictionaryIdentity(folder.Path("words/Words.gld"));
    EXPECT_EQ(DictionaryIdentity(folder.Path("link/Words.gld")), name);
    EXPECT_EQ(DictionaryIdentity(folder.Path("words/../words/./Words.gld")), name);
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path("words"));
    EXPECT_EQ(DictionaryIdentity("Words.gld"), name);
    std::filesystem::current_path(here);
    EXPECT_NE(DictionaryIdentity(folder.Path("words/Other.gld")), name);
}

} // namespace
