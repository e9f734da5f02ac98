// Direction flipping: the mirroring arithmetic, the modes, the shown word and Flip All.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "glyphs/FlipWord.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

// Picture widths by code; the folders must be those the word shows (its old direction).
struct Pictures {
    std::map<std::string, int> widths = {{"A1", 400}, {"G17", 500}, {"N35", 600}, {"Z1", 100}};
    int asked = 0;
    std::optional<bool> expectLeft = true; ///< the direction folder the sizes must come from
    FolderPictureSizeOf Sizes() {
        return [this](bool basic, bool left, const std::string& code) {
            ++asked;
            EXPECT_TRUE(basic);
            if (expectLeft) {
                EXPECT_EQ(left, *expectLeft);
            }
            const auto found = widths.find(code);
            return PictureSize{found == widths.end() ? 0 : found->second, 300};
        };
    }
};

WordRecord Word(const char* direction, const char* notation) {
    return {direction, "B", notation, "A1 - G17", "mw", "water", "note"};
}

TEST(FlipWord, MirrorsTheExampleInsideItsWidth) {
    Pictures pictures;
    WordRecord w = Word("L", "A1(0,0) - G17(400,0) ");
    EXPECT_TRUE(FlipWord(w, FlipMode::Invert, pictures.Sizes()));
    EXPECT_EQ(w[Direction], "R");
    EXPECT_EQ(w[EnrichedNotation], "A1( 500, 0) - G17( 0, 0) ");
    EXPECT_EQ(w[GardinerNotation], "A1 - G17"); // the reading order is kept
    EXPECT_EQ(w[Meaning], "water");
}

TEST(FlipWord, InvertTwiceGivesBackTheOffsets) {
    Pictures pictures;
    WordRecord w = Word("L", "A1(0,0) - G17(400,0) - N35(0,350) ");
    FlipWord(w, FlipMode::Invert, pictures.Sizes());
    pictures.expectLeft = false;
    FlipWord(w, FlipMode::Invert, pictures.Sizes());
    EXPECT_EQ(w[Direction], "L");
    EXPECT_EQ(w[EnrichedNotation], "A1( 0, 0) - G17( 400, 0) - N35( 0, 350) ");
}

struct MirrorCase {
    const char* name;
    const char* before;
    const char* after;
};

class MirrorTest : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorTest, KeepsTopsAndOrder) {
    Pictures pictures;
    pictures.expectLeft = false;
    WordRecord w = Word("R", GetParam().before);
    FlipWord(w, FlipMode::Left, pictures.Sizes());
    EXPECT_EQ(w[EnrichedNotation], GetParam().after) << GetParam().name;
    EXPECT_EQ(w[Direction], "L");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MirrorTest,
    ::testing::Values(
        MirrorCase{"single glyph", "A1(0,0) ", "A1( 0, 0) "},
        // Stacked at one Left: the narrower glyph keeps its distance on the opposite side.
        MirrorCase{"stacked", "Z1(0,0) - N35(0,400) ", "Z1( 500, 0) - N35( 0, 400) "},
        MirrorCase{"negative offsets", "A1(-100,-50) - G17(400,0) ", "A1( 600,-50) - G17( 0, 0) "},
        MirrorCase{"missing picture", "X9(0,0) - A1(100,0) ", "X9( 500, 0) - A1( 0, 0) "},
        MirrorCase{"no glyph", "", ""}, MirrorCase{"unreadable notation is kept", "A1(0", "A1(0"}));

TEST(FlipWord, LeftOnALeftWordAndRightOnARightWordChangeNothing) {
    Pictures pictures;
    WordRecord left = Word("L", "A1(0,0) - G17(400,0) ");
    const WordRecord leftBefore = left;
    EXPECT_FALSE(FlipWord(left, FlipMode::Left, pictures.Sizes()));
    EXPECT_EQ(left, leftBefore);
    WordRecord right = Word("R", "A1(0,0) - G17(400,0) ");
    const WordRecord rightBefore = right;
    EXPECT_FALSE(FlipWord(right, FlipMode::Right, pictures.Sizes()));
    EXPECT_EQ(right, rightBefore);
    EXPECT_EQ(pictures.asked, 0);
}

class ShownFlipTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.Words[0] = Word("L", "A1(0,0) - G17(400,0) ");
        store.Words[1] = Word("R", "N35(0,0) ");
        store.WordCount = 1;
        store.CurrentWord = 1;
        store.LibraryIsBasic = true;
        store.DirectionIsLeft = true;
    }
    DictionaryStore store;
    Pictures pictures;
    testing::ScriptedPrompter prompt;
};

TEST_F(ShownFlipTest, StoresTheShownTextsIntoTheFlippedRow) {
    store.CurrentWord = 0;
    store.EditWordFlag = true;
    ShownWord shown{"A1(0,0) - G17(400,0) ", "A1 - G17", "mw", "waters", "edited"};
    EXPECT_EQ(FlipShownWord(store, shown, FlipMode::Invert, pictures.Sizes(), prompt),
              ShownFlip::Flipped);
    EXPECT_EQ(shown.enrichedNotation, "A1( 500, 0) - G17( 0, 0) ");
    EXPECT_EQ(store.Words[0][Direction], "R");
    EXPECT_EQ(store.Words[0][EnrichedNotation], shown.enrichedNotation);
    EXPECT_EQ(store.Words[0][Meaning], "waters");
    EXPECT_FALSE(store.EditWordFlag);
    EXPECT_TRUE(store.DictionaryChanged);
    EXPECT_EQ(store.Words[1], Word("R", "N35(0,0) "));
}

