// Atomic writes under faults: whatever fails, the previous file stays byte-identical; nothing
// but the target is ever left in its folder, even by a writer killed midway.
#include "core/FileIO.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/DictionaryFile.h"
#include "tests/core/SmallDisk.h"
#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

using testing::TempFolder;

const std::string kOld = "\"R\",\"B\",\"\",\"A1\",\"\",\"old\",\"\"\r\n";
const std::string kNew(100000, 'n');

struct FaultCase {
    const char* name;
    WriteFaults faults;
    WriteResult::Status status;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteUnderFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WriteUnderFault, LeavesThePreviousFileIntact) {
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
    TempFolder::Write(path, kOld);
    const WriteResult r = WriteFileAtomically(path, kNew, GetParam().faults);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_FALSE(r.systemDescription.empty());
    EXPECT_EQ(TempFolder::Read(path), kOld);
    EXPECT_EQ(folder.EntryCount(), 1u); // no temporary file left behind
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteUnderFault,
    ::testing::Values(
        FaultCase{"DiskFullAtStart", {0, false}, WriteResult::Status::OtherError},
        FaultCase{"DiskFullMidway", {4096, false}, WriteResult::Status::OtherError},
        FaultCase{"RenameFails", {{}, true}, WriteResult::Status::OtherError},
        FaultCase{"SyncFails", {{}, false, true}, WriteResult::Status::OtherError},
        FaultCase{"CloseFails", {{}, false, false, true}, WriteResult::Status::OtherError},
        FaultCase{"NamedDiskFullMidway",
                  {4096, false, false, false, true},
                  WriteResult::Status::OtherError},
        FaultCase{
            "NamedRenameFails", {{}, true, false, false, true}, WriteResult::Status::OtherError}),
    [](const auto& info) { return std::string(info.param.name); });

