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
    Environment data("XDG_DATA_HOME", "/data/learner");
    for (const bool withSystem : {true, false}) {
        TempFolder folder;
        if (withSystem)
            std::filesystem::create_directories(folder.Path("System"));
        EXPECT_EQ(DefaultReviewDatabasePath(folder.path()), folder.Path("System/reviews.sqlite3"))
            << (withSystem ? "with" : "without") << " a System folder";
    }
}

// The environment's base folders as the program's own folders follow them; an installed program
// folder is read-only, which only an ordinary user notices.
TEST(ReviewLocations, OtherwiseTheUsersDataFolder) {
    struct Case {
        const char* dataHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/learner", "/data/learner/Glyphora/reviews.sqlite3"},
        {"relative/data", "/home/learner/.local/share/Glyphora/reviews.sqlite3"},
        {"", "/home/learner/.local/share/Glyphora/reviews.sqlite3"},
        {nullptr, "/home/learner/.local/share/Glyphora/reviews.sqlite3"},
    };
    TempFolder folder;
    namespace fs = std::filesystem;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    for (const Case& c : cases)
        EXPECT_EQ(glyphora::testing::AsOrdinaryUser([&] {
                      Environment home("HOME", "/home/learner");
                      Environment data("XDG_DATA_HOME", c.dataHome);
                      return DefaultReviewDatabasePath(folder.path()) == c.expected ? 0 : 1;
                  }),
                  0)
            << (c.dataHome ? c.dataHome : "no XDG_DATA_HOME");
    fs::permissions(folder.path(), fs::perms::owner_all);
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
