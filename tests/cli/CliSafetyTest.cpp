// glyphora-cli where it meets the rest of the system: outputs that would replace a dictionary,
// standard output that cannot be written, files too large to be a dictionary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/DictionaryLock.h"
#include "tests/cli/RunCli.h"
#include "tests/core/SmallDisk.h"
#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFolder;

const std::string kTwoWords = GLYPHORA_TEST_DATA "/dictionaries/two-words.gld";

class CliSafety : public ::testing::Test {
protected:
    CliRun Cli(const std::vector<std::string>& args) const {
        return RunCli(GLYPHORA_CLI, args, capture);
    }
    std::string Copy(const std::string& name) const {
        const std::string path = folder.Path(name);
        TempFolder::Write(path, TempFolder::Read(kTwoWords));
        return path;
    }
    TempFolder folder;
    TempFolder capture;
};

// An export or a PDF document given its own input, or another dictionary, as the output file.
TEST_F(CliSafety, OutputsOfAnotherFormatNeverReplaceADictionary) {
    const std::string words = Copy("Words.gld");
    const std::string other = Copy("Other.gld");
    const std::string before = TempFolder::Read(words);
    const std::vector<std::vector<std::string>> commands = {
        {"export", words, "--format", "tsv", "-o", words},
        {"export", words, "--format", "mdc", "-o", other},
        {"print", words, "-o", words},
        {"print", words, "-o", other},
    };
    for (const auto& command : commands) {
        const CliRun r = Cli(command);
        EXPECT_EQ(r.status, 1) << command[0] << " -o " << command.back();
        EXPECT_NE(r.err.find(command.back() == words ? "Words.gld is the dictionary you are "
                                                       "working on."
                                                     : "Other.gld in "),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(TempFolder::Read(words), before);
        EXPECT_EQ(TempFolder::Read(other), before);
    }
    // Within the same format, writing the result over its input is what the user asked for.
    EXPECT_EQ(Cli({"sort", words, "--key", "meaning", "-o", words}).status, 0);
}

// A dictionary open in Glyphora is not written by the tool: its commands that write a
// dictionary say who has it open and leave it as it is; one that is not open is written.
TEST_F(CliSafety, ADictionaryOpenInTheProgramIsNotWritten) {
    const std::string words = Copy("Words.gld");
    const std::string before = TempFolder::Read(words);
    DictionaryLock program;
    ASSERT_EQ(program.Acquire(words, "Glyphora"), DictionaryLock::Result::Taken);
    const std::string holder = DescribeHolder(*HeldLockOf(words));
    const std::vector<std::vector<std::string>> commands = {
        {"sort", words, "--key", "meaning", "-o", words},
        {"shuffle", words, "--seed", "3", "-o", words},
        {"flip", words, "--mode", "left", "-o", words},
        {"merge", kTwoWords, kTwoWords, "-o", words},
        {"synth", "--words", "3", "--seed", "1", "-o", words},
    };
    for (const auto& command : commands) {
        const CliRun r = Cli(command);
        EXPECT_EQ(r.status, 1) << command[0];
        EXPECT_EQ(r.err, "glyphora-cli: " + words + ": is open in " + holder +
                             ": it is not written while it is open there (close it there "
                             "first, or write to another file)\n")
            << command[0];
        EXPECT_EQ(TempFolder::Read(words), before);
    }
    program.Release();
    for (const auto& command : commands)
        EXPECT_EQ(Cli(command).status, 0) << command[0];
    EXPECT_FALSE(HeldLockOf(words));
}

// Standard output that takes nothing (a full disk): every command that prints fails with a
// message instead of passing a truncated output off as whole.
TEST_F(CliSafety, OutputThatCannotBeWrittenIsAFailure) {
    const std::string db = folder.Path("review.sqlite");
    const std::vector<std::vector<std::string>> commands = {
        {"dump", kTwoWords},  {"info", kTwoWords},
        {"guess", kTwoWords}, {"review", "stats", kTwoWords, "--db", db, "--on", "2024-01-01"},
        {"--help"},           {"--version"},
    };
    for (const auto& command : commands) {
        std::string line = testing::ShellQuote(GLYPHORA_CLI);
        for (const std::string& arg : command)
            line += " " + testing::ShellQuote(arg);
        const std::string err = capture.Path("err");
        const int raw = std::system((line + " >/dev/full 2>" + testing::ShellQuote(err)).c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << command[0] << ": " << raw;
        EXPECT_EQ(TempFolder::Read(err),
                  "glyphora-cli: the output could not be written: No space left on device\n")
            << command[0];
        // The same command with somewhere to write to succeeds.
        EXPECT_EQ(Cli(command).status, 0) << command[0];
    }
    // A command that writes nothing to its output is no failure when the output is closed.
    const std::string line = testing::ShellQuote(GLYPHORA_CLI) + " sort " +
                             testing::ShellQuote(Copy("Words.gld")) + " --key meaning -o " +
                             testing::ShellQuote(folder.Path("s.gld"));
    EXPECT_EQ(std::system((line + " >&-").c_str()), 0);
}

// A dump into a file on a full file system.
TEST_F(CliSafety, ADumpOntoAFullDiskFails) {
    const std::string disk = folder.Path("disk");
    const testing::SmallDisk small(disk, "64k");
    if (!small.Mounted())
        GTEST_SKIP() << small.Why();
    const std::string words = folder.Path("many.gld");
    ASSERT_EQ(Cli({"synth", "--words", "3000", "--seed", "1", "-o", words}).status, 0);
    const std::string line =
        testing::ShellQuote(GLYPHORA_CLI) + " dump " + testing::ShellQuote(words) + " >" +
        testing::ShellQuote(disk + "/dump.txt") + " 2>" + testing::ShellQuote(capture.Path("err"));
    const int raw = std::system(line.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << raw;
    EXPECT_EQ(TempFolder::Read(capture.Path("err")),
              "glyphora-cli: the output could not be written: No space left on device\n");
}

// 300 MB of address space for the tool; the address sanitizer's shadow memory needs far more
// than that, so a sanitizer build checks the refusals alone.
#if defined(__SANITIZE_ADDRESS__)
const std::string kLittleMemory;
#else
const std::string kLittleMemory = "ulimit -v 300000; ";
#endif

// A file too large to be a dictionary, or binary from its start, is refused before it is read:
// with far less memory than the file's size the refusal is the same.
TEST_F(CliSafety, HugeAndBinaryFilesAreRefusedBeforeReading) {
#ifdef GLYPHORA_SANITIZED
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit allows";
#endif
    const struct {
        const char* name;
        long long size;
        const char* problem;
    } cases[] = {
        {"huge.gld", 2'100'000'000LL,
         "is too large to be a dictionary (2.1 GB; a dictionary holds at most 1.0 GB)"},
        {"zeros.gld", 600'000'000LL, "holds binary data: not a dictionary file"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Path(c.name);
        ASSERT_EQ(::truncate((TempFolder::Write(path, ""), path).c_str(), c.size), 0);
        for (const char* command : {"info", "dump", "validate"}) {
            const std::string line = kLittleMemory + testing::ShellQuote(GLYPHORA_CLI) + " " +
                                     command + " " + testing::ShellQuote(path) + " 2>" +
                                     testing::ShellQuote(capture.Path("err"));
            const int raw = std::system(("sh -c " + testing::ShellQuote(line)).c_str());
            EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << command << " " << c.name;
            EXPECT_EQ(TempFolder::Read(capture.Path("err")),
                      "glyphora-cli: " + path + ": " + c.problem + "\n")
                << command;
        }
    }
}

} // namespace
} // namespace glyphora
