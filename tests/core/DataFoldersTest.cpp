// Where the program's own files live: the portable layout, the user's base folders, and the
// first start that fills the latter from the program folder.
#include "core/DataFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/core/SmallDisk.h"
#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// A program folder with the shipped settings and two dictionaries, and empty base folders.
struct Installed {
    Installed() {
        fs::create_directories(app + "/System");
        fs::create_directories(app + "/Dictionaries/Extra");
        TempFolder::Write(app + "/System/Settings.gls", "shipped settings");
        TempFolder::Write(app + "/Dictionaries/Words.gld", "sample words");
        TempFolder::Write(app + "/Dictionaries/Greek.gld", "greek words");
    }
    TempFolder temp;
    std::string app = temp.Path("Glyphora");
    BaseFolders base{temp.Path("home/.config"), temp.Path("home/.local/share"),
                     temp.Path("home/Pictures")};
};

TEST(DataFolders, PortableKeepsEverythingBesideTheProgram) {
    const DataFolders folders = PortableDataFolders("/opt/G");
    EXPECT_TRUE(folders.portable);
    EXPECT_EQ(folders.settingsFile, "/opt/G/System/Settings.gls");
    EXPECT_EQ(folders.dictionariesFolder, "/opt/G/Dictionaries/");
    EXPECT_EQ(folders.imagesFolder, "/opt/G/Images");
    EXPECT_EQ(folders.userDataFolder, "/opt/G/System");
}

TEST(DataFolders, UsersOwnFoldersFollowTheBaseFolders) {
    const DataFolders folders = UserDataFolders("/usr/Glyphora", {"/h/.config", "/h/data", "/h/P"});
    EXPECT_FALSE(folders.portable);
    EXPECT_EQ(folders.settingsFile, "/h/.config/Glyphora/Settings.gls");
    EXPECT_EQ(folders.dictionariesFolder, "/h/data/Glyphora/Dictionaries/");
    EXPECT_EQ(folders.imagesFolder, "/h/P");
    EXPECT_EQ(folders.userDataFolder, "/h/data/Glyphora");
    EXPECT_EQ(folders.shippedSettingsFile, "/usr/Glyphora/System/Settings.gls");
    EXPECT_EQ(folders.shippedDictionariesFolder, "/usr/Glyphora/Dictionaries/");
}

TEST(DataFolders, AWritableProgramFolderIsPortable) {
    Installed installed;
    EXPECT_TRUE(ChooseDataFolders(installed.app, installed.base).portable);
}

// Root may write anywhere, so only an ordinary user sees the installed case here; the
// end-to-end install test runs the program as such a user.
TEST(DataFolders, AReadOnlyProgramFolderGivesTheUsersOwn) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write to any folder";
    for (const char* folder : {"", "/System", "/Dictionaries"}) {
        Installed installed;
        ::chmod((installed.app + folder).c_str(), 0555);
        EXPECT_FALSE(ChooseDataFolders(installed.app, installed.base).portable) << folder;
        ::chmod((installed.app + folder).c_str(), 0755);
    }
}

TEST(DataFolders, TheFirstStartCopiesTheSettingsAndDictionaries) {
    Installed installed;
    const DataFolders folders = UserDataFolders(installed.app, installed.base);
    PrepareUserFolders(folders);
    EXPECT_EQ(TempFolder::Read(folders.settingsFile), "shipped settings");
    EXPECT_EQ(TempFolder::Read(folders.dictionariesFolder + "Words.gld"), "sample words");
    EXPECT_EQ(TempFolder::Read(folders.dictionariesFolder + "Greek.gld"), "greek words");
    EXPECT_FALSE(fs::exists(folders.dictionariesFolder + "Extra")); // files only
}

TEST(DataFolders, LaterStartsKeepWhatTheUserHas) {
    Installed installed;
    const DataFolders folders = UserDataFolders(installed.app, installed.base);
    PrepareUserFolders(folders);
    TempFolder::Write(folders.settingsFile, "the user's settings");
    TempFolder::Write(folders.dictionariesFolder + "Words.gld", "edited words");
    fs::remove(folders.dictionariesFolder + "Greek.gld");
    PrepareUserFolders(folders);
    EXPECT_EQ(TempFolder::Read(folders.settingsFile), "the user's settings");
    EXPECT_EQ(TempFolder::Read(folders.dictionariesFolder + "Words.gld"), "edited words");
    EXPECT_FALSE(fs::exists(folders.dictionariesFolder + "Greek.gld"));
    // A settings file the user deleted starts again from the shipped one.
    fs::remove(folders.settingsFile);
    PrepareUserFolders(folders);
    EXPECT_EQ(TempFolder::Read(folders.settingsFile), "shipped settings");
}

