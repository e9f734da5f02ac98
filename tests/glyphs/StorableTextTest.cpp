// Typed and pasted texts as a field holds them: Latin-1 kept, quotes made single, Egyptological
// letters made the program's in the transliteration, everything else refused, never "?".
#include "glyphs/StorableText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyphora {
namespace {

struct TextCase {
    const char* name;
    std::u32string text;
    bool transliteration;
    std::string bytes; ///< when nothing is refused
    std::vector<char32_t> refused;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class StorableTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(StorableTextTest, KeepsWhatTheFileCanHold) {
    const TextCase& c = GetParam();
    const StorableText text = ToStorableText(c.text, c.transliteration, nullptr);
    EXPECT_EQ(text.refused, c.refused);
    if (c.refused.empty()) {
        EXPECT_EQ(text.bytes, c.bytes);
    }
    EXPECT_EQ(text.bytes.find('?'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StorableTextTest,
    ::testing::Values(
        TextCase{"Latin1MeaningKept", U"café, naïve ×", false, "caf\xE9, na\xEFve \xD7", {}},
        TextCase{"QuoteBecomesSingle", U"say \"yes\"", false, "say 'yes'", {}},
        // The Meaning holds no Egyptological letter: each character is named once, in order.
        TextCase{"MeaningRefusesEveryOtherCharacter",
                 U"café ḥtp ꜣ Ωμέγα €ḥ",
                 false,
                 "",
                 {0x1E25, 0xA723, 0x3A9, 0x3BC, 0x3AD, 0x3B3, 0x3B1, 0x20AC}},
        TextCase{"TransliterationLetters",
                 U"ḥtp ꜣḫt ꜥnḫ šmꜥ ḳd ṯꜣ ḏd ỉb ẖr",
                 true,
                 "Htp Axt anx Sma qd TA Dd ib Xr",
                 {}},
        TextCase{"CapitalsAndOlderForms",
                 U"Ḥr Ȝ ȝ ʿ Ꜥ ꞽ Š Ḫ Ṯ Ḏ Ḳ H\u0331",
                 true,
                 "Hr A A a a i S x T D q X",
                 {}},
        TextCase{"TransliterationKeepsLatin1AndRefusesTheRest", U"nfr é Ω", true, "", {0x3A9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadPastedLines, EachLineIsAnItemWithItsFieldsMadeStorable) {
    const PastedLines pasted =
        ReadPastedLines(U"R|B||A1|ḥtp|\"peace\"|from editor\r\nL|B||G17|m|owl|\r\n  \r\n", nullptr);
    EXPECT_TRUE(pasted.refused.empty());
    EXPECT_EQ(pasted.items,
              (std::vector<std::string>{"R|B||A1|Htp|'peace'|from editor", "L|B||G17|m|owl|"}));
    // ḥ stands for H only in the transliteration, the fifth field.
    EXPECT_EQ(ReadPastedLines(U"R|B||A1|Htp|ḥ €|", nullptr).refused,
              (std::vector<char32_t>{0x1E25, 0x20AC}));
}

} // namespace
} // namespace glyphora
