// The checks of the data generators: transliteration characters, the source tables, the sound
// values and the sample words.
#include <gtest/gtest.h>

#include "glyphs/TransliterationTables.h"
#include "tests/assets/GeneratedData.h"
#include "tests/core/TempFolder.h"
#include "tests/support/CaseNames.h"
#include "tools/PhoneticData.h"
#include "tools/SampleDictionary.h"
#include "tools/SourceTable.h"
#include "tools/TransliterationAlphabet.h"

namespace glyphora::tools {
namespace {

using glyphora::testing::TempFolder;

struct CharacterCase {
    const char* text;
    const char* named; ///< "" when the text is accepted
};

void PrintTo(const CharacterCase& c, std::ostream* out) {
    *out << c.text;
}

class ForeignCharacter : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(ForeignCharacter, AcceptsLettersAndTypewriterSignsOnly) {
    const std::string message = ForeignCharacterIn(GetParam().text);
    if (*GetParam().named == '\0')
        EXPECT_EQ(message, "");
    else
        EXPECT_NE(message.find(GetParam().named), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ForeignCharacter,
    ::testing::Values(CharacterCase{"sDm.n=f", ""}, CharacterCase{"Htp di nsw", ""},
                      CharacterCase{"AiyjawbpfmnrhHxXzsSqokgtTdD", ""},
                      CharacterCase{"n?r/ 1990,", ""}, CharacterCase{"Htp-di-nsw", "'-'"},
                      CharacterCase{"cl", "'c'"}, CharacterCase{"nfr\xe9", "character 233"},
                      CharacterCase{"nfr\t", "character 9"}, CharacterCase{"wsir(", "'('"}),
    glyphora::testing::CaseNamesBy([](const CharacterCase& c) { return std::string(c.text); }));

TEST(SourceTable, ReadsSectionsRowsAndTrimmedCells) {
    TempFolder folder;
    TempFolder::Write(folder.Path("t.txt"),
                      "# comment\r\n\r\ntop | row\r\n[one]\r\n  a |b|  c  \r\n"
                      "   # indented comment\n[ two ]\nlast\n");
    std::vector<SourceRow> rows;
    std::string error;
    ASSERT_TRUE(ReadSourceTable(folder.Path("t.txt"), rows, error)) << error;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].section, "");
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"top", "row"}));
    EXPECT_EQ(rows[1].section, "one");
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(rows[2].section, "two");
    EXPECT_EQ(rows[2].cells, (std::vector<std::string>{"last"}));
    EXPECT_FALSE(ReadSourceTable(folder.Path("missing.txt"), rows, error));
}

class PhoneticSource : public ::testing::Test {
protected:
    std::string Convert(const std::string& table) {
        TempFolder::Write(folder.Path("p.txt"), table);
        error.clear();
        return PhoneticText(folder.Path("p.txt"), {"G17", "N35", "F35"}, error);
    }
    TempFolder folder;
    std::string error;
};

TEST_F(PhoneticSource, WritesOneQuotedRecordPerRow) {
    EXPECT_EQ(Convert("[signs]\nG17 | m | owl\nN35 | n\nF35 | nfr | heart\n"),
              "\"G17\",\"m\"\r\n\"N35\",\"n\"\r\n\"F35\",\"nfr\"\r\n");
    EXPECT_EQ(error, "");
}

TEST_F(PhoneticSource, KeepsAClassifiersWordInItsParentheses) {
    EXPECT_EQ(Convert("F35 | nfr\nF35 | (nfr) | classifier\nG17 | (mwt)\n"),
              "\"F35\",\"nfr\"\r\n\"F35\",\"(nfr)\"\r\n\"G17\",\"(mwt)\"\r\n");
    EXPECT_EQ(error, "");
}