TEST_F(ShownFlipTest, APendingNewWordIsStoredFirstAndNoOtherRowChanges) {
    store.NewWordFlag = true;
    ShownWord shown{"A1(0,0) - G17(400,0) ", "A1 - G17", "", "new", ""};
    const WordRecord row1 = store.Words[1];
    EXPECT_EQ(FlipShownWord(store, shown, FlipMode::Invert, pictures.Sizes(), prompt),
              ShownFlip::Flipped);
    EXPECT_EQ(store.WordCount, 2);
    EXPECT_EQ(store.CurrentWord, 2);
    EXPECT_EQ(store.Words[1], row1);
    EXPECT_EQ(store.Words[2][Direction], "R");
    EXPECT_EQ(store.Words[2][EnrichedNotation], "A1( 500, 0) - G17( 0, 0) ");
    EXPECT_EQ(store.Words[2][Meaning], "new");
    EXPECT_FALSE(store.NewWordFlag);
}

TEST_F(ShownFlipTest, AFullTableRefusesAndChangesNothing) {
    store.WordCount = kLastRow;
    store.NewWordFlag = true;
    ShownWord shown{"A1(0,0) ", "A1", "", "new", ""};
    const WordRecord row1 = store.Words[1];
    EXPECT_EQ(FlipShownWord(store, shown, FlipMode::Invert, pictures.Sizes(), prompt),
              ShownFlip::Refused);
    EXPECT_EQ(store.Words[1], row1);
    EXPECT_EQ(prompt.Messages().size(), 1u);
}

TEST_F(ShownFlipTest, RightOnARightWordStoresNothing) {
    ShownWord shown{"N35(0,0) ", "N35", "", "edited", ""};
    store.EditWordFlag = true;
    EXPECT_EQ(FlipShownWord(store, shown, FlipMode::Right, pictures.Sizes(), prompt),
              ShownFlip::Unchanged);
    EXPECT_TRUE(store.EditWordFlag);
    EXPECT_EQ(store.Words[1][Meaning], "water");
}

class FlipAllTest : public ShownFlipTest {};

TEST_F(FlipAllTest, FlipsEveryWordOnceAndReadsEachSizeThroughTheCache) {
    int seen = 0;
    std::map<std::tuple<bool, std::string>, int> asks;
    const FolderPictureSizeOf sizes = [&](bool, bool left, const std::string& code) {
        ++asks[{left, code}];
        return PictureSize{400, 300};
    };
    EXPECT_EQ(FlipAllWords(store, FlipMode::Invert, sizes,
                           [&](int row, int count) {
                               EXPECT_EQ(row, seen++);
                               EXPECT_EQ(count, 2);
                               return true;
                           }),
              FlipAllOutcome::Done);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(store.Words[0][Direction], "R");
    EXPECT_EQ(store.Words[1][Direction], "L");
    EXPECT_EQ(store.CurrentWord, 1);
    EXPECT_TRUE(store.DictionaryChanged);
    EXPECT_EQ(asks.size(), 3u); // A1 and G17 from Left, N35 from Right
}

TEST_F(FlipAllTest, CancelStopsAfterTheWordBeingFlipped) {
    store.Words[2] = Word("L", "A1(0,0) ");
    store.WordCount = 2;
    pictures.expectLeft.reset();
    EXPECT_EQ(FlipAllWords(store, FlipMode::Invert, pictures.Sizes(),
                           [](int row, int) { return row < 1; }),
              FlipAllOutcome::Cancelled);
    EXPECT_EQ(store.Words[0][Direction], "R");
    EXPECT_EQ(store.Words[1][Direction], "L");
    EXPECT_EQ(store.Words[2][Direction], "L"); // not reached
}

TEST_F(FlipAllTest, LeftLeavesLeftWordsAndRefusesWhileANewWordIsPending) {
    store.NewWordFlag = true;
    EXPECT_EQ(FlipAllWords(store, FlipMode::Left, {}), FlipAllOutcome::Refused);
    EXPECT_EQ(store.Words[1][Direction], "R");
    store.NewWordFlag = false;
    pictures.expectLeft = false; // only the right-to-left word is flipped
    EXPECT_EQ(FlipAllWords(store, FlipMode::Left, pictures.Sizes()), FlipAllOutcome::Done);
    EXPECT_EQ(store.Words[0], Word("L", "A1(0,0) - G17(400,0) "));
    EXPECT_EQ(store.Words[1][Direction], "L");
}

TEST_F(FlipAllTest, NothingToFlipLeavesTheDictionaryUnchanged) {
    store.Words[1][Direction] = "L";
    EXPECT_EQ(FlipAllWords(store, FlipMode::Left, pictures.Sizes()), FlipAllOutcome::Done);
    EXPECT_FALSE(store.DictionaryChanged);
}

} // namespace
} // namespace glyphora
