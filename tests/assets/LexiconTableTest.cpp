// Laying out a lexicon table with the generated Basic library: the spelling that fits, its
// quadrats, the comment, and the faults that stop the build.
#include <gtest/gtest.h>

#include "core/DictionaryFile.h"
#include "tests/assets/GeneratedData.h"
#include "tests/core/TempFolder.h"
#include "tools/LexiconDictionary.h"

namespace glyphora::tools {
namespace {

using glyphora::testing::TempFolder;

class LexiconTable : public ::testing::Test {
protected:
    std::string Convert(const std::string& words) {
        TempFolder::Write(folder.Path("l.txt"),
                          "[header]\nDictionary Name | Lexikon \xc3\xa4gyptischer W\xc3\xb6rter\n"
                          "Modified | 1 May 2020\nLine | Licence: CC BY-SA 4.0\n[words]\n" +
                              words);
        error.clear();
        notes.clear();
        return LexiconDictionaryText(folder.Path("l.txt"), glyphora::testing::kAppFolder, notes,
                                     error);
    }
    std::vector<WordRecord> Words(const std::string& text) {
        const DictionaryReadResult read = ParseDictionaryText(text, kTableRows);
        EXPECT_EQ(read.status, DictionaryReadResult::Status::Ok);
        EXPECT_TRUE(read.hasHeader);
        return read.records;
    }
    TempFolder folder;
    std::string error;
    std::vector<std::string> notes;
};

TEST_F(LexiconTable, GroupsTheSpellingAndNamesTheOthersInTheComment) {
    const std::string text = Convert("D2-Z1 3264; D2-D21 470; D2 208 | Hr | auf; \xc3\xbc"
                                     "ber | preposition | 12291 | 107520\n");
    ASSERT_EQ(error, "");
    const std::string header = "\"Lexikon \xe4gyptischer W\xf6rter\",\"\",\"1 May 2020\",\"\","
                               "\"Licence: CC BY-SA 4.0\",\"\",\"\"\r\n";
    EXPECT_EQ(text.substr(0, header.size()), header) << "the table's UTF-8 becomes Latin-1";
    const auto words = Words(text);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0][Direction], "L");
    EXPECT_EQ(words[0][Library], "B");
    EXPECT_EQ(words[0][GardinerNotation], "D2:Z1");
    EXPECT_EQ(words[0][EnrichedNotation].substr(0, 8), "D2(0,0) ");
    EXPECT_EQ(words[0][Transliteration], "Hr");
    EXPECT_EQ(words[0][Meaning], "auf; \xfc"
                                 "ber");
    EXPECT_EQ(words[0][Comment],
              "preposition; 12291 attestations in the corpus; spelled so 3264 times, also "
              "D2:D21 (470), D2 (208); TLA lemma 107520");
}

// Twenty-one seated men are wider than the display area: the next spelling is taken, and a word
// with no spelling that fits is left out with a note, not a failure.
TEST_F(LexiconTable, TakesTheFirstSpellingThatFitsTheDisplayArea) {
    std::string tooWide = "A1";
    for (int i = 1; i < 21; ++i)
        tooWide += "-A1";
    const std::string text = Convert(tooWide + " 9; A1 1 | s | Mann | noun | 10 | 1\n" + tooWide +
                                     " 2 | ss | Leute | noun | 2 | 2\nG17 1 | m | in |  | 1 | 3\n");
    ASSERT_EQ(error, "");
    const auto words = Words(text);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0][GardinerNotation], "A1");
    EXPECT_EQ(words[0][Comment], "noun; 10 attestations in the corpus; spelled so 1 time, also " +
                                     tooWide + " (9); TLA lemma 1");
    EXPECT_EQ(words[1][Comment], "1 attestation in the corpus; spelled so 1 time; TLA lemma 3");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("l.txt:7: left out: no spelling fits the display area"),
              std::string::npos)
        << notes[0];
}

TEST_F(LexiconTable, RefusesWhatTheDictionaryCouldNotHold) {
    const struct {
        const char* words;
        const char* message;
    } cases[] = {
        {"G17 1 | m | in | | 1 | 3\nQ999 1 | x | y | | 1 | 4\n",
         "l.txt:7: Q999 is not in the Basic list"},
        {"G17 1 | m | \xe2\x80\x9ein\xe2\x80\x9c | | 1 | 3\n",
         "l.txt:6: \"\xe2\x80\x9ein\xe2\x80\x9c\" holds U+201E"},
        {"G17 1 | m | the \"in\" | | 1 | 3\n", "l.txt:6: a double quote cannot be stored"},
        {"G17 1 | m | in | | 1 | 3\nN35 1 | n | zu | | 1 | 3\n",
         "l.txt:7: the lemma is listed twice"},
        {"G17:N35 1 | m | in | | 1 | 3\n", "l.txt:6: spelling \"G17:N35 1\" is not codes"},
        {"G17 | m | in | | 1 | 3\n", "l.txt:6: spelling \"G17\" is not codes"},
        {"G17 1 | m | in | | many | 3\n", "l.txt:6: attestations and lemma must be numbers"},
        {"G17 1 | | in | | 1 | 3\n", "l.txt:6: the word has no transliteration"},
        {"G17 1 | m | in\n", "l.txt:6: expected spellings | transliteration"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Convert(c.words), "") << c.words;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    EXPECT_EQ(Convert(""), "");
    EXPECT_NE(error.find("l.txt: no words"), std::string::npos) << error;
}

} // namespace
} // namespace glyphora::tools
