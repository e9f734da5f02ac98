// The generated glyph lists, phonetic table, character-code table and default settings, read
// with the program's own loaders.
#include <algorithm>
#include <regex>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "core/ProgramSettings.h"
#include "core/SettingsFile.h"
#include "glyphs/TransliterationFiles.h"
#include "search/SortWords.h"
#include "tests/assets/GeneratedData.h"
#include "tests/support/DictionaryFixture.h"

namespace glyphora {
namespace {

using testing::kAppFolder;
using testing::kClassicLetters;
using testing::ScriptedPrompter;

// The uniliteral signs with their sound values, in the order of the Egyptological alphabet.
const std::vector<std::pair<std::string, std::string>> kUniliterals = {
    {"G1", "A"},  {"M17", "i"}, {"Z4", "y"},  {"D36", "a"}, {"G43", "w"}, {"Z7", "w"},
    {"D58", "b"}, {"Q3", "p"},  {"I9", "f"},  {"G17", "m"}, {"N35", "n"}, {"D21", "r"},
    {"O4", "h"},  {"V28", "H"}, {"Aa1", "x"}, {"F32", "X"}, {"O34", "z"}, {"S29", "s"},
    {"N37", "S"}, {"N29", "q"}, {"V31", "k"}, {"W11", "g"}, {"X1", "t"},  {"V13", "T"},
    {"D46", "d"}, {"I10", "D"}};

// Gardiner order: first letter, category (A before Aa, N before NL and NU), number, variant.
auto GardinerKey(const std::string& code) {
    static const std::regex pattern("([A-Z][A-Za-z]?)([1-9][0-9]*)([a-z]*)");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(code, m, pattern)) << code;
    const std::string category = m[1], variant = m[3];
    return std::make_tuple(category.substr(0, 1), category, std::stoi(m[2]), variant.size(),
                           variant);
}

class GeneratedList : public ::testing::TestWithParam<bool> {};

TEST_P(GeneratedList, OpensWithTheUniliteralsThenA1) {
    const GlyphLibrary lib = testing::LoadedLibrary(GetParam());
    ASSERT_EQ(lib.MonoliteralCount, static_cast<int>(kUniliterals.size()));
    for (std::size_t i = 0; i < kUniliterals.size(); ++i)
        EXPECT_EQ(lib.GlyphList[i + 1], kUniliterals[i].first) << "position " << i + 1;
    EXPECT_EQ(lib.GlyphList[lib.MonoliteralCount + 1], "A1");
}

TEST_P(GeneratedList, ListsEverySignOnceInGardinerOrder) {
    const GlyphLibrary lib = testing::LoadedLibrary(GetParam());
    for (int i = lib.MonoliteralCount + 2; i <= lib.GlyphCount; ++i)
        ASSERT_LT(GardinerKey(lib.GlyphList[i - 1]), GardinerKey(lib.GlyphList[i]))
            << lib.GlyphList[i - 1] << " before " << lib.GlyphList[i];
}

TEST_P(GeneratedList, FitsTheListAndIndexesEveryCategory) {
    ScriptedPrompter prompt;
    GlyphLibrary lib;
    const GlyphListLoad load = LoadGlyphList(lib, kAppFolder, GetParam(), prompt);
    ASSERT_EQ(load.status, GlyphListLoad::Status::Ok) << load.message;
    EXPECT_TRUE(prompt.Messages().empty());
    EXPECT_LT(lib.GlyphCount, kGlyphListSize);
    int indexed = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const CategoryRow& row = lib.CategoryIndex[GlyphLibrary::CategoryRowOf(letter)];
        indexed += row.count;
        for (int i = row.start; i < row.start + row.count; ++i)
            ASSERT_EQ(lib.GlyphList[i][0], letter) << lib.GlyphList[i] << " in row " << letter;
    }
    EXPECT_EQ(indexed, lib.GlyphCount - lib.MonoliteralCount);
    // Every category of Gardiner's list but J, which he left empty, has signs.
    for (char letter : std::string("ABCDEFGHIKLMNOPQRSTUVWXYZ"))
        EXPECT_GT(lib.CategoryIndex[GlyphLibrary::CategoryRowOf(letter)].count, 0) << letter;
}

