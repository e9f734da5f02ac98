// Reading and writing enriched notation texts, and the size of the arrangement.
#include "glyphs/EnrichedNotation.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace glyphora {
namespace {

// What a text can say about a glyph. The slot's position is left out, since it is never written,
// and is checked on its own where it matters.
struct Item {
    std::string code;
    int left;
    int top;
    bool operator==(const Item&) const = default;
};

// Keeps slot order but closes gaps, so a test that cares about gaps has to look at the slots
// themselves.
std::vector<Item> FilledItems(const GlyphSlots& slots) {
    std::vector<Item> out;
    for (const GlyphSlot& s : slots.slot)
        if (s.Filled())
            out.push_back({s.code, s.left, s.top});
    return out;
}

std::string Items21() {
    std::string text;
    // Each round closes the item before it and leaves its own open: "A1(0,0", then ") - A2(600,0"
    // and so on. The return adds the last parenthesis and the trailing blank.
    for (int i = 0; i < 21; ++i)
        text += (i ? ") - " : "") + std::string("A") + std::to_string(i + 1) + "(" +
                std::to_string(i * 600) + ",0";
    return text + ") ";
}

struct ReadCase {
    const char* name;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    std::vector<Item> items;
};

class ReadEnrichedNotationTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadEnrichedNotationTest, FillsSlotsInOrder) {
    const ReadCase& c = GetParam();
    GlyphSlots slots;
    slots.slot[20] = {7, 1, 2, "stale"}; // whatever was there before goes
    EXPECT_TRUE(ReadEnrichedNotation(c.text, slots));
    EXPECT_EQ(FilledItems(slots), c.items);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        // FilledItems would hide a gap, so each slot is checked by its index.
        EXPECT_TRUE(slots.slot[i].Filled()) << "slots are filled from 0 without gaps";
        EXPECT_EQ(slots.slot[i].position, 0);
    }
}

