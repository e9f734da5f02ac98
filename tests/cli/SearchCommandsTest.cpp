// glyphora-cli sort, find, shuffle, flip, sort-gardiner and guess, run as built on a small
// dictionary, from a program folder of their own with pictures and tables of known sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DictionaryFile.h"
#include "tests/cli/RunCli.h"
#include "tests/core/TempFolder.h"
#include "tests/support/CaseNames.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::RunCli;
using testing::TempFolder;

const std::string kWords = GLYPHORA_TEST_DATA "/search/words.gld";

// A program folder: the binary beside the fixture pictures (A1 20x20, G17 30x20, N35 40x5,
// A2 20x20 pixels in Basic; A1 10x10 in Extended) and lists.
class SearchCommands : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(GLYPHORA_TEST_DATA "/search/program", program.path(), fs::copy_options::recursive);
        fs::copy_file(GLYPHORA_CLI, program.Path("glyphora-cli"));
    }

    CliRun Cli(const std::vector<std::string>& args) const {
        return RunCli(program.Path("glyphora-cli"), args, scratch);
    }

    // Runs a command that writes -o OUT and returns the records of OUT.
    std::vector<WordRecord> Written(std::vector<std::string> args) const {
        const std::string out = scratch.Path("written.gld");
        args.push_back("-o");
        args.push_back(out);
        const CliRun r = Cli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        const DictionaryReadResult read = ReadDictionaryFile(out, kTableRows);
        EXPECT_TRUE(read.hasHeader); // the header goes along
        EXPECT_EQ(read.header[0], "Search fixture");
        return read.records;
    }

    static std::vector<std::string> Column(const std::vector<WordRecord>& records, int field) {
        std::vector<std::string> column;
        for (const auto& record : records)
            column.push_back(record[field]);
        return column;
    }

    TempFolder program;
    TempFolder scratch;
};

struct SortCase {
    std::vector<std::string> options;
    std::vector<std::string> comments; // the rows' comments, in the order expected
};

void PrintTo(const SortCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.options);
}

