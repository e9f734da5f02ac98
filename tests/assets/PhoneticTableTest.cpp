// The shipped sound values as a student meets them: the sign Get finds for a typed value, the
// main value a sign shows, and the s spelling beside every z.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DictionaryFile.h"
#include "glyphs/EnrichedNotation.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/TransliterationFiles.h"
#include "glyphs/TransliterationGuess.h"
#include "tests/assets/GeneratedData.h"
#include "tests/support/CaseNames.h"

namespace glyphora {
namespace {

using testing::kAppFolder;
using testing::ScriptedPrompter;

class ShippedPhonetic : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptedPrompter prompt;
        ASSERT_EQ(LoadPhonetic(tables, kAppFolder, prompt), TableLoad::Ok);
        ASSERT_TRUE(prompt.Messages().empty());
    }
    const PhoneticRecord* begin() const { return tables.PhoneticTable.data(); }
    const PhoneticRecord* end() const { return begin() + tables.PhoneticLast + 1; }

    /// What Get places for the typed text, as codes; the messages it showed go to `messages`.
    std::vector<std::string> Get(const std::string& typed,
                                 std::vector<std::string>* messages = nullptr) const {
        ScriptedPrompter prompt;
        const auto found = NotationToGlyphs(typed, library, tables, prompt);
        if (messages != nullptr)
            *messages = prompt.Messages();
        std::vector<std::string> codes;
        for (const FoundGlyph& glyph : found.value_or(std::vector<FoundGlyph>{}))
            codes.push_back(glyph.code);
        return codes;
    }

    TransliterationTables tables;
    GlyphLibrary library = testing::LoadedLibrary(true);
};

struct TypedValue {
    const char* value;
    const char* sign;
};

void PrintTo(const TypedValue& c, std::ostream* out) {
    *out << c.value << " as " << c.sign;
}

class SignForTypedValue : public ShippedPhonetic,
                          public ::testing::WithParamInterface<TypedValue> {};

TEST_P(SignForTypedValue, IsTheUsualSign) {
    std::vector<std::string> messages;
    EXPECT_EQ(Get(GetParam().value, &messages), std::vector<std::string>{GetParam().sign})
        << GetParam().value;
    EXPECT_TRUE(messages.empty()) << messages.front();
}

INSTANTIATE_TEST_SUITE_P(
    Values, SignForTypedValue,
    ::testing::Values(
        // Biliterals and triliterals a student types daily.
        TypedValue{"im", "Aa13"}, TypedValue{"gs", "Aa13"}, TypedValue{"nm", "T34"},
        TypedValue{"nn", "M22a"}, TypedValue{"Hn", "M2"}, TypedValue{"Hw", "F18"},
        TypedValue{"xw", "D43"}, TypedValue{"sk", "V29"}, TypedValue{"Sn", "V7"},
        TypedValue{"Ss", "V6"}, TypedValue{"kp", "R5"}, TypedValue{"aD", "V26"},
        TypedValue{"Dr", "M36"}, TypedValue{"wAD", "M13"}, TypedValue{"snD", "G54"},
        TypedValue{"Dam", "S41"}, TypedValue{"Sms", "T18"}, TypedValue{"iAw", "A19"},
        TypedValue{"mnx", "U22"}, TypedValue{"zb", "O35"}, TypedValue{"it", "U10"},
        TypedValue{"xm", "R22"}, TypedValue{"ws", "Q1"}, TypedValue{"Ast", "Q1"},
        // Values several signs share: the usual writing first.
        TypedValue{"mi", "W19"}, TypedValue{"Hm", "U36"}, TypedValue{"mr", "U7"},
        TypedValue{"mAat", "H6"}, TypedValue{"ra", "N5"}, TypedValue{"wD", "V24"},
        TypedValue{"HD", "T3"}, TypedValue{"nw", "W24"}, TypedValue{"in", "K1"},
        TypedValue{"DHwty", "G26"}, TypedValue{"tA", "N16"}, TypedValue{"Hr", "D2"},
        // Both spellings of an old z.
        TypedValue{"zA", "G39"}, TypedValue{"sA", "G39"}, TypedValue{"Hz", "W14"},
        TypedValue{"Hs", "W14"}, TypedValue{"zS", "Y3"}, TypedValue{"sS", "Y3"},
        // Uniliterals stay first for their sound.
        TypedValue{"n", "N35"}, TypedValue{"w", "G43"}, TypedValue{"y", "Z4"},
        TypedValue{"s", "S29"}, TypedValue{"z", "O34"}),
    glyphora::testing::CaseNamesBy([](const TypedValue& c) {
        return std::string(c.value) + " as " + c.sign;
    }));