// The first start on a full disk (a small file system for the user's data): the sample that
// did not fit is said, and comes at the first start with room.
TEST(DataFolders, ASampleThatDidNotFitComesAtALaterStart) {
    Installed installed;
    TempFolder::Write(installed.app + "/Dictionaries/Words.gld", std::string(100'000, 'w'));
    const std::string disk = installed.base.dataHome;
    testing::SmallDisk small(disk, "64k");
    if (!small.Mounted())
        GTEST_SKIP() << small.Why();
    const DataFolders folders = UserDataFolders(installed.app, installed.base);
    EXPECT_EQ(PrepareUserFolders(folders),
              "Glyphora could not copy its own Words.gld into " + disk +
                  "/Glyphora/Dictionaries: No space left on device. The disk is full: once "
                  "there is room, the copy is made at the next start.");
    EXPECT_FALSE(fs::exists(folders.dictionariesFolder + "Words.gld"));
    EXPECT_EQ(TempFolder::Read(folders.dictionariesFolder + "Greek.gld"), "greek words");
    // Still no room: said again.
    EXPECT_NE(PrepareUserFolders(folders), "");

    ASSERT_TRUE(small.Resize("1m"));
    EXPECT_EQ(PrepareUserFolders(folders), "");
    EXPECT_EQ(TempFolder::Read(folders.dictionariesFolder + "Words.gld").size(), 100'000u);
    // Copied once: deleted by the user, it stays deleted.
    fs::remove(folders.dictionariesFolder + "Words.gld");
    EXPECT_EQ(PrepareUserFolders(folders), "");
    EXPECT_FALSE(fs::exists(folders.dictionariesFolder + "Words.gld"));
}

// A folder that may not be written: the same, without a full disk to speak of.
TEST(DataFolders, ACopyRefusedNamesTheReason) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write to any folder";
    Installed installed;
    const DataFolders folders = UserDataFolders(installed.app, installed.base);
    fs::create_directories(folders.dictionariesFolder);
    ::chmod(folders.dictionariesFolder.c_str(), 0555);
    const std::string message = PrepareUserFolders(folders);
    ::chmod(folders.dictionariesFolder.c_str(), 0755);
    EXPECT_EQ(message, "Glyphora could not copy its own Greek.gld and Words.gld into " +
                           installed.base.dataHome +
                           "/Glyphora/Dictionaries: Permission denied. Once that is mended, the "
                           "copy is made at the next start.");
    EXPECT_EQ(PrepareUserFolders(folders), "");
    EXPECT_EQ(TempFolder::Read(folders.dictionariesFolder + "Words.gld"), "sample words");
}

TEST(DataFolders, ThePortableLayoutIsLeftAlone) {
    Installed installed;
    PrepareUserFolders(PortableDataFolders(installed.app));
    EXPECT_FALSE(fs::exists(installed.temp.Path("home")));
}

TEST(DataFolders, ShippedFilesMissingMakeEmptyFolders) {
    Installed installed;
    fs::remove_all(installed.app);
    const DataFolders folders = UserDataFolders(installed.app, installed.base);
    PrepareUserFolders(folders);
    EXPECT_FALSE(fs::exists(folders.settingsFile));
    EXPECT_TRUE(fs::is_directory(folders.dictionariesFolder));
    EXPECT_TRUE(fs::is_empty(folders.dictionariesFolder));
}

// The environment of one case, restored afterwards.
class Environment {
public:
    void Set(const char* name, std::optional<std::string> value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        Apply(name, value);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            Apply(it->first, it->second);
    }

private:
    static void Apply(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct EnvironmentCase {
    const char* name;
    std::optional<std::string> configHome, dataHome;
    BaseFolders expected;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
    *os << c.name;
}

class BaseFoldersCase : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(BaseFoldersCase, FollowTheFreedesktopRules) {
    Environment environment;
    environment.Set("HOME", "/home/ann");
    environment.Set("XDG_CONFIG_HOME", GetParam().configHome);
    environment.Set("XDG_DATA_HOME", GetParam().dataHome);
    const BaseFolders found = BaseFoldersFromEnvironment();
    EXPECT_EQ(found.configHome, GetParam().expected.configHome);
    EXPECT_EQ(found.dataHome, GetParam().expected.dataHome);
    EXPECT_EQ(found.pictures, GetParam().expected.pictures);
}

const BaseFolders kHomeDefaults{"/home/ann/.config", "/home/ann/.local/share",
                                "/home/ann/Pictures"};

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseFoldersCase,
    ::testing::Values(EnvironmentCase{"Unset", std::nullopt, std::nullopt, kHomeDefaults},
                      EnvironmentCase{"Empty", "", "", kHomeDefaults},
                      EnvironmentCase{"Relative", "conf", "data/", kHomeDefaults},
                      EnvironmentCase{"Absolute",
                                      "/etc/ann/",
                                      "/srv/ann",
                                      {"/etc/ann", "/srv/ann", "/home/ann/Pictures"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace glyphora
