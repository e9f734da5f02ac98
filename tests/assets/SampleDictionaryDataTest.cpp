// The generated sample dictionary, read with the program's dictionary reader.
#include <algorithm>
#include <regex>

#include <gtest/gtest.h>

#include "core/DictionaryFile.h"
#include "glyphs/EnrichedNotation.h"
#include "glyphs/GifSize.h"
#include "glyphs/GlyphPicturePath.h"
#include "tests/assets/GeneratedData.h"

namespace glyphora {
namespace {

using testing::kAppFolder;

class SampleDictionary : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        read = new DictionaryReadResult(
            ReadDictionaryFile(kAppFolder + "/Dictionaries/Words.gld", kTableRows));
    }
    static void TearDownTestSuite() {
        delete read;
        read = nullptr;
    }
    static DictionaryReadResult* read;
};
DictionaryReadResult* SampleDictionary::read = nullptr;

TEST_F(SampleDictionary, LoadsWithItsHeaderAndAtLeastTwoHundredWords) {
    ASSERT_EQ(read->status, DictionaryReadResult::Status::Ok) << LoadFailureMessage(*read);
    EXPECT_FALSE(read->stoppedAtBadDirection);
    EXPECT_TRUE(read->strayQuotes.empty());
    ASSERT_TRUE(read->hasHeader);
    EXPECT_FALSE(read->header[0].empty());
    EXPECT_EQ(read->header[1], "Glyphora");
    EXPECT_TRUE(std::regex_match(read->header[2],
                                 std::regex("[1-9][0-9]? (January|February|March|April|May|June|"
                                            "July|August|September|October|November|December) "
                                            "[0-9]{4}")))
        << read->header[2];
    EXPECT_GE(read->records.size(), 200u);
}

TEST_F(SampleDictionary, HoldsLeftToRightBasicWordsWithTypewriterTransliterations) {
    const std::string allowed = testing::kClassicLetters + "0123456789?/.,= ";
    for (const WordRecord& word : read->records) {
        EXPECT_EQ(word[Direction], "L") << word[GardinerNotation];
        EXPECT_EQ(word[Library], "B") << word[GardinerNotation];
        EXPECT_FALSE(word[Meaning].empty()) << word[GardinerNotation];
        EXPECT_FALSE(word[Transliteration].empty()) << word[GardinerNotation];
        EXPECT_EQ(word[Transliteration].find_first_not_of(allowed), std::string::npos)
            << word[Transliteration];
    }
}

TEST_F(SampleDictionary, GlyphsFollowTheNotationAndHavePictures) {
    const auto basic = testing::LibraryCodes(true);
    for (const WordRecord& word : read->records) {
        GlyphSlots slots;
        ASSERT_TRUE(ReadEnrichedNotation(word[EnrichedNotation], slots)) << word[EnrichedNotation];
        std::vector<std::string> codes;
        for (const GlyphSlot& slot : slots.slot)
            if (slot.Filled())
                codes.push_back(slot.code);
        EXPECT_EQ(codes, testing::NotationCodes(word[GardinerNotation]));
        for (const std::string& code : codes) {
            EXPECT_TRUE(basic.count(code)) << code << " is not in the Basic list";
            for (bool left : {true, false}) {
                const auto path = GlyphPicturePath(kAppFolder, true, left, code);
                ASSERT_TRUE(path);
                EXPECT_TRUE(ReadGifSizeTwips(*path)) << *path;
            }
        }
    }
}

// The layout starts at (0, 0) and no two glyphs of a word cover each other.
TEST_F(SampleDictionary, GlyphsTouchTheOriginAndDoNotOverlap) {
    GifSizeCache sizes(kAppFolder);
    for (const WordRecord& word : read->records) {
        GlyphSlots slots;
        ASSERT_TRUE(ReadEnrichedNotation(word[EnrichedNotation], slots));
        int minLeft = 1 << 30, minTop = 1 << 30;
        for (int i = 0; i < kSlotCount && slots.slot[i].Filled(); ++i) {
            const GlyphSlot& a = slots.slot[i];
            const PictureSize sa = sizes.Size(true, true, a.code);
            minLeft = std::min(minLeft, a.left);
            minTop = std::min(minTop, a.top);
            for (int j = i + 1; j < kSlotCount && slots.slot[j].Filled(); ++j) {
                const GlyphSlot& b = slots.slot[j];
                const PictureSize sb = sizes.Size(true, true, b.code);
                const bool apart = a.left + sa.width <= b.left || b.left + sb.width <= a.left ||
                                   a.top + sa.height <= b.top || b.top + sb.height <= a.top;
                EXPECT_TRUE(apart) << word[GardinerNotation] << ": " << a.code << " and " << b.code;
            }
        }
        EXPECT_EQ(minLeft, 0) << word[GardinerNotation];
        EXPECT_EQ(minTop, 0) << word[GardinerNotation];
    }
}

} // namespace
} // namespace glyphora
