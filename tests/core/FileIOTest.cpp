// Atomic writes under faults: whatever fails, the previous file stays byte-identical.
#include "core/FileIO.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
    ::testing::Values(FaultCase{"DiskFullAtStart", {0, false}, WriteResult::Status::OtherError},
                      FaultCase{"DiskFullMidway", {4096, false}, WriteResult::Status::OtherError},
                      FaultCase{"RenameFails", {{}, true}, WriteResult::Status::OtherError}),
    [](const auto& info) { return std::string(info.param.name); });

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
}

} // namespace
} // namespace glyphora
