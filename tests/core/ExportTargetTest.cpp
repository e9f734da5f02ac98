// Exports, pictures and documents are never written over the open dictionary or another one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/DictionaryFile.h"
#include "core/ExportTarget.h"
#include "tests/core/TempFolder.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

using testing::TempFolder;

const std::string kWord = "\"L\",\"B\",\"A1(0,0)\",\"A1\",\"z\",\"man\",\"\"\r\n";
const std::string kHeader = "\"My words\",\"Ann\",\"3 March 2011\",\"\",\"\",\"\",\"\"\r\n";

struct TextCase {
    const char* name;
    std::string text;
    bool dictionary;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadsAsDictionaryTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReadsAsDictionaryTest, TellsWordsFromOtherText) {
    EXPECT_EQ(ReadsAsDictionary(GetParam().text), GetParam().dictionary);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadsAsDictionaryTest,
    ::testing::Values(
        TextCase{"Words", kWord + kWord, true}, TextCase{"HeaderAndWords", kHeader + kWord, true},
        // New writes the header alone: a dictionary all the same.
        TextCase{"HeaderAlone", kHeader, true},
        // Cut off inside the second word: the first one shows what the file is.
        TextCase{"CutInsideARecord", kWord + "\"L\",\"B\",\"A1(0", true},
        TextCase{"ExportForFlashCards",
                 "Row\tHieroglyphs\tMdC\tTransliteration\tMeaning\tComment\n"
                 "0\t\tA1\tz\tto see, to look\t\n1\t\tG17\tm\tin\t\n",
                 false},
        // Seven lines of MdC read as a header of seven unquoted fields and nothing else.
        TextCase{"SevenLinesOfMdc", "A1\nG17\nN35:D21\nA1-G17\nD21\nX1\nZ1\n", false},
        TextCase{"Prose", "Dear Ann,\nthe words are coming.\n", false},
        TextCase{"Empty", "", false}, TextCase{"Blanks", " \r\n\r\n", false},
        TextCase{"Bitmap", std::string("BM\x36\x00\x00\x00", 6) + kWord, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ExportTargetTest : public ::testing::Test {
protected:
    std::string Make(const std::string& name, const std::string& content) const {
        const std::string path = folder.Path(name);
        TempFolder::Write(path, content);
        return path;
    }
    TempFolder folder;
};

TEST_F(ExportTargetTest, TheOpenDictionaryIsRefusedUnderEveryName) {
    // Even empty, as a new dictionary is on disk, it is the file the words are saved to.
    const std::string open = Make("Words.gld", "");
    std::filesystem::create_directory(folder.Path("sub"));
    std::filesystem::create_symlink(open, folder.Path("link.tsv"));
    std::filesystem::create_hard_link(open, folder.Path("hard.bmp"));
    for (const std::string& target : {open, folder.Path("sub/../Words.gld"),
                                      folder.Path("link.tsv"), folder.Path("hard.bmp")}) {
        const auto problem = ExportTargetProblem(target, open);
        ASSERT_TRUE(problem) << target;
        EXPECT_EQ(*problem, std::filesystem::path(target).filename().string() +
                                " is the dictionary you are working on. Choose another name: "
                                "only a save of the dictionary writes over a dictionary.");
    }
    // Not yet on disk: the name alone says it is the same file.
    EXPECT_TRUE(ExportTargetProblem(folder.Path("sub/../New.gld"), folder.Path("New.gld")));
}

TEST_F(ExportTargetTest, AnotherDictionaryIsRefusedOtherFilesAreNot) {
    const std::string open = Make("Words.gld", kWord);
    const std::string other = Make("Greek.csv", kHeader + kWord);
    const auto problem = ExportTargetProblem(other, open);
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, "Greek.csv in " + std::filesystem::canonical(folder.path()).string() +
                            " holds a dictionary. Choose another name: only a save of the "
                            "dictionary writes over a dictionary.");
    // A relative name is refused as well.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    EXPECT_TRUE(ExportTargetProblem("Greek.csv", ""));
    std::filesystem::current_path(before);

    EXPECT_FALSE(ExportTargetProblem(Make("Words.tsv", "Row\tHieroglyphs\n0\t\t\n"), open));
    EXPECT_FALSE(ExportTargetProblem(Make("empty.bmp", ""), open));
    EXPECT_FALSE(ExportTargetProblem(folder.Path("new.pdf"), open));
    EXPECT_FALSE(ExportTargetProblem(folder.Path("missing/new.pdf"), open));
}

TEST_F(ExportTargetTest, ALargeDictionaryIsKnownByItsBeginning) {
    std::string words;
    while (words.size() < 2 * 1024 * 1024)
        words += kWord;
    EXPECT_TRUE(ExportTargetProblem(Make("Large.gld", words), ""));
}

TEST_F(ExportTargetTest, TheDialogComesBackAfterARefusedName) {
    const std::string open = Make("Words.gld", kWord);
    testing::ScriptedPrompter prompt;
    prompt.QueueFile(open);
    prompt.QueueFile(folder.Path("cards"));
    const auto chosen = ChooseExportTarget(prompt, "PDF files (*.pdf)|*.pdf",
                                           folder.Path("Words.pdf"), open, "Print", ".pdf");
    EXPECT_EQ(chosen, folder.Path("cards.pdf"));
    ASSERT_EQ(prompt.records.size(), 3u);
    EXPECT_EQ(prompt.records[1].title, "Print");
    EXPECT_EQ(prompt.records[1].icon, Icon::Exclamation);
    // The second dialog starts from the name refused.
    EXPECT_EQ(prompt.records[2].title, open);

    prompt.QueueFile(std::nullopt);
    EXPECT_FALSE(ChooseExportTarget(prompt, "", "", open, "Print"));
}

} // namespace
} // namespace glyphora