class SortCommand : public SearchCommands, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortCommand, OrdersTheRowsAsTheProgramDoes) {
    std::vector<std::string> args = {"sort", kWords};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const auto records = Written(args);
    EXPECT_EQ(Column(records, Comment), GetParam().comments);
    EXPECT_EQ(records.size(), 7u);
    // The classic order maps transliterations for the comparison only.
    for (const auto& record : records) {
        if (record[Comment] == "first") {
            EXPECT_EQ(record[Transliteration], "mAat");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SortCommand,
    ::testing::Values(SortCase{{"--key", "meaning"},
                               {"sixth", "first", "seventh", "fourth", "second", "third", "fifth"}},
                      SortCase{{"--key", "meaning", "--ignore-case"},
                               {"seventh", "fourth", "sixth", "second", "third", "fifth", "first"}},
                      SortCase{{"--reverse", "--key", "meaning"},
                               {"fifth", "third", "second", "fourth", "seventh", "first", "sixth"}},
                      SortCase{{"--key", "gardiner"},
                               {"seventh", "first", "sixth", "fourth", "third", "fifth", "second"}},
                      SortCase{{"--key", "mdc"},
                               {"fifth", "third", "seventh", "fourth", "first", "sixth", "second"}},
                      SortCase{{"--key", "classic"},
                               {"fifth", "seventh", "fourth", "first", "sixth", "second", "third"}},
                      SortCase{{"--key", "classic", "--ignore-case"},
                               {"fifth", "seventh", "fourth", "first", "sixth", "second", "third"}},
                      SortCase{
                          {"--key", "comment"},
                          {"fifth", "first", "fourth", "second", "seventh", "sixth", "third"}}),
    glyphora::testing::CaseNamesBy([](const auto& c) {
        std::string text;
        for (const std::string& part : c.options)
            text += part + " ";
        return text;
    }));

TEST_F(SearchCommands, SortRefusesWrongUsage) {
    EXPECT_EQ(Cli({"sort", kWords, "--key", "colour", "-o", scratch.Path("x")}).status, 2);
    EXPECT_EQ(Cli({"sort", kWords, "-o", scratch.Path("x")}).status, 2);
    EXPECT_EQ(Cli({"sort", kWords, "--key", "meaning"}).status, 2);
    EXPECT_EQ(
        Cli({"sort", kWords, "--key", "meaning", "--reverse", "--reverse", "-o", scratch.Path("x")})
            .status,
        2);
    EXPECT_EQ(
        Cli({"sort", scratch.Path("missing.gld"), "--key", "meaning", "-o", scratch.Path("x")})
            .status,
        1);
    EXPECT_FALSE(fs::exists(scratch.Path("x")));
}

TEST_F(SearchCommands, ClassicSortSaysThatCaseCannotBeIgnored) {
    const CliRun r =
        Cli({"sort", kWords, "--key", "classic", "--ignore-case", "-o", scratch.Path("x")});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("--ignore-case has no effect on the classic order"), std::string::npos)
        << r.err;
    EXPECT_TRUE(Cli({"sort", kWords, "--key", "classic", "-o", scratch.Path("y")}).err.empty());
}

TEST_F(SearchCommands, ClassicSortNeedsTheCharacterTable) {
    fs::remove(program.Path("Lists/Trans2Code.csv"));
    const CliRun r = Cli({"sort", kWords, "--key", "classic", "-o", scratch.Path("x")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Trans2Code.csv' was not found"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(scratch.Path("x")));
}

struct FindCase {
    std::vector<std::string> args; // after the file
    std::string rows;
};

void PrintTo(const FindCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.args);
}

class FindCommand : public SearchCommands, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindCommand, PrintsTheMatchingRows) {
    std::vector<std::string> args = {"find", kWords};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, GetParam().rows);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, FindCommand,
    ::testing::Values(
        FindCase{{"--field", "meaning", "god"}, "3\n"},
        FindCase{{"--field", "meaning", "--all", "god"}, "3\n4\n"},
        FindCase{{"--field", "meaning", "--all", "--exact-word", "god"}, "3\n"},
        FindCase{{"--field", "meaning", "--all", "--ignore-case", "god/"}, "3\n5\n"},
        FindCase{{"--field", "meaning", "--all", "the god"}, "4\n"},
        FindCase{{"--field", "meaning", "--exact-match", "eye"}, "6\n"},
        FindCase{{"--field", "gardiner", "--exact-match", "--ignore-variants", "A1"}, "5\n"},
        FindCase{{"--field", "gardiner", "--all", "A1/"}, "0\n2\n5\n6\n"},
        FindCase{{"--field", "transliteration", "n?r"}, "1\n"},
        FindCase{{"--field", "comment", "--all", "--exact-match", "s*"}, "1\n5\n6\n"}),
    glyphora::testing::CaseNamesBy([](const auto& c) {
        std::string text;
        for (const std::string& part : c.args)
            text += part + " ";
        return text;
    }));

