// glyphora-cli export: the dictionary as tab-separated text for spreadsheets, other programs and
// Anki, and as MdC, from a program folder of its own with pictures and Unicode tables of known
// content.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/RunCli.h"
#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::RunCli;
using testing::TempFolder;

const std::string kWords = GLYPHORA_TEST_DATA "/export/words.gld";
// Cells a spreadsheet would take for formulas, and a tab, a backslash and line breaks.
const std::string kFormulas = GLYPHORA_TEST_DATA "/export/formulas.gld";

// The binary beside the search fixture's pictures (A1 20x20, G17 30x20, N35 40x5 pixels in
// Basic) and a few signs and letters of the Unicode tables.
class ExportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(GLYPHORA_TEST_DATA "/search/program", program.path(), fs::copy_options::recursive);
        fs::copy(GLYPHORA_TEST_DATA "/export/program", program.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy_file(GLYPHORA_CLI, program.Path("glyphora-cli"));
    }
    CliRun Cli(const std::vector<std::string>& args) const {
        return RunCli(program.Path("glyphora-cli"), args, scratch);
    }

    TempFolder program;
    TempFolder scratch;
};

TEST_F(ExportCommand, TabSeparatedTextForSpreadsheets) {
    const std::string out = scratch.Path("words.tsv");
    const CliRun r = Cli({"export", kWords, "--format", "tsv", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(TempFolder::Read(out),
              "Row\tHieroglyphs\tMdC\tTransliteration\tMeaning\tComment\n"
              // A stack: the vertical joiner between its rows.
              "0\t\U00013216\U00013430\U00013000\tN35:A1\tnfr\tgood\tstack\n"
              // Read from the right, the glyph at the right comes first; a tab in a meaning
              // puts the cell in quotes.
              "1\t\U00013000\U00013153\tA1-G17\t\u1E25tp\t\"peace\twith a tab\"\tfrom the right\n"
              // Without glyphs, the Gardiner notation speaks for them.
              "2\t\U00013153\U00013216\tG17-N35\tm\uA723at\tTruth, order\tno glyphs\n"
              // A glyph without code point leaves the hieroglyphs empty; Latin-1 becomes UTF-8.
              "3\t\tA2-Q99\t\uA723b\tthe god \u00E9\ta sign without code point\n"
              // A line break stays one, inside the quotes.
              "4\t\U00013153\tG17\tm\t\"in,\nwith\"\ttwo lines\n");
    EXPECT_EQ(r.err,
              "glyphora-cli: " + kWords +
                  ": word 3: Q99 has no Unicode code point; its hieroglyphs are left empty\n");
}

struct FormatCase {
    const char* name;
    std::vector<std::string> options;
    std::string text;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }
};

class ExportFormats : public ExportCommand, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ExportFormats, WriteEveryCellSoThatItsReaderGetsTheTextBack) {
    const std::string out = scratch.Path("formulas.out");
    std::vector<std::string> args{"export", kFormulas, "-o", out};
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    const CliRun r = Cli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(TempFolder::Read(out), GetParam().text);
}

