// The generated Unicode tables, and every word of the sample dictionary through the exchange
// with Unicode text and MdC: Copy as Unicode then paste, Copy as MdC then Get.
#include <cctype>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "core/DictionaryFile.h"
#include "glyphs/GifSize.h"
#include "glyphs/LayoutGrouping.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/NotationWord.h"
#include "glyphs/TransliterationFiles.h"
#include "glyphs/UnicodeText.h"
#include "tests/assets/GeneratedData.h"

namespace glyphora {
namespace {

using testing::kAppFolder;

class UnicodeData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables = new UnicodeTables;
        std::string error;
        loaded = LoadUnicodeTables(*tables, kAppFolder, error);
        loadError = error;
        read = new DictionaryReadResult(
            ReadDictionaryFile(kAppFolder + "/Dictionaries/Words.gld", kTableRows));
    }
    static void TearDownTestSuite() {
        delete tables;
        delete read;
    }
    void SetUp() override {
        ASSERT_TRUE(loaded) << loadError;
        ASSERT_EQ(read->status, DictionaryReadResult::Status::Ok);
    }

    static UnicodeTables* tables;
    static bool loaded;
    static std::string loadError;
    static DictionaryReadResult* read;
    GifSizeCache pictures_{kAppFolder};
    FolderPictureSizeOf sizes_ = [this](bool basic, bool left, const std::string& code) {
        return pictures_.Size(basic, left, code);
    };
};
UnicodeTables* UnicodeData::tables = nullptr;
bool UnicodeData::loaded = false;
std::string UnicodeData::loadError;
DictionaryReadResult* UnicodeData::read = nullptr;