struct SignValue {
    const char* code;
    const char* value;
    const char* getFinds; ///< the sign Get places for the typed value
    friend void PrintTo(const SignValue& c, std::ostream* os) { *os << c.code << " " << c.value; }
};

class ValueOfSign : public ShippedPhonetic, public ::testing::WithParamInterface<SignValue> {};

// The sign has the value, Get places the usual sign for it, and the sign's code typed into Get
// places the sign itself.
TEST_P(ValueOfSign, IsListedAndTyped) {
    const SignValue& c = GetParam();
    EXPECT_NE(std::find_if(
                  begin(), end(),
                  [&](const PhoneticRecord& r) { return r.code == c.code && r.value == c.value; }),
              end())
        << c.code << " lacks " << c.value;
    EXPECT_EQ(Get(c.value), std::vector<std::string>{c.getFinds}) << c.value;
    EXPECT_EQ(Get(c.code), std::vector<std::string>{c.code});
}

INSTANTIATE_TEST_SUITE_P(
    Signs, ValueOfSign,
    ::testing::Values(
        // Everyday signs that had no value of their own.
        SignValue{"V10", "rn", "V10"}, SignValue{"X2", "t", "X1"}, SignValue{"W22", "Hnqt", "W22"},
        SignValue{"M33", "it", "U10"}, SignValue{"Aa15", "m", "G17"}, SignValue{"Aa18", "s", "S29"},
        SignValue{"W12", "g", "W11"}, SignValue{"N42", "Hm", "U36"}, SignValue{"O31", "aA", "O29"},
        SignValue{"V16", "sA", "G39"}, SignValue{"V23", "mH", "V22"}, SignValue{"V25", "wD", "V24"},
        SignValue{"U29", "DA", "U28"}, SignValue{"T23", "sn", "T22"}, SignValue{"U20", "nw", "W24"},
        // The mended values.
        SignValue{"K3", "aD", "V26"}, SignValue{"S26", "SnDyt", "S26"},
        // A wider sample across the categories.
        SignValue{"A6", "wab", "D60"}, SignValue{"D10", "wDAt", "D10"},
        SignValue{"E34", "wn", "E34"}, SignValue{"G4", "tyw", "G4"}, SignValue{"L1", "xpr", "L1"},
        SignValue{"M23", "nswt", "M23"}, SignValue{"N5", "ra", "N5"}, SignValue{"O1", "pr", "O1"},
        SignValue{"R4", "Htp", "R4"}, SignValue{"S34", "anx", "S34"},
        SignValue{"T14", "qmA", "T14"}, SignValue{"U23", "Ab", "U23"},
        SignValue{"W24", "nw", "W24"}, SignValue{"Z11", "imi", "Z11"},
        SignValue{"Aa13", "gs", "Aa13"}));

TEST_F(ShippedPhonetic, AClassifiersWordIsNeitherTypedNorGuessed) {
    // G37 ends nDs "small" and isft "wrong" unread; N5 is read ra alone but ends itn unread.
    for (const char* code : {"G37", "A3", "B3"}) {
        const auto classifier = std::find_if(begin(), end(), [&](const PhoneticRecord& r) {
            return r.code == code && IsClassifierValue(r.value);
        });
        ASSERT_NE(classifier, end()) << code << " has no classifier's word";
    }
    std::vector<std::string> messages;
    EXPECT_TRUE(Get("nDs", &messages).empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), "nDs was not found");
    EXPECT_TRUE(Get("isft").empty());
}

TEST_F(ShippedPhonetic, GetSpellsASampleWordFromItsSoundValues) {
    // "wAD" (green) and "mi" (like) as the sample dictionary writes them.
    EXPECT_EQ(Get("wAD"), std::vector<std::string>{"M13"});
    EXPECT_EQ(Get("mi i"), (std::vector<std::string>{"W19", "M17"}));
    EXPECT_EQ(Get("zA ra"), (std::vector<std::string>{"G39", "N5"}));
}