// The counterpart of Items21, in steps of 600 up to A21 at 12000; change both together.
std::vector<Item> Expected21() {
    std::vector<Item> out;
    for (int i = 0; i < 21; ++i)
        out.push_back({"A" + std::to_string(i + 1), i * 600, 0});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadEnrichedNotationTest,
    ::testing::Values(
        ReadCase{"Empty", "", {}}, ReadCase{"OnlyBlanks", "   ", {}},
        ReadCase{"TwoSideBySide", "A1(0,0) - A2(612,0) ", {{"A1", 0, 0}, {"A2", 612, 0}}},
        ReadCase{"NoTrailingBlank", "A1(0,0) - A2(612,0)", {{"A1", 0, 0}, {"A2", 612, 0}}},
        ReadCase{"BlanksInsideParentheses",
                 "A1( 0 , 10 ) - G17( 600, 0) ",
                 {{"A1", 0, 10}, {"G17", 600, 0}}},
        ReadCase{"BlanksAroundCodes", "  A1 (0,0) -  G17 (5,6)  ", {{"A1", 0, 0}, {"G17", 5, 6}}},
        ReadCase{
            "NegativeOffsets", "A1(-300,-15) - N35(0,-1) ", {{"A1", -300, -15}, {"N35", 0, -1}}},
        ReadCase{"NegativeWithLeadingBlank", "A1( -300, -15) ", {{"A1", -300, -15}}},
        ReadCase{"HyphenWithoutBlanks", "A1(0,0)-A2(612,0)", {{"A1", 0, 0}, {"A2", 612, 0}}},
        ReadCase{
            "FractionRoundsToEven", "A1(12.5,13.5) - A2(0.4,7.6) ", {{"A1", 12, 14}, {"A2", 0, 8}}},
        ReadCase{
            "LowerCaseAndVariantCodes", "a14a(0,0) - Aa1(10,0) ", {{"a14a", 0, 0}, {"Aa1", 10, 0}}},
        ReadCase{"TwentyOneGlyphs", Items21(), Expected21()}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
    const char* name;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
};

class BrokenEnrichedNotationTest : public ::testing::TestWithParam<BrokenCase> {};

// Unlike an empty text, a broken one returns false. Nothing of it is kept, even if its first item
// was fine, as in "A1(0,0) - A2(612 ".
TEST_P(BrokenEnrichedNotationTest, LeavesEverySlotEmpty) {
    GlyphSlots slots;
    slots.slot[0] = {3, 1, 2, "A1"};
    EXPECT_FALSE(ReadEnrichedNotation(GetParam().text, slots));
    EXPECT_EQ(slots.FilledCount(), 0);
    // FilledCount says nothing about offsets left behind in an emptied slot, so they are checked
    // one by one.
    for (const GlyphSlot& s : slots.slot) {
        EXPECT_EQ(s.left, 0);
        EXPECT_EQ(s.top, 0);
        EXPECT_EQ(s.position, 0);
    }
}

// Items21 fills every slot, so Z1 is the one item too many. In NoClosingParenthesis the next
// closing parenthesis belongs to A2, and the text up to it is no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenEnrichedNotationTest,
    ::testing::Values(BrokenCase{"TwentyTwoGlyphs", Items21() + "- Z1(0,0) "},
                      BrokenCase{"NoParenthesis", "A1"}, BrokenCase{"NoComma", "A1(0 0) "},
                      BrokenCase{"NoClosingParenthesis", "A1(0,0 - A2(612,0) "},
                      BrokenCase{"SecondItemBroken", "A1(0,0) - A2(612 "},
                      BrokenCase{"EmptyCode", "(0,0) "}, BrokenCase{"EmptyNumber", "A1(,0) "},
                      BrokenCase{"WordForNumber", "A1(zero,0) "},
                      BrokenCase{"TwoSigns", "A1(--5,0) "},
                      BrokenCase{"HugeNumber", "A1(99999999999999999999,0) "},
                      BrokenCase{"NoHyphenBetweenItems", "A1(0,0) A2(612,0) "},
                      BrokenCase{"CommaBetweenItems", "A1(0,0),A2(612,0) "},
                      BrokenCase{"TrailingHyphen", "A1(0,0) - "},
                      BrokenCase{"TextAfterLastItem", "A1(0,0) junk"},
                      BrokenCase{"ThreeNumbers", "A1(0,0,0) "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteEnrichedNotation, BothNumberStylesReadBack) {
    GlyphSlots slots;
    // The position 5 does not show up in either text below.
    slots.slot[0] = {5, 0, 0, "A1"};
    slots.slot[1] = {0, 500, -20, "G17"};
    EXPECT_EQ(WriteEnrichedNotation(slots, NumberStyle::Bare), "A1(0,0) - G17(500,-20) ");
    // The blank takes the place of a sign: 500 becomes " 500", while -20 is written without one.
    EXPECT_EQ(WriteEnrichedNotation(slots, NumberStyle::LeadingBlank),
              "A1( 0, 0) - G17( 500,-20) ");
    for (const NumberStyle style : {NumberStyle::Bare, NumberStyle::LeadingBlank}) {
        GlyphSlots back;
        // The reader has to accept both styles, since it is not told which one was used.
        ASSERT_TRUE(ReadEnrichedNotation(WriteEnrichedNotation(slots, style), back));
        EXPECT_EQ(FilledItems(back), FilledItems(slots));
    }
}

TEST(WriteEnrichedNotation, SkipsEmptySlotsAndWritesNothingForNone) {
    GlyphSlots slots;
    EXPECT_EQ(WriteEnrichedNotation(slots, NumberStyle::Bare), "");
    slots.slot[2] = {0, 10, 20, "N35"};
    // The separator goes between written items, not between slots, so two empty slots in front
    // leave no trace.
    EXPECT_EQ(WriteEnrichedNotation(slots, NumberStyle::Bare), "N35(10,20) ");
}

TEST(ComputeComposedSize, LargestFarEdgeOverFilledSlots) {
    const std::map<std::string, PictureSize> sizes{{"A1", {600, 540}}, {"N35", {500, 120}}};
    const auto sizeOf = [&](const std::string& code) {
        const auto found = sizes.find(code);
        // An unknown code gets an empty size, which adds nothing to its offset.
        return found == sizes.end() ? PictureSize{} : found->second;
    };
    GlyphSlots slots;
    // Stale values, to show that the size is also written when no slot is filled.
    slots.ComposedWidth = slots.ComposedHeight = 99;
    ComputeComposedSize(slots, sizeOf);
    EXPECT_EQ(slots.ComposedWidth, 0);
    EXPECT_EQ(slots.ComposedHeight, 0);

    ASSERT_TRUE(ReadEnrichedNotation("A1(0,0) - N35(600,500) - Q99(2000,0) ", slots));
    ComputeComposedSize(slots, sizeOf);
    EXPECT_EQ(slots.ComposedWidth, 2000) << "a missing picture still counts its offset";
    // The height comes from N35, 500 + 120 = 620, and the width from Q99 at 2000; N35 reaches only
    // 600 + 500 = 1100.
    EXPECT_EQ(slots.ComposedHeight, 620);
}

} // namespace
} // namespace glyphora
