// glyphora-cli for people who script it: its help, version and manual page, arguments named
// when missing, ranges checked, text typed in a UTF-8 terminal, and no Qt where nothing is drawn.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/RunCli.h"
#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFolder;

const std::string kData = GLYPHORA_TEST_DATA "/dictionaries/";

CliRun Cli(const std::vector<std::string>& args) {
    return RunCli(GLYPHORA_CLI, args);
}

// The same under an environment of its own ("LC_ALL=C.UTF-8", "-u", "XDG_RUNTIME_DIR").
CliRun CliWith(const std::vector<std::string>& environment, const std::vector<std::string>& args) {
    std::vector<std::string> all = environment;
    all.push_back(GLYPHORA_CLI);
    all.insert(all.end(), args.begin(), args.end());
    return RunCli("env", all);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The commands --help lists: the first word of each line below "commands:".
std::vector<std::string> ListedCommands() {
    std::vector<std::string> names;
    bool inList = false;
    for (const std::string& line : Lines(Cli({"--help"}).out)) {
        if (line == "commands:")
            inList = true;
        else if (line.empty())
            inList = false;
        else if (inList && line.starts_with("  ") && line[2] != ' ')
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return names;
}

// The usage line of a command, as wrong usage shows it.
std::string UsageOf(const std::string& command) {
    return Lines(Cli({command, "--no-such-option"}).err).back();
}

// The options of a usage line: "-o", "--field", "--ignore-case"...
std::vector<std::string> OptionsOf(const std::string& usage) {
    std::vector<std::string> options;
    std::istringstream words(usage);
    for (std::string word; words >> word;) {
        const auto start = word.find('-');
        if (start == std::string::npos || (start > 0 && word[start - 1] != '['))
            continue;
        options.push_back(word.substr(start, word.find_first_of("]|", start) - start));
    }
    return options;
}

TEST(CliUsage, VersionIsTheProgramsVersion) {
    const CliRun r = Cli({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "glyphora-cli " GLYPHORA_VERSION "\n");
}

TEST(CliUsage, HelpGivesEveryCommandOneLine) {
    const CliRun r = Cli({"--help"});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> names = ListedCommands();
    for (const char* name : {"info", "dump", "merge", "validate", "synth", "sort", "find",
                             "shuffle", "flip", "sort-gardiner", "guess"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const std::string& line : Lines(r.out))
        EXPECT_LE(line.size(), 79u) << line;
    for (const std::string& name : names)
        EXPECT_NE(r.out.find("\n  " + name + " "), std::string::npos) << name;
    // Without a command, the same on the error output, as wrong usage.
    const CliRun none = Cli({});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, r.out);
}

TEST(CliUsage, EveryCommandExplainsItself) {
    for (const std::string& name : ListedCommands()) {
        const CliRun help = Cli({name, "--help"});
        EXPECT_EQ(help.status, 0) << name;
        EXPECT_TRUE(help.out.starts_with("usage: glyphora-cli " + name + " ")) << help.out;
        EXPECT_NE(help.out.find("\narguments and options:\n"), std::string::npos) << name;
        EXPECT_EQ(help.err, "");
        // Asked in any place, or as "help COMMAND", the same text.
        EXPECT_EQ(Cli({name, kData + "two-words.gld", "--help"}).out, help.out) << name;
        EXPECT_EQ(Cli({"help", name}).out, help.out) << name;
        // Every option of the usage line is explained.
        for (const std::string& option : OptionsOf(UsageOf(name)))
            EXPECT_NE(help.out.find("\n  " + option), std::string::npos) << name << " " << option;
    }
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string message; ///< after "glyphora-cli COMMAND: "
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class CliWrongUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliWrongUsage, NamesWhatIsWrong) {
    const CliRun r = Cli(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 2u) << r.err;
    EXPECT_EQ(lines[0], "glyphora-cli " + GetParam().args[0] + ": " + GetParam().message);
    EXPECT_TRUE(lines[1].starts_with("usage: glyphora-cli " + GetParam().args[0]));
}

const std::string kWords = kData + "two-words.gld";

INSTANTIATE_TEST_SUITE_P(
    Cases, CliWrongUsage,
    ::testing::Values(
        UsageCase{"FindWithoutPattern", {"find", kWords, "--field", "meaning"}, "no pattern given"},
        UsageCase{"FindWithoutAnything", {"find"}, "no dictionary file given"},
        UsageCase{
            "MergeWithoutOther", {"merge", kWords, "-o", "x"}, "no dictionary to merge given"},
        UsageCase{"InfoWithTwo", {"info", kWords, "more"}, "unexpected argument 'more'"},
        UsageCase{"OverlapTooLarge",
                  {"sort-gardiner", kWords, "--overlap", "500", "-o", "x"},
                  "--overlap must be a number from 0 to 100, not '500'"},
        UsageCase{"OverlapNegative",
                  {"sort-gardiner", kWords, "--overlap", "-1", "-o", "x"},
                  "--overlap must be a number from 0 to 100, not '-1'"},
        UsageCase{"OverlapNotANumber",
                  {"sort-gardiner", kWords, "--overlap", "20%", "-o", "x"},
                  "--overlap must be a number from 0 to 100, not '20%'"},
        UsageCase{"OverlapEmpty",
                  {"sort-gardiner", kWords, "--overlap", "", "-o", "x"},
                  "--overlap must be a number from 0 to 100, not ''"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliUsage, OverlapsAtTheEdgesOfTheRangeAreTaken) {
    TempFolder folder;
    for (const char* overlap : {"0", "100", "12.5"}) {
        const CliRun r =
            Cli({"sort-gardiner", kWords, "--overlap", overlap, "-o", folder.Path("out.gld")});
        EXPECT_EQ(r.status, 0) << overlap << ": " << r.err;
    }
}

// A page of notes reads as a header and then a "word" whose direction is a line of text: the
// program would show an empty dictionary, the tool says what it is.
TEST(CliUsage, TextThatIsNoDictionaryIsRefused) {
    for (const char* command : {"dump", "info", "guess"}) {
        const CliRun r = Cli({command, kData + "prose.txt"});
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("prose.txt: line 7: not a dictionary file"), std::string::npos)
            << r.err;
    }
    // A dictionary of a header alone is a dictionary without words.
    EXPECT_EQ(Cli({"dump", kData + "header-only.gld"}).status, 0);
}

struct TypedCase {
    const char* name;
    const char* locale;
    std::string pattern;
    int status;
    std::string out;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class CliTypedText : public ::testing::TestWithParam<TypedCase> {};

// accented.gld holds "café au lait" and "naïve" in Latin-1, as every dictionary does.
TEST_P(CliTypedText, MatchesTheDictionarysLatin1) {
    const TypedCase& c = GetParam();
    const CliRun r = CliWith({std::string("LC_ALL=") + c.locale},
                             {"find", kData + "accented.gld", "--field",
                              c.name[0] == 'C' ? "comment" : "meaning", "--all", c.pattern});
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliTypedText,
    ::testing::Values(TypedCase{"Utf8Terminal", "C.UTF-8", "caf\xc3\xa9", 0, "0\n"},
                      TypedCase{"Utf8Wildcards", "C.UTF-8", "*\xc3\xa9*", 0, "0\n"},
                      TypedCase{"CommentUtf8", "C.UTF-8", "na\xc3\xafve", 0, "1\n"},
                      TypedCase{"Latin1Terminal", "C", "caf\xe9", 0, "0\n"},
                      TypedCase{"Utf8BytesInALatin1Terminal", "C", "caf\xc3\xa9", 1, ""},
                      TypedCase{"Latin1BytesInAUtf8Terminal", "C.UTF-8", "caf\xe9", 0, "0\n"},
                      TypedCase{"BeyondLatin1", "C.UTF-8", "\xea\x9c\xa3", 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the commands that draw load Qt, and they say nothing of it.
TEST(CliUsage, TheToolItselfLoadsNoQt) {
    const CliRun r = RunCli("readelf", {"-d", GLYPHORA_CLI});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("(NEEDED)"), std::string::npos);
    EXPECT_EQ(r.out.find("libQt"), std::string::npos) << r.out;
}

TEST(CliUsage, PrintingStartsQtWithoutAWordOnTheErrorOutput) {
    if (ListedCommands().back() != "print")
        GTEST_SKIP() << "a build without the windows prints nothing";
    TempFolder folder;
    const CliRun r = CliWith({"-u", "XDG_RUNTIME_DIR", "-u", "QT_QPA_PLATFORM"},
                             {"print", kWords, "-o", folder.Path("cards.pdf")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "printed 2 words on 1 page to " + folder.Path("cards.pdf") + "\n");
    EXPECT_TRUE(TempFolder::Read(folder.Path("cards.pdf")).starts_with("%PDF"));
}

// `man glyphora-cli` lists every command with every option of its usage line.
TEST(CliUsage, TheManualPageListsEveryCommandAndOption) {
    const std::string manual = TempFolder::Read(GLYPHORA_CLI_MANUAL);
    ASSERT_TRUE(manual.starts_with(".TH GLYPHORA\\-CLI 1 "));
    const auto roff = [](std::string text) {
        std::string out;
        for (const char c : text)
            out += c == '-' ? std::string("\\-") : std::string(1, c);
        return out;
    };
    for (const std::string& name : ListedCommands()) {
        EXPECT_NE(manual.find("\n.SS " + roff(name) + "\n"), std::string::npos) << name;
        for (const std::string& option : OptionsOf(UsageOf(name)))
            EXPECT_NE(manual.find("\n.B " + roff(option)), std::string::npos)
                << name << " " << option;
    }
}

} // namespace
} // namespace glyphora
