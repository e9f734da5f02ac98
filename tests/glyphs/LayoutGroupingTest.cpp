// Reading a word's grouping back from where its glyphs stand.
#include "glyphs/LayoutGrouping.h"
#include "tests/support/CaseNames.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>
// After gtest, which it builds on.
#include <rapidcheck/gtest.h>

namespace glyphora {
namespace {

// Wide, tall, square, flat and small signs, in twips; a sign without picture has no size.
PictureSize SizeOf(const std::string& code) {
    static const std::map<std::string, PictureSize> sizes = {{"W", {600, 300}}, {"T", {300, 600}},
                                                             {"S", {300, 300}}, {"F", {600, 150}},
                                                             {"s", {60, 60}},   {"none", {0, 0}}};
    return sizes.at(code);
}

GlyphSlots Laid(const std::string& notation) {
    GlyphSlots slots;
    std::string error;
    EXPECT_TRUE(LayOutNotation(notation, SizeOf, slots, error)) << error;
    return slots;
}

std::string Read(const GlyphSlots& slots, bool leftToRight = true) {
    return GroupedNotationText(GroupingOfLayout(slots, SizeOf, leftToRight));
}

struct ReadCase {
    const char* laidOut; ///< laid out as a grouped notation
    const char* read;    ///< what the arrangement shows
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.laidOut << " reads " << c.read;
}

class QuadratsReadBack : public ::testing::TestWithParam<ReadCase> {};

TEST_P(QuadratsReadBack, InEitherDirectionAndAnySlotOrder) {
    GlyphSlots slots = Laid(GetParam().laidOut);
    EXPECT_EQ(Read(slots), GetParam().read);
    // The slots' order does not matter, nor do empty slots between them.
    std::reverse(slots.slot.begin(), slots.slot.end());
    EXPECT_EQ(Read(slots), GetParam().read);
    std::rotate(slots.slot.begin(), slots.slot.begin() + 3, slots.slot.end());
    EXPECT_EQ(Read(slots), GetParam().read);
    // Read from the right, a word is its mirror image, as Flip makes it.
    GlyphSlots mirrored = Laid(GetParam().laidOut);
    MirrorSlots(mirrored, SizeOf);
    EXPECT_EQ(Read(mirrored, false), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Notations, QuadratsReadBack,
    ::testing::Values(ReadCase{"S", "S"}, ReadCase{"S-T-F", "S-T-F"}, ReadCase{"F:S", "F:S"},
                      ReadCase{"S:F:S", "S:F:S"}, ReadCase{"S*S:W", "S*S:W"},
                      ReadCase{"W:S*S", "W:S*S"}, ReadCase{"W-S*S:F-T", "W-S*S:F-T"},
                      ReadCase{"T*S*S:W", "T*S*S:W"},
                      // A small sign over the join of two wide ones still holds them together.
                      ReadCase{"s:W*W", "s:W*W"},
                      // A row alone looks like groups of one sign each.
                      ReadCase{"S*T", "S-T"},
                      // Signs that nothing stacks with stand for groups of their own: a sign of
                      // the top row that nothing stands under, two columns with nothing across.
                      ReadCase{"W*s:S", "W:S-s"}, ReadCase{"T*S:W*W", "T:W-S:W"}),
    glyphora::testing::CaseNamesBy([](const ReadCase& c) { return std::string(c.laidOut); }));

GlyphSlots Placed(std::initializer_list<GlyphSlot> filled) {
    GlyphSlots slots;
    std::copy(filled.begin(), filled.end(), slots.slot.begin());
    return slots;
}

TEST(ArrangementReadBack, HandPlacedGlyphs) {
    // Get's row may leave a twip of overlap between neighbours: still groups of their own.
    EXPECT_EQ(Read(Placed({{0, 0, 0, "S"}, {0, 299, 0, "S"}, {0, 600, 0, "S"}})), "S-S-S");
    // A glyph laid over another: a grouping of rows cannot show it, and both lay out side by
    // side, as groups of their own.
    EXPECT_EQ(Read(Placed({{0, 0, 0, "W"}, {0, 200, 30, "S"}})), "W-S");
    // A stack beside a tall sign is a group of its own.
    EXPECT_EQ(Read(Placed({{0, 0, 0, "T"}, {0, 300, 0, "S"}, {0, 300, 300, "S"}})), "T-S:S");
    // Dragged roughly under each other.
    EXPECT_EQ(Read(Placed({{0, 520, 2000, "S"}, {0, 430, 2330, "W"}})), "S:W");
    // A glyph without picture has no width to stack with.
    EXPECT_EQ(Read(Placed({{0, 0, 0, "none"}, {0, 0, 300, "S"}})), "none-S");
    EXPECT_EQ(Read(GlyphSlots{}), "");
}

TEST(ArrangementReadBack, StoredWord) {
    const FolderPictureSizeOf sizes = [](bool basic, bool left, const std::string& code) {
        EXPECT_FALSE(basic);
        EXPECT_FALSE(left);
        return SizeOf(code);
    };
    // Groups read from the right: the first one stands at the right.
    const auto grouping = WordGrouping("S(900,0) - F(300,300) - T(0,0) ", "E", "R", sizes);
    ASSERT_TRUE(grouping);
    EXPECT_EQ(GroupedNotationText(*grouping), "S-F-T");
    EXPECT_FALSE(WordGrouping("S(0,0", "E", "R", sizes));
}

// Random groupings of up to 21 signs of random sizes, each sign a code of its own.
struct RandomWord {
    Quadrats quadrats;
    std::map<std::string, PictureSize> sizes;

    static RandomWord Make(int maxSignsPerRow) {
        RandomWord word;
        const int groups = *rc::gen::inRange(1, 6);
        for (int g = 0; g < groups && word.Room(); ++g) {
            Quadrat& quadrat = word.quadrats.emplace_back();
            const int rows = *rc::gen::inRange(1, 4);
            for (int r = 0; r < rows && word.Room(); ++r) {
                auto& row = quadrat.rows.emplace_back();
                const int signs = *rc::gen::inRange(1, maxSignsPerRow + 1);
                for (int s = 0; s < signs && word.Room(); ++s) {
                    const std::string code = "S" + std::to_string(word.sizes.size());
                    word.sizes[code] = {15 * *rc::gen::inRange(1, 60),
                                        15 * *rc::gen::inRange(1, 60)};
                    row.push_back(code);
                }
            }
        }
        RC_LOG() << GroupedNotationText(word.quadrats) << ";";
        for (const auto& [code, size] : word.sizes)
            RC_LOG() << " " << code << " " << size.width << "x" << size.height;
        return word;
    }
    bool Room() const { return static_cast<int>(sizes.size()) < kSlotCount; }

    Quadrats ReadAfterLayingOut(const Quadrats& grouping) const {
        const PictureSizeOf sizeOf = [this](const std::string& code) { return sizes.at(code); };
        GlyphSlots slots;
        std::string error;
        RC_ASSERT(LayOutNotation(GroupedNotationText(grouping), sizeOf, slots, error));
        return GroupingOfLayout(slots, sizeOf, true);
    }
};

// Copy as MdC and then Get give the same groups, whatever the sizes: the grouping read from a
// layout lays out into an arrangement that reads back as itself, with every sign kept.
RC_GTEST_PROP(ArrangementReadBack, IsStableUnderLayingOutAgain, ()) {
    const RandomWord word = RandomWord::Make(3);
    const Quadrats read = word.ReadAfterLayingOut(word.quadrats);
    std::vector<std::string> before = CodesInOrder(word.quadrats);
    std::vector<std::string> after = CodesInOrder(read);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    RC_ASSERT(after == before);
    RC_ASSERT(GroupedNotationText(word.ReadAfterLayingOut(read)) == GroupedNotationText(read));
}

// Stacks of single signs always reach across each other, so they read back exactly.
RC_GTEST_PROP(ArrangementReadBack, StacksReadBackAsTyped, ()) {
    const RandomWord word = RandomWord::Make(1);
    RC_ASSERT(GroupedNotationText(word.ReadAfterLayingOut(word.quadrats)) ==
              GroupedNotationText(word.quadrats));
}

} // namespace
} // namespace glyphora
