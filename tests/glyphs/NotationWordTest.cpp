// A word made from a pasted notation: its glyphs, their quadrats, its notations.
#include "glyphs/NotationWord.h"

#include <gtest/gtest.h>

#include "glyphs/GlyphListFile.h"
#include "glyphs/TransliterationFiles.h"

namespace glyphora {
namespace {

class NotationWordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LoadGlyphListText(library_, "G1\nN35\nD21\nX1\nZ1\n").status,
                  GlyphListLoad::Status::Ok);
        ASSERT_EQ(LoadPhoneticText(tables_, "N35,n\nD21,r\n"), TableLoad::Ok);
    }
    std::optional<WordRecord> Word(const std::string& notation, bool left = true) {
        problem_.clear();
        return WordFromNotation(notation, library_, tables_, false, left, sizes_, problem_);
    }

    GlyphLibrary library_;
    TransliterationTables tables_;
    // N35 and X1 are wide and flat, D21 and Z1 small; the Extended pictures are asked for.
    FolderPictureSizeOf sizes_ = [](bool basic, bool, const std::string& code) {
        EXPECT_FALSE(basic);
        return code == "N35" || code == "X1" ? PictureSize{600, 150} : PictureSize{300, 150};
    };
    std::string problem_;
};

TEST_F(NotationWordTest, LaysOutTheGroupsAndKeepsTheGroupedNotation) {
    const auto word = Word("n:r-X1*Z1");
    ASSERT_TRUE(word);
    EXPECT_EQ(*word, (WordRecord{"L", "E", "N35(0,0) - D21(150,150) - X1(600,75) - Z1(1200,75) ",
                                 "N35:D21-X1*Z1", "", "", ""}));
}

TEST_F(NotationWordTest, FromTheRightTheFirstGroupStandsRight) {
    const auto word = Word("N35:D21 X1", false);
    ASSERT_TRUE(word);
    EXPECT_EQ((*word)[Direction], "R");
    EXPECT_EQ((*word)[EnrichedNotation], "N35(600,0) - D21(750,150) - X1(0,75) ");
    EXPECT_EQ((*word)[GardinerNotation], "N35:D21-X1");
}

TEST_F(NotationWordTest, RefusesWithTheReason) {
    struct Case {
        std::string notation;
        std::string problem;
    };
    std::string tooMany;
    for (int i = 0; i < 22; ++i)
        tooMany += "X1-";
    for (const Case& c :
         {Case{"N35:Q99", "Q99 at position 5 was not found"},
          Case{"n-nfr", "nfr at position 3 was not found"},
          Case{"n-x-@-nfr", "The notation cannot be read from position 5 on: \"@\""},
          Case{tooMany, "A word holds at most 21 glyphs"}, Case{" - : ", ""}, Case{"", ""}}) {
        EXPECT_FALSE(Word(c.notation)) << c.notation;
        EXPECT_EQ(problem_, c.problem) << c.notation;
    }
}

TEST_F(NotationWordTest, EmptyTokensAreSkippedButKeepTheirBreak) {
    const auto word = Word("N35:-D21");
    ASSERT_TRUE(word);
    EXPECT_EQ((*word)[GardinerNotation], "N35-D21");
}

} // namespace
} // namespace glyphora
