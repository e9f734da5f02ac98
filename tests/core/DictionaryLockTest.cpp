// One writer per dictionary: the lock is refused while held, taken over from a dead holder,
// one for every name of the file, and never held by two at once.
#include "core/DictionaryLock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

class DictionaryLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        TempFolder::Write(words, "\"L\",\"B\",\"\",\"A1\",\"\",\"\",\"\"\r\n");
    }
    TempFolder folder;
    const std::string words = folder.Path("Words.gld");
};

// Two holders in one process stand for two programs: the kernel lock belongs to an open file.
TEST_F(DictionaryLockTest, ASecondWriterIsRefusedAndToldWhoHasIt) {
    DictionaryLock first;
    ASSERT_EQ(first.Acquire(words, "Glyphora"), DictionaryLock::Result::Taken);
    EXPECT_TRUE(first.Held());
    EXPECT_TRUE(fs::exists(folder.Path(".Words.gld.lock")));
    DictionaryLock second;
    ASSERT_EQ(second.Acquire(words, "glyphora-cli"), DictionaryLock::Result::HeldElsewhere);
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(second.Holder().program, "Glyphora");
    EXPECT_EQ(second.Holder().pid, ::getpid());
    EXPECT_GT(second.Holder().since, 0);
    const std::string said = DescribeHolder(second.Holder());
    EXPECT_TRUE(said.starts_with("Glyphora (process " + std::to_string(::getpid()) + " of "))
        << said;
    ASSERT_TRUE(HeldLockOf(words));
    EXPECT_EQ(HeldLockOf(words)->program, "Glyphora");

    // Asking again for the same dictionary keeps the lock; another dictionary lets it go.
    EXPECT_EQ(first.Acquire(words, "Glyphora"), DictionaryLock::Result::Taken);
    EXPECT_EQ(first.Acquire(folder.Path("Other.gld"), "Glyphora"), DictionaryLock::Result::Taken);
    EXPECT_FALSE(fs::exists(folder.Path(".Words.gld.lock")));
    EXPECT_FALSE(HeldLockOf(words));
    EXPECT_EQ(second.Acquire(words, "glyphora-cli"), DictionaryLock::Result::Taken);
    first.Release();
    EXPECT_FALSE(fs::exists(folder.Path(".Other.gld.lock")));
}

TEST_F(DictionaryLockTest, EveryNameOfTheFileHasTheOneLock) {
    fs::create_directory(folder.Path("sub"));
    fs::create_symlink(words, folder.Path("sub/link.gld"));
    DictionaryLock first;
    ASSERT_EQ(first.Acquire(words, "Glyphora"), DictionaryLock::Result::Taken);
    for (const std::string& name : {folder.Path("sub/link.gld"), folder.Path("sub/../Words.gld")}) {
        DictionaryLock other;
        EXPECT_EQ(other.Acquire(name, "Glyphora"), DictionaryLock::Result::HeldElsewhere) << name;
    }
}

// A holder killed with SIGKILL, and a lock file left by a process long gone: taken over.
TEST_F(DictionaryLockTest, TheLockOfADeadProcessIsTakenOver) {
    const pid_t child = ::fork();
    if (child == 0) {
        DictionaryLock held;
        held.Acquire(words, "Glyphora");
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(folder.Path(".Words.gld.lock"))); // left behind
    EXPECT_FALSE(HeldLockOf(words));
    DictionaryLock after;
    EXPECT_EQ(after.Acquire(words, "Glyphora"), DictionaryLock::Result::Taken);
    EXPECT_EQ(HeldLockOf(words)->pid, ::getpid());
}

// A folder where no lock file can be made: no lock, and no refusal either (nobody can save
// there). Root may write anywhere, so only an ordinary user sees it.
TEST_F(DictionaryLockTest, NoLockWhereNoFileCanBeMade) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write to any folder";
    ::chmod(folder.path().c_str(), 0555);
    DictionaryLock lock;
    EXPECT_EQ(lock.Acquire(words, "Glyphora"), DictionaryLock::Result::Taken);
    EXPECT_FALSE(lock.Held());
    ::chmod(folder.path().c_str(), 0755);
}

// Many processes taking and giving up the lock at once: never two holders at a time, also
// while holders remove the lock file as they go.
TEST_F(DictionaryLockTest, NeverTwoHoldersAtOnce) {
    const std::string marker = folder.Path("holder");
    std::vector<pid_t> children;
    for (int c = 0; c < 6; ++c) {
        const pid_t child = ::fork();
        if (child == 0) {
            int violations = 0;
            for (int taken = 0; taken < 150;) {
                DictionaryLock lock;
                if (lock.Acquire(words, "glyphora-cli") != DictionaryLock::Result::Taken)
                    continue;
                const int fd = ::open(marker.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
                if (fd < 0)
                    ++violations;
                else
                    ::close(fd);
                ::unlink(marker.c_str());
                ++taken;
            }
            ::_exit(violations == 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

} // namespace
} // namespace glyphora