// G17 is U+13153.
INSTANTIATE_TEST_SUITE_P(
    , ExportFormats,
    ::testing::Values(
        // A spreadsheet runs no formula: what would start one starts with an apostrophe.
        FormatCase{"Spreadsheet",
                   {"--format", "tsv"},
                   "Row\tHieroglyphs\tMdC\tTransliteration\tMeaning\tComment\n"
                   "0\t\U00013153\tG17\t'=f\the, his\t'=SUM(1,2)\n"
                   "1\t\U00013153\tG17\t\u1E25r\t'-ness (a suffix)\t'+1 more\n"
                   "2\t\U00013153\tG17\t\u1EC9b\t'@home\ta\\b\n"
                   "3\t\U00013153\tG17\tmw\t\"'\tindented\"\t\n"
                   "4\t\U00013153\tG17\trn\t\"line one\nline two\"\t\"'\nafter a break\"\n"},
        // Every byte as it is, the few that would break a line or a cell escaped.
        FormatCase{"Plain",
                   {"--format", "tsv-plain"},
                   "Row\tHieroglyphs\tMdC\tTransliteration\tMeaning\tComment\n"
                   "0\t\U00013153\tG17\t=f\the, his\t=SUM(1,2)\n"
                   "1\t\U00013153\tG17\t\u1E25r\t-ness (a suffix)\t+1 more\n"
                   "2\t\U00013153\tG17\t\u1EC9b\t@home\ta\\\\b\n"
                   "3\t\U00013153\tG17\tmw\t\\tindented\t\n"
                   "4\t\U00013153\tG17\trn\tline one\\r\\nline two\t\\r\\nafter a break\n"},
        // Anki's header lines, the hieroglyphs first, no apostrophes; the deck and tag are the
        // dictionary's name unless given.
        FormatCase{
            "Anki",
            {"--format", "anki", "--name", "My words"},
            "#separator:tab\n#html:false\n#notetype:Glyphora\n#deck:My words\n"
            "#tags column:7\n"
            "#columns:Hieroglyphs\tTransliteration\tMeaning\tComment\tMdC\tRow\tTags\n"
            "\U00013153\t=f\the, his\t=SUM(1,2)\tG17\t0\tMy_words\n"
            "\U00013153\t\u1E25r\t-ness (a suffix)\t+1 more\tG17\t1\tMy_words\n"
            "\U00013153\t\u1EC9b\t@home\ta\\b\tG17\t2\tMy_words\n"
            "\U00013153\tmw\t\"\tindented\"\t\tG17\t3\tMy_words\n"
            "\U00013153\trn\t\"line one\nline two\"\t\"\nafter a break\"\tG17\t4\tMy_words\n"},
        FormatCase{
            "AnkiDeckFromTheFileName",
            {"--format", "anki", "--yod", "glottal"},
            "#separator:tab\n#html:false\n#notetype:Glyphora\n#deck:formulas\n"
            "#tags column:7\n"
            "#columns:Hieroglyphs\tTransliteration\tMeaning\tComment\tMdC\tRow\tTags\n"
            "\U00013153\t=f\the, his\t=SUM(1,2)\tG17\t0\tformulas\n"
            "\U00013153\t\u1E25r\t-ness (a suffix)\t+1 more\tG17\t1\tformulas\n"
            "\U00013153\t\uA7BDb\t@home\ta\\b\tG17\t2\tformulas\n"
            "\U00013153\tmw\t\"\tindented\"\t\tG17\t3\tformulas\n"
            "\U00013153\trn\t\"line one\nline two\"\t\"\nafter a break\"\tG17\t4\tformulas\n"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST_F(ExportCommand, GroupsJoinedOrApartAsChosen) {
    struct Case {
        std::vector<std::string> options;
        std::string row0;
    };
    // Row 0 of words.gld: N35 over A1.
    for (const Case& c : {
             Case{{}, "0\t\U00013216\U00013430\U00013000\tN35:A1\tnfr\tgood\tstack"},
             Case{{"--no-joiners"}, "0\t\U00013216\U00013000\tN35:A1\tnfr\tgood\tstack"},
         }) {
        const std::string out = scratch.Path("words.tsv");
        std::vector<std::string> args{"export", kWords, "--format", "tsv", "-o", out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Cli(args).status, 0);
        const std::string text = TempFolder::Read(out);
        EXPECT_NE(text.find("\n" + c.row0 + "\n"), std::string::npos) << text;
    }
}

// A large dictionary is exported in pieces side by side: the file still holds the header once
// and every word once, in order, and the words without code points are told in order.
TEST_F(ExportCommand, ALargeDictionaryComesOutWholeAndInOrder) {
    const std::string big = scratch.Path("big.gld");
    ASSERT_EQ(Cli({"synth", "--words", "17000", "--seed", "5", "-o", big}).status, 0);
    for (const char* format : {"tsv", "anki"}) {
        const std::string out = scratch.Path("big.out");
        const CliRun r = Cli({"export", big, "--format", format, "-o", out});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string text = TempFolder::Read(out);
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        const std::size_t header = std::string(format) == "tsv" ? 1 : 6;
        ASSERT_EQ(lines.size(), header + 17000) << format;
        EXPECT_EQ(lines[0].rfind(std::string(format) == "tsv" ? "Row\t" : "#separator:", 0), 0u);
        for (std::size_t row = 0; row < 17000; ++row) {
            const std::string& line = lines[header + row];
            const std::string number = std::to_string(row);
            const bool ok = std::string(format) == "tsv"
                                ? line.rfind(number + "\t", 0) == 0
                                : line.find("\t" + number + "\tbig") != std::string::npos;
            ASSERT_TRUE(ok) << format << " row " << row << ": " << line;
        }
        int previous = -1;
        for (std::size_t at = r.err.find(": word "); at != std::string::npos;
             at = r.err.find(": word ", at + 1)) {
            const int word = std::stoi(r.err.substr(at + 7));
            EXPECT_GT(word, previous);
            previous = word;
        }
    }
}

TEST_F(ExportCommand, ManuelDeCodageOneLinePerWord) {
    const std::string out = scratch.Path("words.mdc");
    const CliRun r = Cli({"export", kWords, "--format", "mdc", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(TempFolder::Read(out), "N35:A1\nA1-G17\nG17-N35\nA2-Q99\nG17\n");
}

TEST_F(ExportCommand, RefusesWithOneLineAndTheExitStatus) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string part;
    };
    const std::string out = scratch.Path("out.tsv");
    for (const Case& c : {
             Case{{"export", kWords, "-o", out},
                  2,
                  "the format (--format tsv, tsv-plain, anki or mdc) is missing"},
             Case{{"export", kWords, "--format", "csv", "-o", out}, 2, "unknown format 'csv'"},
             Case{{"export", kWords, "--format", "tsv", "-o", out, "--yod", "j"},
                  2,
                  "unknown yod 'j' (hook, glottal or ring)"},
             Case{{"export", kWords, "--format", "tsv"}, 2, "the output file (-o OUT) is missing"},
             Case{{"export", scratch.Path("none.gld"), "--format", "tsv", "-o", out},
                  1,
                  "none.gld: not found"},
             Case{{"export", kWords, "--format", "tsv", "-o", scratch.Path("no/folder/out.tsv")},
                  1,
                  "Could not save out.tsv in " + scratch.Path("no/folder") +
                      ": No such file or directory. Nothing was changed on disk."},
         }) {
        const CliRun r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.part;
        EXPECT_NE(r.err.find(c.part), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(out)) << c.part;
    }
}

TEST_F(ExportCommand, NamesAMissingTable) {
    fs::remove(program.Path("Lists/UnicodeLetters.csv"));
    const CliRun r = Cli({"export", kWords, "--format", "tsv", "-o", scratch.Path("out.tsv")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Lists/UnicodeLetters.csv was not found"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(scratch.Path("out.tsv")));
}

} // namespace
} // namespace glyphora
