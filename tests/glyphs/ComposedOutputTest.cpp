// OK: origin, size, reading order and the two notation texts of a composed word.
#include "glyphs/ComposedOutput.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glyphora {
namespace {

// One placed glyph as the tests write it down: code, window position and picture size. Compose
// splits it over two arrays that share an index.
struct Glyph {
    std::string code;
    int left;
    int top;
    int width;
    int height;
};

// ComposeWord changes both members in place, so the arranged positions and sizes are read from
// here and only the texts and DialogOK from the returned word.
struct Composition {
    GlyphSlots slots;
    ComposeBoxes boxes;
};

// Slot i holds glyphs[i]; an empty code leaves the slot empty.
Composition Compose(const std::vector<Glyph>& glyphs) {
    Composition c;
    // The list has to fit the slots; the longest one here has 21 glyphs and ends at slot 20.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        c.slots.slot[i] = {0, glyphs[i].left, glyphs[i].top, glyphs[i].code};
        // The size is stored even for an empty code, so an empty slot still has a box that must
        // not count towards the word.
        c.boxes.size[i] = {glyphs[i].width, glyphs[i].height};
    }
    return c;
}

TEST(ComposeWord, OneGlyph) {
    Composition c = Compose({{"A1", 1200, 3500, 600, 540}});
    const ComposedWord word = ComposeWord(c.slots, c.boxes, 1, true);
    EXPECT_TRUE(word.DialogOK);
    EXPECT_EQ(c.slots.ComposedWidth, 600);
    EXPECT_EQ(c.slots.ComposedHeight, 540);
    EXPECT_EQ(word.ComposedNotation, "A1");
    EXPECT_EQ(word.ComposedEnrichedNotation, "A1(0,0) ");
}

// However wide the window the word was arranged in, it starts at its leftmost and topmost glyph
// (a wide window once stored "Q3(638,0) - N35(385,257)", with blank space on the left).
TEST(ComposeWord, TheWordStartsAtItsLeftmostAndTopmostGlyph) {
    // The origin comes from two different glyphs, left 5385 from N35 and top 3000 from Q3. Q3
    // moves to 5638 - 5385 = 253 and N35 to 3257 - 3000 = 257.
    Composition c = Compose({{"Q3", 5638, 3000, 300, 257}, {"N35", 5385, 3257, 600, 100}});
    const ComposedWord word = ComposeWord(c.slots, c.boxes, 2, true);
    EXPECT_EQ(word.ComposedEnrichedNotation, "Q3(253,0) - N35(0,257) ");
    // The far edges after the shift are 253 + 300 and 0 + 600 across, 0 + 257 and 257 + 100 down;
    // the larger of each pair is the size.
    EXPECT_EQ(c.slots.ComposedWidth, 600);
    EXPECT_EQ(c.slots.ComposedHeight, 357);
}

TEST(ComposeWord, GlyphBeyondTheWindowEdgeDoesNotWidenTheWord) {
    Composition c = Compose({{"A1", -1000, -300, 600, 540}});
    ComposeWord(c.slots, c.boxes, 1, true);
    EXPECT_EQ(c.slots.ComposedWidth, 600);
    EXPECT_EQ(c.slots.ComposedHeight, 540);
    EXPECT_EQ(c.slots.slot[0].left, 0);
}

