// glyphora-cli export: the dictionary as tab-separated text for flash-card programs and as MdC,
// from a program folder of its own with pictures and Unicode tables of known content.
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

TEST_F(ExportCommand, TabSeparatedTextForFlashCards) {
    const std::string out = scratch.Path("words.tsv");
    const CliRun r = Cli({"export", kWords, "--format", "tsv", "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(TempFolder::Read(out),
              "Row\tHieroglyphs\tMdC\tTransliteration\tMeaning\tComment\n"
              // A stack: the vertical joiner between its rows.
              "0\t\U00013216\U00013430\U00013000\tN35:A1\tnfr\tgood\tstack\n"
              // Read from the right, the glyph at the right comes first; a tab in a meaning
              // would start a field.
              "1\t\U00013000\U00013153\tA1-G17\t\u1E25tp\tpeace with a tab\tfrom the right\n"
              // Without glyphs, the Gardiner notation speaks for them.
              "2\t\U00013153\U00013216\tG17-N35\tm\uA723at\tTruth, order\tno glyphs\n"
              // A glyph without code point leaves the hieroglyphs empty; Latin-1 becomes UTF-8.
              "3\t\tA2-Q99\t\uA723b\tthe god \u00E9\ta sign without code point\n"
              "4\t\U00013153\tG17\tm\tin,  with\ttwo lines\n");
    EXPECT_EQ(r.err,
              "glyphora-cli: " + kWords +
                  ": word 3: Q99 has no Unicode code point; its hieroglyphs are left empty\n");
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
             Case{{"export", kWords, "-o", out}, 2, "the format (--format tsv or mdc) is missing"},
             Case{{"export", kWords, "--format", "csv", "-o", out}, 2, "unknown format 'csv'"},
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
