// glyphora-cli as its users run it: output, messages and exit status of every command.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/DictionaryFile.h"
#include "tests/cli/RunCli.h"
#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFolder;

const std::string kData = GLYPHORA_TEST_DATA "/dictionaries/";

CliRun Cli(const std::vector<std::string>& args) {
    const TempFolder capture;
    return RunCli(GLYPHORA_CLI, args, capture);
}

TEST(CliInfo, PrintsWordsAndHeader) {
    CliRun r = Cli({"info", kData + "with-header.gld"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "words: 3\nheader: yes\nheader 0: Greek Words\nheader 1: Ann Author\n"
                     "header 2: 3 March 2011\nheader 3: ann@example.org\nheader 4: \nheader 5: \n"
                     "header 6: \n");
    EXPECT_EQ(r.err, "");
    r = Cli({"info", kData + "two-words.gld"});
    EXPECT_EQ(r.out, "words: 2\nheader: no\n");
    r = Cli({"info", kData + "header-only.gld"});
    EXPECT_EQ(r.out.substr(0, 21), "words: 0\nheader: yes\n");
}

// A byte-order mark in front is skipped, and an empty file is an empty dictionary, as in the
// program; `info` once took the first record of such a file for a header "L".
TEST(CliInfo, ReadsMarkedAndEmptyFilesAsTheProgramDoes) {
    const struct {
        const char* file;
        std::string out;
    } cases[] = {
        {"bom.gld", "words: 2\nheader: no\n"},
        {"bom-header.gld", "words: 2\nheader: yes\nheader 0: Greek Words\nheader 1: Ann Author\n"
                           "header 2: 3 March 2011\nheader 3: \nheader 4: \nheader 5: \n"
                           "header 6: \n"},
        {"empty.gld", "words: 0\nheader: no\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = Cli({"info", kData + c.file});
        EXPECT_EQ(r.status, 0) << c.file << r.err;
        EXPECT_EQ(r.out, c.out) << c.file;
        EXPECT_EQ(r.err, "") << c.file;
    }
    EXPECT_EQ(Cli({"dump", kData + "bom.gld"}).out, Cli({"dump", kData + "two-words.gld"}).out);
}

TEST(CliInfo, WarnsWhereLoadingStops) {
    const CliRun r = Cli({"info", kData + "stops-at-fifth.gld"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "words: 4\nheader: no\n");
    EXPECT_NE(r.err.find("line 5: loading stops at row 4"), std::string::npos) << r.err;
}

TEST(CliDump, PrintsTheClipboardFormat) {
    const CliRun r = Cli({"dump", kData + "two-words.gld"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "R|B|A1(0,0) |A1|r|mouth|\nL|E|G17(0,0) |G17|m|owl, in|a comment\n");
}

// The dump writes as it reads: a file that fails further on has had the words before the fault
// written, and the message names the line; a file with a NUL byte anywhere is refused before the
// first word; a word larger than the dump's buffer comes out whole.
TEST(CliDump, WritesAsItReads) {
    TempFolder folder;
    const std::string word = "\"R\",\"B\",\"A1(0,0) \",\"A1\",\"r\",\"one\",\"\"\r\n";
    const std::string nul = folder.Path("late-nul.gld");
    TempFolder::Write(nul, word + word + "\"L\",\"B\",\"A1" + std::string(1, '\0') + "\"\r\n");
    const std::string huge = folder.Path("huge-meaning.gld");
    const std::string meaning(600'000, 'm');
    TempFolder::Write(huge,
                      word + "\"L\",\"B\",\"\",\"\",\"\",\"" + meaning + "\",\"c\"\r\n" + word);
    const struct {
        const char* name;
        std::string file;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {"Truncated", kData + "truncated.gld", 1, "R|B|A1(0,0) |A1|r|one|\n",
         "truncated.gld: line 2: a quote in this record never closes (row 1)"},
        {"NulAfterTwoWords", nul, 1, "", "late-nul.gld: holds binary data"},
        {"WordLargerThanTheBuffer", huge, 0,
         "R|B|A1(0,0) |A1|r|one|\nL|B||||" + meaning + "|c\nR|B|A1(0,0) |A1|r|one|\n", ""},
    };
    for (const auto& c : cases) {
        const CliRun r = Cli({"dump", c.file});
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        if (c.err.empty())
            EXPECT_EQ(r.err, "") << c.name;
        else
            EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << ": " << r.err;
    }
}

TEST(CliMerge, AppendsAndSavesAsTheProgramDoes) {
    TempFolder folder;
    const std::string out = folder.Path("out.gld");
    CliRun r = Cli({"merge", kData + "two-words.gld", kData + "with-header.gld", "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    // The merged file's header replaces the dictionary's (here: it gains one).
    const auto merged = ReadDictionaryFile(out, kTableRows);
    EXPECT_TRUE(merged.hasHeader);
    EXPECT_EQ(merged.header[0], "Greek Words");
    ASSERT_EQ(merged.records.size(), 5u);
    EXPECT_EQ(merged.records[1][Meaning], "owl, in");
    EXPECT_EQ(merged.records[3][Meaning], "to see, to look");

    // Merging a file that holds only a header saves the same words, now without a header.
    const std::string again = folder.Path("again.gld");
    r = Cli({"merge", out, kData + "two-words.gld", "-o", again});
    ASSERT_EQ(r.status, 0);
    EXPECT_FALSE(ReadDictionaryFile(again, kTableRows).hasHeader);
    EXPECT_EQ(ReadDictionaryFile(again, kTableRows).records.size(), 7u);

    // A failing merge writes nothing.
    r = Cli({"merge", kData + "two-words.gld", kData + "truncated.gld", "-o", folder.Path("no")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("truncated.gld"), std::string::npos);
    EXPECT_EQ(folder.EntryCount(), 2u);
}

struct ValidateCase {
    const char* name;
    std::string file;
    int status;
    std::vector<std::string> lines; ///< each a part of one output line, in order
};

void PrintTo(const ValidateCase& c, std::ostream* os) {
    *os << c.name;
}

class CliValidate : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(CliValidate, ReportsEachProblemOnALine) {
    const ValidateCase& c = GetParam();
    const CliRun r = Cli({"validate", kData + c.file});
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(r.out.substr(at, end - at));
    ASSERT_EQ(lines.size(), c.lines.size()) << r.out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos) << lines[i];
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliValidate,
    ::testing::Values(
        ValidateCase{"Clean", "with-header.gld", 0, {}},
        ValidateCase{"StrayQuotes",
                     "stray-quotes.gld",
                     1,
                     {"row 0 (line 1): the Meaning holds a double quote",
                      "row 1 (line 2): the Comment holds a double quote"}},
        ValidateCase{"Stops", "stops-at-fifth.gld", 1, {"row 4 (line 5): loading stops here"}},
        ValidateCase{"Truncated", "truncated.gld", 1, {"row 1 (line 2): a quote in this record"}},
        ValidateCase{"EmptyIsAnEmptyDictionary", "empty.gld", 0, {}},
        ValidateCase{"ByteOrderMark", "bom.gld", 0, {}},
        ValidateCase{"ByteOrderMarkBeforeTheHeader", "bom-header.gld", 0, {}},
        ValidateCase{"ShortHeader", "short-header.gld", 1, {"fewer than seven fields"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Hostile files: a clear result and a clear message, never a crash.
TEST(CliValidate, HostileText) {
    TempFolder folder;
    std::string every;
    for (int b = 1; b <= 255; ++b)
        every += static_cast<char>(b);
    const std::string record = "\"R\",\"B\",\"\",\"A1\",\"\",\"m\",\"\"\r\n";
    struct Hostile {
        std::string content;
        int status;
        std::string part;
    };
    const std::vector<Hostile> files{
        {record + "\"L\",\"B\",\"\",\"" + std::string(1 << 20, 'x') + "\",\"\",\"\",\"\"\r\n", 0,
         ""},
        {"\"R\",\"B\",\"\",\"A1\",\"\",\"m\",\"\"\r\"L\",\"B\",\"\",\"\",\"\",\"\",\"\"\r", 0, ""},
        {record + "\"", 1, "row 1 (line 2): loading stops here"},
        {record + "\"R\",\"B\",\"" + every, 1, "row 1 (line 2)"},
        {"\"x\",\"" + every + "\"\r\n", 1, "header"},
        {std::string("\"R\",\"B\",\"\0\",\"\",\"\",\"\",\"\"\r\n", 23), 1, "binary data"}};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = folder.Path("h" + std::to_string(i) + ".gld");
        TempFolder::Write(path, files[i].content);
        const CliRun r = Cli({"validate", path});
        EXPECT_EQ(r.status, files[i].status) << i << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(files[i].part), std::string::npos) << i << r.out << r.err;
    }
}

TEST(CliSynth, IsDeterministicAndValid) {
    TempFolder folder;
    const std::string a = folder.Path("a.gld"), b = folder.Path("b.gld"), c = folder.Path("c.gld");
    ASSERT_EQ(Cli({"synth", "--words", "500", "--seed", "7", "-o", a}).status, 0);
    ASSERT_EQ(Cli({"synth", "-o", b, "--seed", "7", "--words", "500"}).status, 0);
    ASSERT_EQ(Cli({"synth", "--words", "500", "--seed", "8", "-o", c}).status, 0);
    EXPECT_EQ(TempFolder::Read(a), TempFolder::Read(b));
    EXPECT_NE(TempFolder::Read(a), TempFolder::Read(c));
    EXPECT_EQ(Cli({"validate", a}).status, 0);
    const auto read = ReadDictionaryFile(a, kTableRows);
    ASSERT_EQ(read.records.size(), 500u);
    bool comma = false, stacked = false, extended = false;
    for (const WordRecord& w : read.records) {
        EXPECT_TRUE(w[Direction] == "R" || w[Direction] == "L");
        EXPECT_TRUE(w[Library] == "B" || w[Library] == "E");
        EXPECT_TRUE(w[EnrichedNotation].ends_with(") "));
        comma |= w[Meaning].find(',') != std::string::npos;
        stacked |= w[GardinerNotation].find(':') != std::string::npos;
        extended |= w[Library] == "E";
    }
    EXPECT_TRUE(comma && stacked && extended);

    // As many words as the table holds make a file the program loads whole.
    ASSERT_EQ(Cli({"synth", "--words", "100001", "--seed", "7", "-o", a}).status, 0);
    EXPECT_EQ(Cli({"info", a}).out.substr(0, 14), "words: 100001\n");
}

// A command's output replaces only a regular file (or what a link leads to), never a device,
// a FIFO or a dangling link, and says which file it could not write and why.
TEST(CliWrites, RefuseWhatIsNoRegularFile) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(folder.Path("gone").c_str(), folder.Path("dangling").c_str()), 0);
    const struct {
        std::string out;
        std::string message;
    } cases[] = {
        {"/dev/null", "glyphora-cli: Could not save null in /dev: Not a regular file. Nothing "
                      "was changed on disk.\n"},
        {folder.Path("fifo"), "glyphora-cli: Could not save fifo in " + folder.path() +
                                  ": Not a regular file. Nothing was changed on disk.\n"},
        {folder.Path("dangling"), "glyphora-cli: Could not save dangling in " + folder.path() +
                                      ": Symbolic link to a file that does not exist. Nothing "
                                      "was changed on disk.\n"},
        {folder.Path("none/out.gld"), "glyphora-cli: Could not save out.gld in " +
                                          folder.Path("none") +
                                          ": No such file or directory. Nothing was changed on "
                                          "disk.\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = Cli({"shuffle", kData + "two-words.gld", "--seed", "1", "-o", c.out});
        EXPECT_EQ(r.status, 1) << c.out;
        EXPECT_EQ(r.err, c.message);
    }
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    ASSERT_EQ(::lstat(folder.Path("fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::lstat(folder.Path("dangling").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(folder.EntryCount(), 2u);
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string part; ///< in the one line on stderr
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class CliErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CliErrors, OneLineAndTheExitStatus) {
    const CliRun r = Cli(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().part), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliErrors,
    ::testing::Values(
        ErrorCase{"NoCommand", {}, 2, "usage:"},
        ErrorCase{"UnknownCommand", {"frobnicate"}, 2, "unknown command 'frobnicate'"},
        ErrorCase{"TwoFiles", {"info", "a", "b"}, 2, "usage: glyphora-cli info FILE"},
        ErrorCase{"UnknownOption", {"dump", "-x", "1", "f"}, 2, "unknown option '-x'"},
        ErrorCase{"MergeWithoutOut", {"merge", "a", "b"}, 2, "-o OUT"},
        ErrorCase{
            "SynthNoWords", {"synth", "--words", "0", "--seed", "1", "-o", "x"}, 2, "--words"},
        ErrorCase{"MissingValue", {"synth", "--words"}, 2, "needs a value"},
        ErrorCase{"MissingFile", {"info", kData + "none.gld"}, 1, "none.gld: not found"},
        ErrorCase{"Folder", {"dump", kData}, 1, "cannot be read: Is a directory"},
        ErrorCase{"Truncated",
                  {"info", kData + "truncated.gld"},
                  1,
                  "truncated.gld: line 2: a quote in this record never closes (row 1)"},
        ErrorCase{"Binary", {"info", GLYPHORA_CLI}, 1, "holds binary data"},
        ErrorCase{"ProgramFile",
                  {"validate", kData + "elf.gld"},
                  1,
                  "elf.gld: holds binary data: not a dictionary file"},
        ErrorCase{
            "RandomBytes", {"dump", kData + "random.gld"}, 1, "random.gld: holds binary data"},
        ErrorCase{"Utf16Text", {"info", kData + "utf16.gld"}, 1, "utf16.gld: holds binary data"},
        ErrorCase{"SynthMoreWordsThanTheTableHolds",
                  {"synth", "--words", "100002", "--seed", "1", "-o", "x"},
                  2,
                  "--words must be a whole number from 1 to 100001"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace glyphora