// The character name Unicode gives the sign of a Gardiner code: "Aa1" is "EGYPTIAN HIEROGLYPH
// AA001", "A14a" "EGYPTIAN HIEROGLYPH A014A".
std::string UnicodeNameOf(const std::string& code) {
    std::size_t digits = code.find_first_of("0123456789");
    std::size_t variant = code.find_first_not_of("0123456789", digits);
    std::string number =
        code.substr(digits, variant == std::string::npos ? variant : variant - digits);
    std::string name = "EGYPTIAN HIEROGLYPH " + code.substr(0, digits) +
                       std::string(3 - std::min<std::size_t>(3, number.size()), '0') + number +
                       (variant == std::string::npos ? "" : code.substr(variant));
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

TEST_F(UnicodeData, EveryBasicCodeHasTheCodePointOfItsName) {
    std::map<char32_t, std::string> names;
    std::ifstream data(GLYPHORA_UNICODE_DATA);
    ASSERT_TRUE(data) << GLYPHORA_UNICODE_DATA;
    for (std::string line; std::getline(data, line);) {
        const std::size_t semicolon = line.find(';');
        names[static_cast<char32_t>(std::stoul(line.substr(0, semicolon), nullptr, 16))] =
            line.substr(semicolon + 1, line.find(';', semicolon + 1) - semicolon - 1);
    }
    const std::set<std::string> codes = testing::LibraryCodes(true);
    ASSERT_GT(codes.size(), 1000u);
    for (const std::string& code : codes) {
        const UnicodeSign* sign = tables->SignOfCode(code);
        ASSERT_TRUE(sign) << code;
        EXPECT_EQ(names[sign->point], UnicodeNameOf(code)) << code;
        EXPECT_EQ(sign->name, names[sign->point]) << code;
        EXPECT_EQ(tables->SignOfPoint(sign->point), sign) << code;
    }
}

TEST_F(UnicodeData, NotesComeFromTheNamesList) {
    const UnicodeSign* mouth = tables->SignOfCode("D21");
    ASSERT_TRUE(mouth);
    EXPECT_EQ(mouth->point, 0x1308Bu);
    EXPECT_NE(mouth->notes.find("mouth"), std::string::npos) << mouth->notes;
    EXPECT_NE(mouth->notes.find("transliterated as r"), std::string::npos) << mouth->notes;
    // A code point named in a note shows as its sign's code.
    EXPECT_NE(mouth->notes.find("V38 (U+133AB)"), std::string::npos) << mouth->notes;
    EXPECT_EQ(tables->SignOfCode("A1")->notes, "");
}

TEST_F(UnicodeData, DescriptionsAndFunctionsComeFromUnikemet) {
    const struct {
        const char* code;
        const char* function;
        const char* inDescription;
    } cases[] = {
        {"A2", "Classifier eating/drinking/speech/silence/thoughts/feelings", "hand to mouth"},
        {"S34", "Logogram (life)", "sandal"},
        {"M23", "Logogram (King of UE)", "sedge"},
        {"G37", "Classifier negative, bad", "sparrow"},
        // Mended: a stray "\" before a numeral, a doubled word, a misspelling.
        {"M12a", "Numeral 2000", ""},
        {"A6a", "Classifier to libate", "knees down, with a vase"},
        {"A8", "Classifier joy/veneration", "hand held vertically"},
    };
    for (const auto& c : cases) {
        const UnicodeSign* sign = tables->SignOfCode(c.code);
        ASSERT_TRUE(sign) << c.code;
        EXPECT_EQ(sign->function, c.function) << c.code;
        EXPECT_NE(sign->description.find(c.inDescription), std::string::npos)
            << c.code << ": " << sign->description;
    }
}

TEST_F(UnicodeData, UnikemetsTypingErrorsStayOut) {
    int described = 0;
    for (const std::string& code : testing::LibraryCodes(true)) {
        const UnicodeSign* sign = tables->SignOfCode(code);
        ASSERT_TRUE(sign) << code;
        described += !sign->description.empty();
        for (const std::string* text : {&sign->description, &sign->function}) {
            for (const char* error : {"  ", " ,", "( ", "with with", "a a ", "Classsifier",
                                      "verically", "\\", "arragned"})
                EXPECT_EQ(text->find(error), std::string::npos) << code << ": " << *text;
            EXPECT_TRUE(text->empty() || (text->front() != ' ' && text->back() != ' ')) << code;
        }
    }
    EXPECT_GT(described, 900);
}

TEST_F(UnicodeData, LettersAreTheEgyptologicalAlphabet) {
    const std::string letters = "AiyawbpfmnrhHxXzsSqkgtTdD";
    const std::u32string expected = U"ꜣỉyꜥwbpfmnrhḥḫẖzsšḳkgtṯdḏ";
    for (std::size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(DecodeUtf8(tables->Letter(static_cast<unsigned char>(letters[i]))),
                  std::u32string(1, expected[i]))
            << letters[i];
    // The two letters the font shows as themselves.
    EXPECT_EQ(tables->Letter('j'), "j");
    EXPECT_EQ(tables->Letter('o'), "o");
}

TEST_F(UnicodeData, EverySampleWordGoesOutAndComesBackInItsGroups) {
    GlyphLibrary basic = testing::LoadedLibrary(true);
    const TransliterationTables noSoundValues;
    const ComposeArea area{120, 3000, 6460, 2532};
    ASSERT_EQ(read->records.size(), 223u);
    for (const WordRecord& word : read->records) {
        SCOPED_TRACE(word[GardinerNotation]);
        const auto grouping =
            WordGrouping(word[EnrichedNotation], word[Library], word[Direction], sizes_);
        ASSERT_TRUE(grouping);
        // The arrangement shows the grouping the word was written with.
        EXPECT_EQ(GroupedNotationText(*grouping), word[GardinerNotation]);

        // Copy as Unicode hieroglyphs, then Paste: the same word, laid out alike.
        std::string missing;
        const auto hieroglyphs = HieroglyphText(*grouping, *tables, missing);
        ASSERT_TRUE(hieroglyphs) << missing;
        const HieroglyphReading reading = NotationOfHieroglyphs(DecodeUtf8(*hieroglyphs), *tables);
        EXPECT_TRUE(reading.unknown.empty());
        std::string pasted(reading.notation.begin(), reading.notation.end());
        std::string problem;
        const auto word2 =
            WordFromNotation(pasted, basic, noSoundValues, true, true, sizes_, problem);
        ASSERT_TRUE(word2) << problem;
        EXPECT_EQ((*word2)[EnrichedNotation], word[EnrichedNotation]);
        EXPECT_EQ((*word2)[GardinerNotation], word[GardinerNotation]);

        // Copy as MdC, then Get in the compose window: the glyphs land in the same groups.
        testing::ScriptedPrompter prompt;
        const auto got =
            NotationToGroupedGlyphs(GroupedNotationText(*grouping), basic, noSoundValues, prompt);
        ASSERT_TRUE(got);
        EXPECT_TRUE(prompt.records.empty());
        GlyphSlots slots;
        const int placed = PlaceFoundGlyphs(got->glyphs, slots);
        std::vector<PictureSize> boxes;
        for (int i = 0; i < placed; ++i)
            boxes.push_back(pictures_.Size(true, true, slots.slot[i].code));
        const auto points = ArrangeGroups(area, boxes, got->joins, placed, true);
        for (int i = 0; i < placed; ++i) {
            slots.slot[i].left = points[i].left;
            slots.slot[i].top = points[i].top;
        }
        EXPECT_EQ(
            GroupedNotationText(GroupingOfLayout(
                slots, [&](const std::string& code) { return pictures_.Size(true, true, code); },
                true)),
            word[GardinerNotation]);
    }
}

// The offering formula typed in sound values with the shipped table, as a learner types it.
TEST_F(UnicodeData, SoundValuesTypedWithGroupingGiveTheQuadrats) {
    const GlyphLibrary basic = testing::LoadedLibrary(true);
    TransliterationTables shipped;
    testing::ScriptedPrompter prompt;
    ASSERT_EQ(LoadPhonetic(shipped, kAppFolder, prompt), TableLoad::Ok);
    const auto got = NotationToGroupedGlyphs("Htp:t*p-di-sw-t:n", basic, shipped, prompt);
    ASSERT_TRUE(got);
    EXPECT_TRUE(prompt.records.empty());
    std::vector<std::string> codes;
    for (const FoundGlyph& glyph : got->glyphs)
        codes.push_back(glyph.code);
    EXPECT_EQ(GroupedNotationText(QuadratsOfJoins(codes, got->joins)), "R4:X1*Q3-D37-M23-X1:N35");
}

} // namespace
} // namespace glyphora