TEST_F(SearchCommands, FindReportsNothingFoundAndWrongUsage) {
    CliRun r = Cli({"find", kWords, "--field", "meaning", "zebra"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Not Found!\n");
    r = Cli({"find", kWords, "--field", "meaning", "--exact-match", "--exact-word", "god"});
    EXPECT_EQ(r.status, 2);
    r = Cli({"find", kWords, "--field", "direction", "L"});
    EXPECT_EQ(r.status, 2);
    r = Cli({"find", kWords, "--field", "meaning", ""});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("You must write something in the search box"), std::string::npos);
    EXPECT_EQ(Cli({"find", kWords, "god"}).status, 2);
}

TEST_F(SearchCommands, FlipInvertMirrorsWithThePictureWidths) {
    const auto records = Written({"flip", kWords, "--mode", "invert"});
    EXPECT_EQ(Column(records, Direction),
              (std::vector<std::string>{"R", "L", "R", "R", "L", "R", "R"}));
    EXPECT_EQ(Column(records, EnrichedNotation),
              (std::vector<std::string>{"A1( 450, 0) - G17( 0, 0) ", "N35( 0, 0) - A1( 300, 100) ",
                                        "G17( 0, 0) ", "", "A1( 0, 0) ",
                                        "A2( 0, 0) - N35( 300, 0) ", "A1( 0, 300) - A2( 0, 0) "}));
    EXPECT_EQ(records[1][GardinerNotation], "N35:A1");
}

TEST_F(SearchCommands, FlipLeftChangesOnlyTheRightToLeftWords) {
    const auto records = Written({"flip", kWords, "--mode", "left"});
    EXPECT_EQ(Column(records, Direction),
              (std::vector<std::string>{"L", "L", "L", "L", "L", "L", "L"}));
    EXPECT_EQ(records[0][EnrichedNotation], "A1(0,0) - G17(300,0) ");
    EXPECT_EQ(records[4][EnrichedNotation], "A1( 0, 0) "); // from the Extended picture
    EXPECT_EQ(Cli({"flip", kWords, "--mode", "up", "-o", scratch.Path("x")}).status, 2);
}

TEST_F(SearchCommands, FlipWithoutPicturesStillTurnsEveryWord) {
    fs::remove_all(program.Path("Basic"));
    const auto records = Written({"flip", kWords, "--mode", "invert"});
    // Missing pictures are 0 wide: the glyphs keep their order of right edges.
    EXPECT_EQ(records[0][EnrichedNotation], "A1( 300, 0) - G17( 0, 0) ");
    EXPECT_EQ(records[0][Direction], "R");
}

TEST_F(SearchCommands, SortGardinerWritesReadingOrder) {
    const auto records = Written({"sort-gardiner", kWords});
    EXPECT_EQ(Column(records, GardinerNotation),
              (std::vector<std::string>{"A1 - G17 ", "N35 - A1 ", "G17 ", "A2", "A1 ", "N35 - A2 ",
                                        "A2 - A1 "}));
    EXPECT_EQ(records[5][EnrichedNotation], "N35( 0, 0) - A2( 600, 0) ");
    EXPECT_EQ(records[6][EnrichedNotation], "A2( 0, 0) - A1( 0, 300) ");
    EXPECT_EQ(records[3][EnrichedNotation], ""); // no glyphs: left as it was
}

TEST_F(SearchCommands, SortGardinerTakesTheOverlap) {
    // 100 % gives the factor 0: nothing overlaps, the Lefts alone decide.
    const auto records = Written({"sort-gardiner", kWords, "--overlap", "100"});
    EXPECT_EQ(records[6][GardinerNotation], "A1 - A2 ");
    EXPECT_EQ(Cli({"sort-gardiner", kWords, "--overlap", "", "-o", scratch.Path("x")}).status, 2);
}

TEST_F(SearchCommands, ShuffleWithASeedIsRepeatable) {
    const auto first = Written({"shuffle", kWords, "--seed", "7"});
    const auto again = Written({"shuffle", kWords, "--seed", "7"});
    const auto other = Written({"shuffle", kWords, "--seed", "8"});
    EXPECT_EQ(first, again);
    EXPECT_NE(Column(first, Comment), Column(other, Comment));
    auto comments = Column(first, Comment);
    std::sort(comments.begin(), comments.end());
    EXPECT_EQ(comments, (std::vector<std::string>{"fifth", "first", "fourth", "second", "seventh",
                                                  "sixth", "third"}));
    EXPECT_EQ(Cli({"shuffle", kWords, "--seed", "-1", "-o", scratch.Path("x")}).status, 2);
    EXPECT_EQ(Cli({"shuffle", kWords, "-o", scratch.Path("clock.gld")}).status, 0);
}

TEST_F(SearchCommands, ATinyFileOfUnquotedFieldsIsWrittenAsTheProgramWritesIt) {
    const std::string out = scratch.Path("tiny-out.gld");
    const CliRun r =
        Cli({"flip", GLYPHORA_TEST_DATA "/search/tiny.gld", "--mode", "invert", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(TempFolder::Read(out), "\"L\",\"B\",\"\",\"b\",\"\",\"x\",\"\"\r\n");
}

TEST_F(SearchCommands, GuessPrintsEveryRow) {
    const CliRun r = Cli({"guess", kWords});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0\tm\n1\tn\n2\tm\n3\t\n4\t\n5\tirn\n6\tir\n");
}

TEST_F(SearchCommands, GuessNeedsThePhoneticTable) {
    fs::remove(program.Path("Lists/Phonetic.csv"));
    const CliRun r = Cli({"guess", kWords});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Phonetic.csv' was not found"), std::string::npos) << r.err;
}

} // namespace
} // namespace glyphora
