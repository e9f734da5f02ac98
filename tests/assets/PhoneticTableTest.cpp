// The shipped sound values as a student meets them: the sign Get finds for a typed value, the
// main value a sign shows, and the s spelling beside every z.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glyphs/NotationToGlyphs.h"
#include "glyphs/TransliterationFiles.h"
#include "tests/assets/GeneratedData.h"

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
        TypedValue{"s", "S29"}, TypedValue{"z", "O34"}));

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

} // namespace
} // namespace glyphora