TEST_F(PhoneticSource, RefusesWhatThePhoneticTableCannotUse) {
    const struct {
        const char* table;
        const char* message;
    } cases[] = {
        {"G17 | m\nQ999 | x\n", ":2: Q999 is not in the Basic list"},
        {"G17 | m2\n", ":1: sound value \"m2\" is not MdC letters"},
        {"G17 | \n", ":1: sound value \"\" is not MdC letters"},
        {"G17 | ()\n", ":1: sound value \"()\" is not MdC letters"},
        {"G17 | (m\n", ":1: sound value \"(m\" is not MdC letters"},
        {"G17 | (m)n\n", ":1: sound value \"(m)n\" is not MdC letters"},
        {"G17 | m\nG17 | m\n", ":2: G17 m is listed twice"},
        {"G17\n", ":1: expected code | value | note"},
        // The first sign chosen for a value must be one of its signs, and keep main values.
        {"G17 | m\nN35 | m\n[first sign for a value]\nm | F35\n",
         ":4: no row gives F35 the value m"},
        {"G17 | m\n[first sign for a value]\nm | G17\n", ":3: only G17 has the value m"},
        {"G17 | m\nN35 | m\n[first sign for a value]\nm | N35\nm | G17\n",
         ":5: the first sign for m is chosen twice"},
        {"G17 | m\n[first sign for a value]\nm\n", ":3: expected value | code | why"},
        // G17's main value "a" would have to follow N35 "a", and N35's main value "b" would
        // have to follow G17 "b": no order keeps both main values.
        {"G17 | a\nG17 | b\nN35 | b\nN35 | a\n[first sign for a value]\na | N35\nb | G17\n",
         "cannot come first for"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Convert(c.table), "") << c.table;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(PhoneticSource, PutsTheChosenFirstSignAheadWithoutChangingAMainValue) {
    // G17 and N35 both have the value "mn"; the choice lets Get take N35 for it, while G17
    // keeps "m" as its main value and N35 keeps "n".
    EXPECT_EQ(Convert("[signs]\nG17 | m\nG17 | mn\nF35 | nfr\nN35 | n\nN35 | mn\n"
                      "[first sign for a value]\nmn | N35 | the usual sign\n"),
              "\"G17\",\"m\"\r\n\"F35\",\"nfr\"\r\n\"N35\",\"n\"\r\n\"N35\",\"mn\"\r\n"
              "\"G17\",\"mn\"\r\n");
    EXPECT_EQ(error, "");
}

TEST_F(PhoneticSource, RefusesMoreRecordsThanTheTableHolds) {
    std::string table;
    for (int i = 0; i <= kPhoneticRows; ++i)
        table += "G17 | " + std::string(1 + i % 400, 'm') + "\n";
    EXPECT_EQ(Convert(table), "");
    EXPECT_NE(error.find(std::to_string(kPhoneticRows + 1) + " records, more than " +
                         std::to_string(kPhoneticRows)),
              std::string::npos)
        << error;
}

// The sample words are checked against the generated Basic library.
class SampleWordsSource : public ::testing::Test {
protected:
    std::string Convert(const std::string& words) {
        TempFolder::Write(folder.Path("w.txt"), "[header]\nDictionary Name | Test\nAuthor | Me\n"
                                                "Line | first\n[words]\n" +
                                                    words);
        error.clear();
        return SampleDictionaryText(folder.Path("w.txt"), glyphora::testing::kAppFolder,
                                    "3 March 2011", error);
    }
    TempFolder folder;
    std::string error;
};

TEST_F(SampleWordsSource, WritesTheHeaderAndLaidOutRecords) {
    const std::string text = Convert("G17 | m | in\nD2:Z1 | Hr | on | preposition\n");
    ASSERT_EQ(error, "");
    const std::string header = "\"Test\",\"Me\",\"3 March 2011\",\"\",\"first\",\"\",\"\"\r\n";
    EXPECT_EQ(text.substr(0, header.size()), header);
    EXPECT_NE(text.find("\"L\",\"B\",\"G17(0,0) \",\"G17\",\"m\",\"in\",\"\"\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\",\"D2:Z1\",\"Hr\",\"on\",\"preposition\"\r\n"), std::string::npos);
}

TEST_F(SampleWordsSource, RefusesWordsTheProgramCouldNotShow) {
    const struct {
        const char* words;
        const char* message;
    } cases[] = {
        {"G17 | m | in\nG17-Q999 | mx | nothing\n", "w.txt:7: Q999 is not in the Basic list"},
        {"G17 | m-n | in\n", "w.txt:6: transliteration \"m-n\" holds '-'"},
        {"G17 | m | \n", "w.txt:6: the word has no meaning"},
        {"G17 | m | the \"in\"\n", "w.txt:6: a double quote cannot be stored"},
        {"G17 | m\n", "w.txt:6: expected Gardiner notation"},
        {"G17--N35 | mn | stays\n", "w.txt:6: notation \"G17--N35\" has an empty group"},
        {"G17 | m | in\nG17 | m | in\n", "w.txt:7: the word is listed twice"},
        {"../A/A1 | z | man\n", "w.txt:6: ../A/A1 is not in the Basic list"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Convert(c.words), "") << c.words;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(SampleWordsSource, RefusesUnknownHeaderLabelsAndRowsOutsideTheSections) {
    TempFolder::Write(folder.Path("h.txt"), "[header]\nTitle | x\n[words]\nG17 | m | in\n");
    EXPECT_EQ(SampleDictionaryText(folder.Path("h.txt"), glyphora::testing::kAppFolder, "", error),
              "");
    EXPECT_NE(error.find("h.txt:2: unknown header label \"Title\""), std::string::npos) << error;
    TempFolder::Write(folder.Path("o.txt"), "G17 | m | in\n");
    EXPECT_EQ(SampleDictionaryText(folder.Path("o.txt"), glyphora::testing::kAppFolder, "", error),
              "");
    EXPECT_NE(error.find("o.txt:1: rows belong under [header] or [words]"), std::string::npos);
}

} // namespace
} // namespace glyphora::tools
