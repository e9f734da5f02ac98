// MdC as other hieroglyph tools write it, read by the real Get and Paste on the shipped lists.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glyphs/NotationToGlyphs.h"
#include "glyphs/NotationWord.h"
#include "glyphs/TransliterationFiles.h"
#include "glyphs/UnicodeText.h"
#include "tests/assets/GeneratedData.h"

namespace glyphora {
namespace {

using testing::kAppFolder;
using testing::ScriptedPrompter;

// Every picture the same size: the groups, not the places, are what these cases check.
PictureSize SameSize(bool, bool, const std::string&) {
    return {300, 300};
}

struct MdcCase {
    const char* name;
    std::string text;
    std::string grouping; ///< what Get places, as a grouped notation ("" when it refuses)
    std::vector<std::string> messages;
    friend void PrintTo(const MdcCase& c, std::ostream* os) { *os << c.name; }
};

class ShippedMdc : public ::testing::TestWithParam<MdcCase> {
protected:
    void SetUp() override {
        ScriptedPrompter prompt;
        ASSERT_EQ(LoadPhonetic(tables, kAppFolder, prompt), TableLoad::Ok);
    }
    TransliterationTables tables;
    GlyphLibrary library = testing::LoadedLibrary(true);
};

TEST_P(ShippedMdc, GetAndPasteReadItAlike) {
    const MdcCase& c = GetParam();
    ScriptedPrompter prompt;
    const auto found = NotationToGroupedGlyphs(c.text, library, tables, prompt);
    std::string grouping;
    if (found) {
        std::vector<std::string> codes;
        for (const FoundGlyph& glyph : found->glyphs)
            codes.push_back(glyph.code);
        grouping = GroupedNotationText(QuadratsOfJoins(codes, found->joins));
    }
    EXPECT_EQ(grouping, c.grouping);
    EXPECT_EQ(prompt.Messages(), c.messages);

    // Paste makes a word of the same groups, or refuses with Get's first message.
    std::string problem;
    std::string approximated;
    const auto word =
        WordFromNotation(c.text, library, tables, true, true, SameSize, problem, &approximated);
    if (c.grouping.empty()) {
        EXPECT_FALSE(word);
        ASSERT_FALSE(c.messages.empty());
        EXPECT_EQ(problem, c.messages.front());
    } else {
        ASSERT_TRUE(word) << problem;
        EXPECT_EQ((*word)[GardinerNotation], c.grouping);
        EXPECT_EQ(approximated, c.messages.empty() ? "" : c.messages.front());
    }
}

const std::string kRead = "The notation was read, but the program draws ";

INSTANTIATE_TEST_SUITE_P(
    Cases, ShippedMdc,
    ::testing::Values(
        MdcCase{"Shading",
                "#b-N35:D21-#e-G17",
                "N35:D21-G17",
                {kRead + "no shading (#b ... #e, #1 to #4)."}},
        MdcCase{
            "Ligature", "D46&D21-A1", "D46*D21-A1", {kRead + "& (a ligature) as side by side."}},
        MdcCase{"LineEnd",
                "G17-N35-!-D21:N35",
                "G17-N35-D21:N35",
                {kRead + "the ends of line and page (! and !!) as ends of groups."}},
        MdcCase{"Spaces",
                "G17-..-N35-.-D21",
                "G17-N35-D21",
                {kRead + "the spaces . and .. as ends of groups."}},
        MdcCase{"Cartouche", "<-ra-mn-xpr->", "V11a-N5-Y5-L1-V11b", {}},
        MdcCase{"CartoucheWithoutHyphens", "<1ra-mn-xpr-2>", "V11a-N5-Y5-L1-V11b", {}},
        MdcCase{"VariantCode", "A14a-A1", "A14a-A1", {}},
        MdcCase{"VariantInCapitals", "A14A-V11A-aa1", "A14a-V11a-Aa1", {}},
        MdcCase{"OtherToolsCodes", "Z2A-Z2B-Z2D-F51A-V20H", "Z2c-Z2d-Z2a-F51c-V40", {}},
        MdcCase{"OurCodesComeFirst", "Z2a-V20h", "Z2a-V20h", {}},
        MdcCase{"LineBreakSeparates", "G17 M17\nD21", "G17-M17-D21", {}},
        MdcCase{"SubgroupAndMirror",
                "Q3:(X1*N35)-A1\\",
                "Q3:X1*N35-A1",
                {kRead + "parts of a group in ( ) as the group alone and mirrored and turned "
                         "signs (\\) as they stand."}},
        MdcCase{"EditorialMarks",
                "[[-G17-]]-//-D21",
                "G17-D21",
                {kRead + "no editorial brackets ([[ ]], [& &], [{ }], [( )], [? ?], [' '], "
                         "[\" \"]) and no lacunae (//, h/, v/)."}},
        MdcCase{"SoundValuesAndCodes", "anx-wDA-s-A1", "S34-U29a-S29-A1", {}},
        MdcCase{"Unreadable",
                "G17-N35,D21",
                "",
                {"The notation cannot be read from position 8 on: \",D21\""}},
        MdcCase{"FirstUnreadablePieceNamed",
                "G17-@-%-D21",
                "",
                {"The notation cannot be read from position 5 on: \"@\""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unicode text as it is pasted: the cartouche signs, the controls and a line break.
TEST_F(ShippedMdc, HieroglyphsReadAsTheirMdc) {
    UnicodeTables unicode;
    std::string error;
    ASSERT_TRUE(LoadUnicodeTables(unicode, kAppFolder, error)) << error;
    const struct {
        std::u32string text;
        const char* grouping;
        bool approximated;
    } cases[] = {
        {U"\U00013379\U000131F3\U000133E0\U000131A3\U0001337A", "V11a-N5-Y5-L1-V11b", false},
        {U"\U00013153 \U0001300B\n\U0001308B", "G17-A9-D21", false},
        {U"\U00013153\U00013432\U0001308B", "G17*D21", true},
        {U"\U00013153\U00013437\U0001308B\U00013438\U000133CF", "G17*D21-X1", true},
        {U"\U0001343C\U00013153\U0001343D", "V11a-G17-V11b", false},
    };
    for (const auto& c : cases) {
        const HieroglyphReading reading = NotationOfHieroglyphs(c.text, unicode);
        ASSERT_TRUE(reading.unknown.empty());
        std::string notation;
        for (const char32_t point : reading.notation)
            notation += static_cast<char>(point);
        std::string problem;
        std::string approximated;
        const auto word = WordFromNotation(notation, library, tables, true, true, SameSize, problem,
                                           &approximated);
        ASSERT_TRUE(word) << notation << ": " << problem;
        EXPECT_EQ((*word)[GardinerNotation], c.grouping) << notation;
        EXPECT_EQ(!approximated.empty(), c.approximated) << notation << ": " << approximated;
    }
}

} // namespace
} // namespace glyphora
