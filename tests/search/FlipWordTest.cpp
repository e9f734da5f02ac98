// Direction flipping: the mirroring arithmetic, the modes, the shown word and Flip All.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "glyphs/FlipWord.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DictionaryFixture.h"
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

void PrintTo(const MirrorCase& c, std::ostream* out) {
    *out << c.name;
}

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
        MirrorCase{"no glyph", "", ""}, MirrorCase{"unreadable notation is kept", "A1(0", "A1(0"}),
    glyphora::testing::CaseNamesBy([](const MirrorCase& c) { return std::string(c.name); }));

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
        testing::Fill(dictionary, {Word("L", "A1(0,0) - G17(400,0) "), Word("R", "N35(0,0) ")}, 1);
    }
    Dictionary dictionary;
    ProgramSettings settings;
    Pictures pictures;
    testing::ScriptedPrompter prompt;
};

TEST_F(ShownFlipTest, StoresTheShownTextsIntoTheFlippedRowAsOneStep) {
    dictionary.SetCurrentWord(0);
    const WordRecord before = dictionary.Word(0);
    StoreRequest request{{"A1(0,0) - G17(400,0) ", "A1 - G17", "mw", "waters", "edited"}};
    EXPECT_EQ(
        FlipShownWord(dictionary, settings, request, FlipMode::Invert, pictures.Sizes(), prompt),
        ShownFlip::Flipped);
    EXPECT_EQ(request.shown.enrichedNotation, "A1( 500, 0) - G17( 0, 0) ");
    EXPECT_EQ(dictionary.Word(0)[Direction], "R");
    EXPECT_EQ(dictionary.Word(0)[EnrichedNotation], request.shown.enrichedNotation);
    EXPECT_EQ(dictionary.Word(0)[Meaning], "waters");
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.Word(1), Word("R", "N35(0,0) "));
    // The flip and the edits stored with it go back together.
    EXPECT_EQ(dictionary.UndoName(), "Flip word 0");
    ASSERT_TRUE(dictionary.Undo());
    EXPECT_EQ(dictionary.Word(0), before);
    EXPECT_FALSE(dictionary.CanUndo());
}

TEST_F(ShownFlipTest, AWordMadeExtendedInComposeStaysExtended) {
    pictures.expectLeft = false;
    StoreRequest request{{"N35(0,0) ", "N35", "", "water", ""}, false, false, true};
    EXPECT_EQ(
        FlipShownWord(dictionary, settings, request, FlipMode::Invert, pictures.Sizes(), prompt),
        ShownFlip::Flipped);
    EXPECT_EQ(dictionary.Word(1)[Library], "E");
}

TEST_F(ShownFlipTest, RightOnARightWordStoresNothing) {
    StoreRequest request{{"N35(0,0) ", "N35", "", "edited", ""}};
    EXPECT_EQ(
        FlipShownWord(dictionary, settings, request, FlipMode::Right, pictures.Sizes(), prompt),
        ShownFlip::Unchanged);
    EXPECT_EQ(dictionary.Word(1)[Meaning], "water");
    EXPECT_FALSE(dictionary.DictionaryChanged());
}

TEST_F(ShownFlipTest, WithoutACurrentWordNothingTurns) {
    dictionary.SetCurrentWord(2);
    StoreRequest request{{"N35(0,0) ", "N35", "", "edited", ""}};
    EXPECT_EQ(
        FlipShownWord(dictionary, settings, request, FlipMode::Invert, pictures.Sizes(), prompt),
        ShownFlip::Refused);
    EXPECT_FALSE(dictionary.DictionaryChanged());
}

class FlipAllTest : public ShownFlipTest {};

TEST_F(FlipAllTest, FlipsEveryWordOnceAndReadsEachSizeThroughTheCache) {
    int seen = 0;
    std::map<std::tuple<bool, std::string>, int> asks;
    const FolderPictureSizeOf sizes = [&](bool, bool left, const std::string& code) {
        ++asks[{left, code}];
        return PictureSize{400, 300};
    };
    const WordId first = dictionary.IdOf(0);
    EXPECT_EQ(FlipAllWords(dictionary, FlipMode::Invert, sizes,
                           [&](int row, int count) {
                               EXPECT_EQ(row, seen++);
                               EXPECT_EQ(count, 2);
                               return true;
                           }),
              FlipAllOutcome::Done);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(dictionary.Word(0)[Direction], "R");
    EXPECT_EQ(dictionary.Word(1)[Direction], "L");
    EXPECT_EQ(dictionary.IdOf(0), first);
    EXPECT_EQ(dictionary.CurrentWord(), 1);
    EXPECT_TRUE(dictionary.DictionaryChanged());
    EXPECT_EQ(dictionary.ChangesSinceFile().changed, 2);
    EXPECT_EQ(asks.size(), 3u); // A1 and G17 from Left, N35 from Right
}

TEST_F(FlipAllTest, CancelStopsAfterTheWordBeingFlipped) {
    testing::Fill(dictionary, {Word("L", "A1(0,0) - G17(400,0) "), Word("R", "N35(0,0) "),
                               Word("L", "A1(0,0) ")});
    pictures.expectLeft.reset();
    EXPECT_EQ(FlipAllWords(dictionary, FlipMode::Invert, pictures.Sizes(),
                           [](int row, int) { return row < 1; }),
              FlipAllOutcome::Cancelled);
    EXPECT_EQ(dictionary.Word(0)[Direction], "R");
    EXPECT_EQ(dictionary.Word(1)[Direction], "L");
    EXPECT_EQ(dictionary.Word(2)[Direction], "L"); // not reached
}

TEST_F(FlipAllTest, LeftLeavesLeftWords) {
    pictures.expectLeft = false; // only the right-to-left word is flipped
    EXPECT_EQ(FlipAllWords(dictionary, FlipMode::Left, pictures.Sizes()), FlipAllOutcome::Done);
    EXPECT_EQ(dictionary.Word(0), Word("L", "A1(0,0) - G17(400,0) "));
    EXPECT_EQ(dictionary.Word(1)[Direction], "L");
}

TEST_F(FlipAllTest, NothingToFlipLeavesTheDictionaryUnchanged) {
    testing::Fill(dictionary, {Word("L", "A1(0,0) - G17(400,0) "), Word("L", "N35(0,0) ")});
    EXPECT_EQ(FlipAllWords(dictionary, FlipMode::Left, pictures.Sizes()), FlipAllOutcome::Done);
    EXPECT_FALSE(dictionary.DictionaryChanged());
    EXPECT_FALSE(dictionary.CanUndo());
}

} // namespace
} // namespace glyphora