TEST_F(ShippedPhonetic, EverySignKeepsItsMainValue) {
    const struct {
        const char* code;
        const char* value;
    } cases[] = {{"H6", "Sw"},   {"G39", "zA"}, {"Q1", "st"},   {"W14", "Hz"},  {"Y3", "zS"},
                 {"M13", "wAD"}, {"U23", "Ab"}, {"V29", "wAH"}, {"F18", "bH"},  {"D58", "b"},
                 {"S3", "n"},    {"D21", "r"},  {"N5", "ra"},   {"Z11", "imi"}, {"M1", "iAm"}};
    for (const auto& c : cases) {
        const auto first =
            std::find_if(begin(), end(), [&](const PhoneticRecord& r) { return r.code == c.code; });
        ASSERT_NE(first, end()) << c.code;
        EXPECT_EQ(first->value, c.value) << "main value of " << c.code;
    }
}

TEST_F(ShippedPhonetic, EveryValueWithZIsAlsoSpelledWithS) {
    for (const PhoneticRecord& record : std::vector<PhoneticRecord>(begin(), end())) {
        if (record.value.size() < 2 || record.value.find('z') == std::string::npos)
            continue;
        std::string withS = record.value;
        std::replace(withS.begin(), withS.end(), 'z', 's');
        EXPECT_NE(std::find_if(begin(), end(),
                               [&](const PhoneticRecord& r) {
                                   return r.code == record.code && r.value == withS;
                               }),
                  end())
            << record.code << " " << record.value << " lacks " << withS;
    }
}

// The Guess on the sample dictionary: every word reproduces its transliteration (without the
// dots, "=" and blanks of its endings and words) except the ones below, whose writings the
// table cannot read (a doubled sign, a logogram with a complement, a word of two logograms
// read in the other order). A word that reproduced must never stop doing so.
TEST_F(ShippedPhonetic, GuessReproducesTheSampleWords) {
    const std::set<std::string> misses = {"D35:N35",
                                          "A1",
                                          "N35:N35",
                                          "R8-R8-R8",
                                          "Q1-D4-A40",
                                          "Q1-X1:H8",
                                          "H6",
                                          "M23-X1:N35",
                                          "M23-L2-X1:X1",
                                          "V30-N16:N16",
                                          "S34-U28-S29",
                                          "M23-X1:N35-N41:X1-B1",
                                          "M23-X1:N35-G39-A1",
                                          "M23-X1:N35-R4:X1*Q3-D37",
                                          "M17-X1:I9-A1",
                                          "R8-U36",
                                          "F4:X1-D36",
                                          "D46:X1*Z1",
                                          "N16:N16",
                                          "N35:N35:N35",
                                          "I10:X1-N16",
                                          "N35-V28-V28-N5",
                                          "L1",
                                          "R8-O6-X1:O1",
                                          "O28-W24:O49",
                                          "N35-I10:O34-G37",
                                          "T3:D46",
                                          "U1-G1-D4",
                                          "I10:D46-S43",
                                          "D4",
                                          "E9-G43-D54",
                                          "O1:D21-D54",
                                          "S29-Z7:D21-A2",
                                          "U7:D21-A2",
                                          "V15",
                                          "G28-G17",
                                          "F31-S29-B3",
                                          "F30:D46",
                                          "N14-G1-A30",
                                          "U28-G1",
                                          "V24-D46",
                                          "F13:Q3",
                                          "R8-S43",
                                          "M3:X1*Z1-V30:X1",
                                          "Z1"};
    const DictionaryReadResult read =
        ReadDictionaryFile(kAppFolder + "/Dictionaries/Words.gld", kTableRows);
    ASSERT_EQ(read.status, DictionaryReadResult::Status::Ok);
    const PhoneticLookup lookup(tables);
    int reproduced = 0;
    for (std::size_t row = 0; row < read.records.size(); ++row) {
        const WordRecord& word = read.records[row];
        GlyphSlots slots;
        ASSERT_TRUE(ReadEnrichedNotation(word[EnrichedNotation], slots)) << row;
        std::string wanted = word[Transliteration];
        std::erase_if(wanted, [](char c) { return c == '.' || c == '=' || c == ' ' || c == '-'; });
        const std::string guess = GuessTransliteration(slots, lookup);
        reproduced += guess == wanted;
        if (!misses.count(word[GardinerNotation])) {
            EXPECT_EQ(guess, wanted) << word[GardinerNotation];
        }
    }
    std::printf("Guess reproduces %d of %zu sample words\n", reproduced, read.records.size());
}

} // namespace
} // namespace glyphora