// The names in a folder.
std::set<std::string> Entries(const TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

// Where the system offers unnamed files, a file being written has no name at all; elsewhere it
// has one beside the target, of the program's own pattern.
TEST(AtomicFile, IsUnnamedUntilCommittedOrNamedByThePattern) {
    for (const bool named : {false, true}) {
        TempFolder folder;
        const std::string path = folder.Path("Words.gld");
        TempFolder::Write(path, kOld);
        AtomicFile file;
        WriteFaults faults;
        faults.namedTemporary = named;
        ASSERT_EQ(file.Open(path, faults).status, WriteResult::Status::Ok);
        ASSERT_TRUE(file.Write(kNew));
        const std::set<std::string> during = Entries(folder);
        if (named) {
            ASSERT_EQ(during.size(), 2u);
            const std::string temporary = *during.begin();
            EXPECT_EQ(temporary.rfind(".Words.gld.saving-", 0), 0u) << temporary;
            EXPECT_EQ(temporary.size(), std::string(".Words.gld.saving-").size() + 6);
        } else {
            EXPECT_EQ(during, std::set<std::string>{"Words.gld"});
        }
        EXPECT_EQ(TempFolder::Read(path), kOld);
        ASSERT_EQ(file.Commit().status, WriteResult::Status::Ok);
        EXPECT_EQ(TempFolder::Read(path), kNew);
        EXPECT_EQ(Entries(folder), std::set<std::string>{"Words.gld"});
    }
}

TEST(AtomicFile, ADiscardedFileLeavesNothing) {
    for (const bool named : {false, true}) {
        TempFolder folder;
        const std::string path = folder.Path("Words.gld");
        {
            AtomicFile file;
            WriteFaults faults;
            faults.namedTemporary = named;
            ASSERT_EQ(file.Open(path, faults).status, WriteResult::Status::Ok);
            file.Write(kNew);
        }
        EXPECT_EQ(folder.EntryCount(), 0u);
    }
}

// Holds an exclusive lock on `path` in a child process until the returned process is ended,
// as a save still writing its temporary file would.
pid_t HoldLock(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        ::flock(fd, LOCK_EX);
        [[maybe_unused]] const ssize_t n = ::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char signal = 0;
    [[maybe_unused]] const ssize_t n = ::read(ready[0], &signal, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return child;
}

// A save removes what earlier saves of the same file left behind when they were interrupted,
// but nothing a running save still holds, nothing of another file and nothing of the user's.
TEST(AtomicFile, RemovesLeftoversOfInterruptedSavesOnly) {
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
    TempFolder::Write(path, kOld);
    const std::set<std::string> kept{"Words.gld",
                                     "Words.gld.backup",         // the user's
                                     ".Words.gld.saving-abc",    // not six characters
                                     ".Other.gld.saving-abc123", // another file's
                                     ".Words.gld.saving-inuse1"};
    for (const std::string& name : kept)
        if (name != "Words.gld")
            TempFolder::Write(folder.Path(name), "x");
    TempFolder::Write(folder.Path(".Words.gld.saving-Ab3xQz"), "left by a crash");
    ASSERT_EQ(::mkdir(folder.Path(".Words.gld.saving-folder").c_str(), 0700), 0);
    const pid_t writer = HoldLock(folder.Path(".Words.gld.saving-inuse1"));
    ASSERT_GT(writer, 0);

    const WriteResult written = WriteFileAtomically(path, kNew);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);

    ASSERT_EQ(written.status, WriteResult::Status::Ok);
    std::set<std::string> expected = kept;
    expected.insert(".Words.gld.saving-folder");
    EXPECT_EQ(Entries(folder), expected);
    EXPECT_EQ(TempFolder::Read(path), kNew);
}

// Killed at any moment of a save, a writer leaves the old file or the new one, complete, and
// (where the system offers unnamed files) nothing else; with named temporary files the next
// save clears what the killed ones left.
TEST(AtomicFile, AWriterKilledMidwayLeavesAWholeFile) {
    const std::string big(8 << 20, 'n');
    for (const bool named : {false, true}) {
        TempFolder folder;
        const std::string path = folder.Path("Words.gld");
        TempFolder::Write(path, kOld);
        WriteFaults faults;
        faults.namedTemporary = named;
        int roundsWithALeftover = 0;
        for (int round = 0; round < 12; ++round) {
            const pid_t child = ::fork();
            if (child == 0) {
                for (;;)
                    WriteFileAtomically(path, big, faults);
            }
            ::usleep(static_cast<useconds_t>(3000 + round * 2500));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            const std::string now = TempFolder::Read(path);
            EXPECT_TRUE(now == kOld || now == big) << "a file of " << now.size() << " bytes";
            roundsWithALeftover += folder.EntryCount() > 1;
        }
        // An unnamed file gets its name only for the instant before the rename.
        if (!named) {
            EXPECT_LE(roundsWithALeftover, 1);
        }
        ASSERT_EQ(WriteFileAtomically(path, kNew, faults).status, WriteResult::Status::Ok);
        EXPECT_EQ(Entries(folder), std::set<std::string>{"Words.gld"});
    }
}

// Two programs saving the same file at once: each save is whole, the last one wins, and no
// temporary file of either stays.
TEST(AtomicFile, TwoWritersAtOnceEachWriteAWholeFile) {
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
    const std::string a(1 << 20, 'a');
    const std::string b(1 << 20, 'b');
    std::vector<pid_t> writers;
    for (const std::string* content : {&a, &b}) {
        const pid_t child = ::fork();
        if (child == 0) {
            bool ok = true;
            for (int i = 0; i < 40; ++i) {
                WriteFaults faults;
                faults.namedTemporary = i % 2 == 1;
                ok &= WriteFileAtomically(path, *content, faults).status == WriteResult::Status::Ok;
            }
            ::_exit(ok ? 0 : 1);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string now = TempFolder::Read(path);
    EXPECT_TRUE(now == a || now == b);
    EXPECT_EQ(Entries(folder), std::set<std::string>{"Words.gld"});
}

// A real full disk: a small file system of its own. Mounting needs root (CI runs as root).
TEST(AtomicFile, AFullDiskKeepsTheOldFile) {
    TempFolder folder;
    const std::string disk = folder.Path("disk");
    const testing::SmallDisk small(disk, "64k");
    if (!small.Mounted())
        GTEST_SKIP() << small.Why();
    const std::string path = disk + "/Words.gld";
    TempFolder::Write(path, kOld);
    for (const bool named : {false, true}) {
        WriteFaults faults;
        faults.namedTemporary = named;
        const WriteResult r = WriteFileAtomically(path, std::string(1 << 20, 'n'), faults);
        EXPECT_EQ(r.status, WriteResult::Status::OtherError);
        EXPECT_EQ(r.systemDescription, "No space left on device");
        EXPECT_EQ(TempFolder::Read(path), kOld);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

// Root saving another user's file leaves it that user's.
TEST(AtomicFile, KeepsTheOwnerOfTheFileItReplaces) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save a file that another user owns";
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
    TempFolder::Write(path, kOld);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(WriteFileAtomically(path, kNew).status, WriteResult::Status::Ok);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

TEST(WriteFileAtomically, ReplacesTheFileAndKeepsItsPermissions) {
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
    TempFolder::Write(path, kOld);
    ::chmod(path.c_str(), 0640);
    ASSERT_EQ(WriteFileAtomically(path, kNew).status, WriteResult::Status::Ok);
    EXPECT_EQ(TempFolder::Read(path), kNew);
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(WriteFileAtomically, ReadOnlyTargetIsRefused) {
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
    TempFolder::Write(path, kOld);
    ::chmod(path.c_str(), 0444);
    const WriteResult r = WriteFileAtomically(path, kNew);
    EXPECT_EQ(r.status, WriteResult::Status::AccessDenied);
    EXPECT_EQ(r.systemDescription, "Permission denied");
    EXPECT_EQ(TempFolder::Read(path), kOld);
}

TEST(WriteFileAtomically, MissingFolderAndNoFileName) {
    TempFolder folder;
    const WriteResult missing = WriteFileAtomically(folder.Path("nowhere/Words.gld"), kNew);
    EXPECT_EQ(missing.status, WriteResult::Status::OtherError);
    EXPECT_EQ(missing.systemDescription, "No such file or directory");
    EXPECT_EQ(WriteFileAtomically(folder.path() + "/", kNew).status, WriteResult::Status::NotFound);
    EXPECT_EQ(WriteFileAtomically(folder.path(), kNew).status, WriteResult::Status::OtherError);
}

TEST(WriteFileAtomically, RefusesWhatIsNoRegularFile) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(folder.Path("none").c_str(), folder.Path("dangling").c_str()), 0);
    ASSERT_EQ(::symlink(folder.Path("fifo").c_str(), folder.Path("to-fifo").c_str()), 0);
    ASSERT_EQ(::symlink(folder.Path("loop").c_str(), folder.Path("loop").c_str()), 0);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {folder.Path("fifo"), "Not a regular file"},
        {folder.Path("to-fifo"), "Not a regular file"},
        {"/dev/null", "Not a regular file"},
        {folder.Path("dangling"), "Symbolic link to a file that does not exist"},
        {folder.Path("loop"), "Too many levels of symbolic links"},
        {folder.path(), "Is a directory"},
    };
    for (const auto& c : cases) {
        const WriteResult r = WriteFileAtomically(c.path, kNew);
        EXPECT_EQ(r.status, WriteResult::Status::OtherError) << c.path;
        EXPECT_EQ(r.systemDescription, c.reason) << c.path;
    }
    EXPECT_EQ(Entries(folder), (std::set<std::string>{"fifo", "dangling", "to-fifo", "loop"}));
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    TempFolder folder;
    const std::string real = folder.Path("real.gld");
    const std::string link = folder.Path("link.gld");
    TempFolder::Write(real, kOld);
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_EQ(WriteFileAtomically(link, kNew).status, WriteResult::Status::Ok);
    EXPECT_EQ(TempFolder::Read(real), kNew);
    struct stat info {};
    ::lstat(link.c_str(), &info);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST(ReadFileContents, MissingFolderFifoAndFile) {
    TempFolder folder;
    std::string content = "left over";
    EXPECT_EQ(ReadFileContents(folder.Path("none"), content).status, ReadResult::Status::NotFound);
    EXPECT_EQ(ReadFileContents(folder.path(), content).status, ReadResult::Status::Failed);
    const std::string fifo = folder.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadFileContents(fifo, content).status, ReadResult::Status::Failed);
    EXPECT_TRUE(content.empty());
    TempFolder::Write(folder.Path("f"), kOld);
    EXPECT_EQ(ReadFileContents(folder.Path("f"), content).status, ReadResult::Status::Ok);
    EXPECT_EQ(content, kOld);
    EXPECT_FALSE(ReadFileContents(folder.Path("f"), content, kOld.size()).truncated);
    const ReadResult start = ReadFileContents(folder.Path("f"), content, 5);
    EXPECT_EQ(start.status, ReadResult::Status::Ok);
    EXPECT_TRUE(start.truncated);
    EXPECT_EQ(content, kOld.substr(0, 5));
}

// Reads `path` as a dictionary with 300 MB of address space; exits 0 when the read failed with
// `problem`.
[[noreturn]] void ReadWithLittleMemory(const std::string& path, const std::string& problem) {
    const rlimit limit{300'000'000, 300'000'000};
    ::setrlimit(RLIMIT_AS, &limit);
    const DictionaryReadResult read = ReadDictionaryFile(path, kTableRows);
    std::exit(read.status == DictionaryReadResult::Status::Failed && read.errorProblem == problem
                  ? 0
                  : 1);
}

// A dictionary set in the program that is huge or binary is refused before it is read: in a
// process allowed far less memory than the file's size, the refusal is the same.
TEST(ReadDictionaryFile, RefusesHugeAndBinaryFilesBeforeReadingThem) {
#ifdef GLYPHORA_SANITIZED
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit allows";
#endif
    TempFolder folder;
    const struct {
        const char* name;
        off_t size;
        std::string text; ///< at the start of the file
        const char* problem;
    } cases[] = {
        {"sparse.gld", 2'100'000'000, "",
         "is too large to be a dictionary (2.1 GB; a dictionary holds at most 1.0 GB)"},
        {"zeros.gld", 600'000'000, "", kBinaryDataProblem},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Path(c.name);
        TempFolder::Write(path, c.text);
        ASSERT_EQ(::truncate(path.c_str(), c.size), 0);
        EXPECT_EXIT(ReadWithLittleMemory(path, c.problem), ::testing::ExitedWithCode(0), "")
            << c.name;
    }
    // Text first: the reading stops at the block that brings the first NUL.
    const std::string text = folder.Path("text-then-zeros.gld");
    TempFolder::Write(text, std::string(100'000, 'x') + "\r\n");
    ASSERT_EQ(::truncate(text.c_str(), 600'000'000), 0);
    EXPECT_EQ(ReadDictionaryFile(text, kTableRows).errorProblem, kBinaryDataProblem);
    // The message names the file and the reason.
    const DictionaryReadResult read = ReadDictionaryFile(folder.Path("sparse.gld"), kTableRows);
    EXPECT_EQ(LoadFailureMessage(read, folder.Path("sparse.gld")),
              "75  Path/File access error: " + folder.Path("sparse.gld") +
                  ": is too large to be a dictionary (2.1 GB; a dictionary holds at most 1.0 GB) "
                  "at row 0");
}

TEST(SizeText, SaysTheSizeAsAPersonWould) {
    EXPECT_EQ(SizeText(1), "1 byte");
    EXPECT_EQ(SizeText(999), "999 bytes");
    EXPECT_EQ(SizeText(1000), "1.0 kB");
    EXPECT_EQ(SizeText(12'500'000), "12.5 MB");
    EXPECT_EQ(SizeText(999'960'000), "1.0 GB");
    EXPECT_EQ(SizeText(2'147'483'648ULL), "2.1 GB");
}

} // namespace
} // namespace glyphora