INSTANTIATE_TEST_SUITE_P(Libraries, GeneratedList, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Basic" : "Extended"; });

TEST(GeneratedLists, ExtendedHoldsEveryBasicSignAndMore) {
    const auto basic = testing::LibraryCodes(true);
    const auto extended = testing::LibraryCodes(false);
    EXPECT_TRUE(std::includes(extended.begin(), extended.end(), basic.begin(), basic.end()));
    EXPECT_GT(extended.size(), basic.size());
}

TEST(GeneratedLists, TwoLetterCategoriesFollowTheirLetter) {
    const GlyphLibrary lib = testing::LoadedLibrary(true);
    const auto begin = lib.GlyphList.begin() + lib.MonoliteralCount + 1;
    const auto end = lib.GlyphList.begin() + lib.GlyphCount + 1;
    const auto position = [&](const std::string& code) { return std::find(begin, end, code); };
    EXPECT_LT(position("A70"), position("Aa1"));
    EXPECT_LT(position("Aa32"), position("B1"));
    EXPECT_LT(position("N42"), position("NL1"));
    EXPECT_LT(position("NL1"), position("NU1"));
    EXPECT_LT(position("NU1"), position("O1"));
    EXPECT_NE(position("NU1"), end);
}

TEST(GeneratedPhonetic, NamesBasicSignsWithLetterValues) {
    TransliterationTables tables;
    ScriptedPrompter prompt;
    ASSERT_EQ(LoadPhonetic(tables, kAppFolder, prompt), TableLoad::Ok);
    ASSERT_GE(tables.PhoneticLast, 0);
    const auto basic = testing::LibraryCodes(true);
    for (int r = 0; r <= tables.PhoneticLast; ++r) {
        const PhoneticRecord& record = tables.PhoneticTable[r];
        EXPECT_TRUE(basic.count(record.code)) << record.code << " is not a Basic sign";
        // A classifier's word is letters in parentheses.
        const std::string letters = IsClassifierValue(record.value)
                                        ? record.value.substr(1, record.value.size() - 2)
                                        : record.value;
        EXPECT_FALSE(letters.empty()) << record.code;
        EXPECT_EQ(letters.find_first_not_of(kClassicLetters), std::string::npos)
            << record.code << " " << record.value;
    }
}

TEST(GeneratedPhonetic, UniliteralsComeFirstForTheirCodeAndTheirSound) {
    TransliterationTables tables;
    ScriptedPrompter prompt;
    ASSERT_EQ(LoadPhonetic(tables, kAppFolder, prompt), TableLoad::Ok);
    const auto* begin = tables.PhoneticTable.data();
    const auto* end = begin + tables.PhoneticLast + 1;
    for (const auto& uniliteral : kUniliterals) {
        const std::string& code = uniliteral.first;
        const std::string& value = uniliteral.second;
        const auto byCode = std::find_if(begin, end, [&](const auto& r) { return r.code == code; });
        ASSERT_NE(byCode, end) << code;
        EXPECT_EQ(byCode->value, value) << "main value of " << code;
        if (code == "Z7")
            continue; // w is typed as the quail chick G43
        const auto bySound =
            std::find_if(begin, end, [&](const auto& r) { return r.value == value; });
        EXPECT_EQ(bySound->code, code) << "sound " << value;
    }
}

class GeneratedTrans2Code : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptedPrompter prompt;
        ASSERT_EQ(LoadTrans2Code(tables, kAppFolder, prompt), TableLoad::Ok);
        ASSERT_TRUE(prompt.Messages().empty());
    }
    std::string Forward(const std::string& text) const {
        return MapTransliteration(tables, text, 0);
    }
    TransliterationTables tables;
};

TEST_F(GeneratedTrans2Code, RestoresEveryCharacterExactly) {
    std::string all;
    for (int c = 31; c <= 255; ++c) {
        if (c == '"')
            continue;
        const std::string& forward = tables.Trans2CodeTable[0][c];
        ASSERT_EQ(forward.size(), 1u) << "character " << c;
        EXPECT_EQ(tables.Trans2CodeTable[1][static_cast<unsigned char>(forward[0])],
                  std::string(1, static_cast<char>(c)))
            << "character " << c;
        all += static_cast<char>(c);
    }
    EXPECT_EQ(MapTransliteration(tables, Forward(all), 1), all);
}

