// What the program knows of a file it read or wrote, and how the file on disk compares with it
// after other programs had their way with it.
#include "core/FileIdentity.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "core/DictionaryFile.h"
#include "core/FileIO.h"
#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

const std::string kWords = "\"L\",\"B\",\"\",\"A1\",\"z\",\"man\",\"\"\r\n";
const std::string kOther = "\"L\",\"B\",\"\",\"A1\",\"z\",\"men\",\"\"\r\n"; // as long

struct OutsideCase {
    const char* name;
    std::function<void(const std::string& path)> act; ///< what another program does
    FileState state;
};
void PrintTo(const OutsideCase& c, std::ostream* out) {
    *out << c.name;
}

class CompareWithDiskTest : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(CompareWithDiskTest, TellsAChangeFromTheSameBytes) {
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
    FileIdentity known;
    ASSERT_EQ(WriteFileAtomically(path, kWords, {}, &known).status, WriteResult::Status::Ok);
    ASSERT_TRUE(known.exists);
    GetParam().act(path);
    EXPECT_EQ(CompareWithDisk(path, known), GetParam().state);
    // Once told, the same answer without reading the bytes again.
    if (GetParam().state == FileState::Unchanged) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_TRUE(known.SameStatus(IdentityOf(info)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    OtherPrograms, CompareWithDiskTest,
    ::testing::Values(
        OutsideCase{"Nothing", [](const std::string&) {}, FileState::Unchanged},
        OutsideCase{"Touched",
                    [](const std::string& path) {
                        const timespec times[2] = {{0, UTIME_NOW}, {1, 0}};
                        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
                    },
                    FileState::Unchanged},
        OutsideCase{"CopiedOverWithTheSameBytes",
                    [](const std::string& path) { WriteFileAtomically(path, kWords); },
                    FileState::Unchanged},
        OutsideCase{"AWordAppended",
                    [](const std::string& path) { TempFolder::Write(path, kWords + kWords); },
                    FileState::Changed},
        OutsideCase{"RewrittenInPlaceAsLong",
                    [](const std::string& path) {
                        TempFolder::Write(path, kOther);
                        const timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
                        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
                    },
                    FileState::Changed},
        OutsideCase{"Deleted", [](const std::string& path) { fs::remove(path); },
                    FileState::Missing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileIdentity, AReadKnowsTheFileAsTheWriteLeftIt) {
    TempFolder folder;
    const std::string path = folder.Path("Words.gld");
    FileIdentity written;
    ASSERT_EQ(WriteFileAtomically(path, kWords, {}, &written).status, WriteResult::Status::Ok);
    const DictionaryReadResult read = ReadDictionaryFile(path, kTableRows);
    EXPECT_EQ(read.identity, written);
    EXPECT_EQ(written.hash, ContentHash(kWords));
    EXPECT_EQ(written.size, kWords.size());

    // A file that was missing is still as known while missing, and changed once it is there.
    FileIdentity none;
    EXPECT_EQ(CompareWithDisk(folder.Path("New.gld"), none), FileState::Unchanged);
    TempFolder::Write(folder.Path("New.gld"), "");
    EXPECT_EQ(CompareWithDisk(folder.Path("New.gld"), none), FileState::Changed);
}

} // namespace
} // namespace glyphora