struct OrderCase {
    const char* name;
    std::vector<Glyph> glyphs;
    bool leftToRight;
    std::string notation;
    // GoogleTest picks this up by argument-dependent lookup and shows the case name in place of a
    // dump of the object's bytes.
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class ReadingOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The order must not depend on the order in which the glyphs were placed.
TEST_P(ReadingOrderTest, SameOrderFromEveryPlacing) {
    const OrderCase& c = GetParam();
    std::vector<Glyph> glyphs = c.glyphs;
    // next_permutation returns false once it wraps past the last order, so every order is visited
    // only when starting from the sorted one, with the same comparison in both calls.
    std::sort(glyphs.begin(), glyphs.end(), [](auto& a, auto& b) { return a.code < b.code; });
    do {
        // Built anew in each round, because ComposeWord reorders and shifts the slots it is given.
        Composition comp = Compose(glyphs);
        // The count stays 3 for the two-glyph cases as well; their third slot is empty and adds
        // nothing to the text.
        EXPECT_EQ(ComposeWord(comp.slots, comp.boxes, 3, c.leftToRight).ComposedNotation,
                  c.notation);
    } while (std::next_permutation(glyphs.begin(), glyphs.end(),
                                   [](auto& a, auto& b) { return a.code < b.code; }));
}

// G17 beside a column of X1 over N35, in window coordinates of a composition area.
const std::vector<Glyph> kThree{
    {"G17", 1000, 3200, 600, 300}, {"X1", 1700, 3000, 500, 200}, {"N35", 1700, 3400, 500, 120}};

// The direction swaps neighbours in a row but never turns a column round: X1 (top 3000) stays
// before N35 (top 3400), and B1 (top 3000) before A1 (top 3600), in both directions.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingOrderTest,
    ::testing::Values(OrderCase{"ThreeLeftToRight", kThree, true, "G17-X1-N35"},
                      OrderCase{"ThreeRightToLeft", kThree, false, "X1-N35-G17"},
                      OrderCase{"SideBySideLeftToRight",
                                {{"A1", 1000, 3000, 600, 600}, {"B1", 1700, 3000, 600, 600}},
                                true,
                                "A1-B1"},
                      OrderCase{"SideBySideRightToLeft",
                                {{"A1", 1000, 3000, 600, 600}, {"B1", 1700, 3000, 600, 600}},
                                false,
                                "B1-A1"},
                      OrderCase{"ColumnLeftToRight",
                                {{"A1", 1000, 3600, 600, 300}, {"B1", 1050, 3000, 500, 300}},
                                true,
                                "B1-A1"},
                      OrderCase{"ColumnRightToLeft",
                                {{"A1", 1000, 3600, 600, 300}, {"B1", 1050, 3000, 500, 300}},
                                false,
                                "B1-A1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComposeWord, ThreeGlyphEnrichedNotation) {
    // Placed as N35, G17, X1 in boxes 0, 1, 2. Reading order is G17, X1, N35, so the pictures must
    // end up as 1, 2, 0.
    Composition c = Compose({kThree[2], kThree[0], kThree[1]});
    const ComposedWord word = ComposeWord(c.slots, c.boxes, 3, true);
    // The origin is (1000, 3000): G17 from (1000, 3200) becomes (0,200), and N35 from (1700, 3400)
    // becomes (700,400).
    EXPECT_EQ(word.ComposedEnrichedNotation, "G17(0,200) - X1(700,0) - N35(700,400) ");
    EXPECT_EQ(c.slots.ComposedWidth, 1200);
    EXPECT_EQ(c.slots.ComposedHeight, 520);
    // Box i now shows the picture of the glyph in slot i; the sizes followed the pictures.
    EXPECT_EQ(c.boxes.picture,
              (std::array<int, kSlotCount>{1,  2,  0,  3,  4,  5,  6,  7,  8,  9, 10,
                                           11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(c.boxes.size[0].width, 600);
    EXPECT_EQ(c.boxes.size[2].height, 120);
}

struct OverlapCase {
    const char* name;
    int leftJ;
    int leftK;
    bool overlap;
    friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }
};

class OverlapFactorTest : public ::testing::TestWithParam<OverlapCase> {};

// Slot 0 lies lower than slot 1 and left of it: a column puts slot 1 first, a row keeps them.
TEST_P(OverlapFactorTest, DecidesBetweenColumnAndRow) {
    const OverlapCase& c = GetParam();
    Composition comp = Compose({{"J", c.leftJ, 500, 600, 300}, {"K", c.leftK, 0, 600, 300}});
    // Called directly, so both lefts reach the comparison as given. That matters because the limit
    // depends on the left itself and not just on the distance between the glyphs.
    ReadingOrderSort(comp.slots, comp.boxes, true);
    EXPECT_EQ(comp.slots.slot[0].code, c.overlap ? "K" : "J");
}

// The cases fit a column limit of 0.92 * (leftJ + 600). For leftJ 0 that is 552, which itself is
// already a row; for 3000 it is 3312, so 3311 is a column and 3400 a row, although 3400 is still
// left of J's right edge at 3600.
INSTANTIATE_TEST_SUITE_P(Cases, OverlapFactorTest,
                         ::testing::Values(OverlapCase{"BelowTheFactor", 0, 400, true},
                                           OverlapCase{"AtTheFactorOfLeftPlusWidth", 0, 552, false},
                                           OverlapCase{"FactorOnTheSumNotTheWidth", 3000, 3400,
                                                       false},
                                           OverlapCase{"JustInside", 3000, 3311, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComposeWord, GlyphAfterAnEmptySlotKeepsItsPlace) {
    Composition c = Compose(
        {{"X1", 2000, 3000, 500, 200}, {"", 0, 0, 612, 612}, {"G17", 1000, 3100, 600, 300}});
    // A count of 2 covers slots 0 and 1 only, so G17 in slot 2 is not sorted to the front although
    // it lies further left.
    const ComposedWord word = ComposeWord(c.slots, c.boxes, 2, true);
    EXPECT_EQ(word.ComposedNotation, "X1-G17") << "not sorted, but written";
    EXPECT_EQ(word.ComposedEnrichedNotation, "X1(1000,0) - G17(0,100) ") << "part of the origin";
    EXPECT_EQ(c.slots.ComposedWidth, 1500);
    EXPECT_EQ(c.slots.ComposedHeight, 400);
}

TEST(ComposeWord, NothingPlacedIsACancel) {
    // All glyphs removed with the Delete key: TotSelected still counts them.
    Composition c = Compose({{"", 300, 400, 612, 612}});
    // A value no arrangement here would give, to show that a cancel leaves the old size alone.
    c.slots.ComposedWidth = 77;
    const ComposedWord deleted = ComposeWord(c.slots, c.boxes, 3, true);
    EXPECT_FALSE(deleted.DialogOK);
    EXPECT_EQ(deleted.ComposedNotation, "");
    EXPECT_EQ(deleted.ComposedEnrichedNotation, "");
    EXPECT_EQ(c.slots.slot[0].left, 300);
    EXPECT_EQ(c.slots.ComposedWidth, 77);

    // The opposite case: a slot is filled, but the count is 0.
    Composition none = Compose({{"A1", 300, 400, 600, 600}});
    EXPECT_FALSE(ComposeWord(none.slots, none.boxes, 0, true).DialogOK);
    EXPECT_EQ(none.slots.slot[0].left, 300);
}

TEST(ComposeWord, SecondOkGivesTheSameTexts) {
    Composition c = Compose(kThree);
    const ComposedWord first = ComposeWord(c.slots, c.boxes, 3, false);
    // The slots are now sorted and start at (0,0), so a second pass must find nothing left to
    // move.
    const ComposedWord second = ComposeWord(c.slots, c.boxes, 3, false);
    EXPECT_EQ(second.ComposedNotation, first.ComposedNotation);
    EXPECT_EQ(second.ComposedEnrichedNotation, first.ComposedEnrichedNotation);
}

TEST(ComposeWord, TwentyOneGlyphsInARow) {
    std::vector<Glyph> glyphs;
    // Placed in reverse: slot 0 gets A21 at 200 + 12000 = 12200 and slot 20 gets A1 at 200.
    for (int i = 20; i >= 0; --i)
        glyphs.push_back({"A" + std::to_string(i + 1), 200 + 600 * i, 3000, 600, 600});
    Composition c = Compose(glyphs);
    const ComposedWord word = ComposeWord(c.slots, c.boxes, 21, true);
    EXPECT_EQ(c.slots.slot[0].code, "A1");
    EXPECT_EQ(c.slots.slot[20].code, "A21");
    EXPECT_EQ(c.slots.slot[20].left, 12000);
    EXPECT_EQ(c.slots.ComposedWidth, 12600);
    // Sorting by code would put A10 right after A1, so this start shows that position decides.
    EXPECT_EQ(word.ComposedNotation.substr(0, 9), "A1-A2-A3-");
}

} // namespace
} // namespace glyphora