TEST_F(GeneratedTrans2Code, DoubleQuoteHasNoEntryBecauseNoFieldCanHoldIt) {
    EXPECT_EQ(tables.Trans2CodeTable[0]['"'], "");
    EXPECT_EQ(tables.Trans2CodeTable[1]['"'], "");
}

TEST_F(GeneratedTrans2Code, LeavesEveryOtherCharacterAlone) {
    for (int c = 31; c <= 255; ++c) {
        if (c != '"' && kClassicLetters.find(static_cast<char>(c)) == std::string::npos) {
            EXPECT_EQ(tables.Trans2CodeTable[0][c], std::string(1, static_cast<char>(c))) << c;
        }
    }
}

TEST_F(GeneratedTrans2Code, SortsTheLettersInTheClassicOrder) {
    for (std::size_t k = 1; k < kClassicLetters.size(); ++k)
        EXPECT_LT(Forward(kClassicLetters.substr(k - 1, 1)), Forward(kClassicLetters.substr(k, 1)))
            << kClassicLetters[k - 1] << " before " << kClassicLetters[k];
}

TEST_F(GeneratedTrans2Code, SortsWordsInTheClassicOrder) {
    std::vector<std::string> words = {"Dd",  "sDm", "xpr", "Htp", "ra",   "nTr",
                                      "nfr", "anx", "iw",  "Ax",  "nfrt", "ii"};
    std::sort(words.begin(), words.end(),
              [&](const std::string& a, const std::string& b) { return Forward(a) < Forward(b); });
    EXPECT_EQ(words, (std::vector<std::string>{"Ax", "ii", "iw", "anx", "nfr", "nfrt", "nTr", "ra",
                                               "Htp", "xpr", "sDm", "Dd"}));
}

TEST_F(GeneratedTrans2Code, SortsADictionaryInTheClassicOrderWhateverTheCaseOption) {
    // Capitals are letters of their own here (H after h, S after s), so clearing "Case
    // sensitive" must not fold them.
    const std::vector<std::string> given = {"Dd",  "sDm", "xpr", "Htp", "ra", "nTr",
                                            "nfr", "anx", "iw",  "Ax",  "SA", "nfrt",
                                            "ii",  "hrw", "HD",  "sA",  "zA"};
    const std::vector<std::string> order = {"Ax",  "ii", "iw",  "anx", "nfr", "nfrt",
                                            "nTr", "ra", "hrw", "Htp", "HD",  "xpr",
                                            "zA",  "sA", "sDm", "SA",  "Dd"};
    for (const bool caseSensitive : {true, false}) {
        for (const bool reverse : {false, true}) {
            Dictionary dictionary;
            std::vector<WordRecord> words(given.size());
            for (std::size_t r = 0; r < given.size(); ++r)
                words[r][Transliteration] = given[r];
            testing::Fill(dictionary, std::move(words));
            SortWords(dictionary, {SortKey::TransliterationClassic, caseSensitive, reverse},
                      tables);
            const std::vector<std::string> sorted = testing::FieldOf(dictionary, Transliteration);
            EXPECT_EQ(sorted,
                      reverse ? std::vector<std::string>(order.rbegin(), order.rend()) : order)
                << "case sensitive " << caseSensitive << ", reverse " << reverse;
        }
    }
}

TEST(GeneratedSettings, IsWhatWriteSettingsWritesWithTheDefaults) {
    EXPECT_EQ(ReadWholeFile(kAppFolder + "/System/Settings.gls"), SettingsText(ProgramSettings()));
}

TEST(GeneratedSettings, OpenTheSampleDictionaryWithoutAWarning) {
    ProgramSettings store;
    store.LibraryIsBasic = false;
    store.DictionaryName = "";
    ScriptedPrompter prompt;
    ApplySettings(store, kAppFolder + "/System/Settings.gls", prompt);
    EXPECT_TRUE(prompt.Messages().empty());
    EXPECT_TRUE(store.LibraryIsBasic);
    EXPECT_TRUE(store.DirectionIsLeft);
    EXPECT_EQ(store.DictionaryName, "Words.gld");
    EXPECT_FALSE(ReadWholeFile(kAppFolder + "/Dictionaries/" + store.DictionaryName).empty());
}

} // namespace
} // namespace glyphora
