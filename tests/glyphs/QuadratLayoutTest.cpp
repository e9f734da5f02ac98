// Laying out a word from its grouped notation: groups side by side, rows stacked and centred.
#include "glyphs/QuadratLayout.h"
#include "tests/support/CaseNames.h"

#include <map>

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace glyphora {
namespace {

// Wide, tall, square and flat signs, in twips.
PictureSize SizeOf(const std::string& code) {
    static const std::map<std::string, PictureSize> sizes = {
        {"W", {600, 300}}, {"T", {300, 600}}, {"S", {300, 300}}, {"F", {600, 150}}};
    return sizes.at(code);
}

struct Placed {
    std::string code;
    int left;
    int top;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& p, std::ostream* out) {
    *out << p.code << "(" << p.left << "," << p.top << ")";
}

struct LayoutCase {
    const char* notation;
    std::vector<Placed> placed;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.notation;
}

class QuadratLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(QuadratLayout, PlacesEverySignInReadingOrder) {
    GlyphSlots slots;
    std::string error;
    ASSERT_TRUE(LayOutNotation(GetParam().notation, SizeOf, slots, error)) << error;
    std::vector<Placed> placed;
    for (const GlyphSlot& slot : slots.slot)
        if (slot.Filled())
            placed.push_back({slot.code, slot.left, slot.top});
    EXPECT_EQ(placed, GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Notations, QuadratLayout,
    ::testing::Values(
        LayoutCase{"S", {{"S", 0, 0}}},
        // Groups stand side by side, each centred on the line.
        LayoutCase{"S-T", {{"S", 0, 150}, {"T", 300, 0}}},
        LayoutCase{"T-F-S", {{"T", 0, 0}, {"F", 300, 225}, {"S", 900, 150}}},
        // ":" stacks, each part centred on the widest.
        LayoutCase{"F:S", {{"F", 0, 0}, {"S", 150, 150}}},
        LayoutCase{"S:F:S", {{"S", 150, 0}, {"F", 0, 300}, {"S", 150, 450}}},
        // "*" puts signs side by side inside a part, each centred on the part's height.
        LayoutCase{"S*T", {{"S", 0, 150}, {"T", 300, 0}}},
        LayoutCase{"S*S:W", {{"S", 0, 0}, {"S", 300, 0}, {"W", 0, 300}}},
        LayoutCase{"F:F-T", {{"F", 0, 150}, {"F", 0, 300}, {"T", 600, 0}}},
        LayoutCase{"W-S*S:F", {{"W", 0, 75}, {"S", 600, 0}, {"S", 900, 0}, {"F", 600, 300}}}),
    glyphora::testing::CaseNamesBy([](const LayoutCase& c) { return std::string(c.notation); }));

TEST(QuadratLayout, RefusesEmptyGroupsAndMoreThanTwentyOneSigns) {
    std::string twentyTwo = "S";
    for (int i = 1; i < 22; ++i)
        twentyTwo += "-S";
    for (const std::string notation : {"S--S", "S:", "*S", "", twentyTwo.c_str()}) {
        GlyphSlots slots;
        std::string error;
        EXPECT_FALSE(LayOutNotation(notation, SizeOf, slots, error)) << notation;
        EXPECT_NE(error.find(notation), std::string::npos) << error;
    }
}

TEST(QuadratLayout, TakesTwentyOneSigns) {
    std::string notation = "S";
    for (int i = 1; i < kSlotCount; ++i)
        notation += "-S";
    GlyphSlots slots;
    std::string error;
    ASSERT_TRUE(LayOutNotation(notation, SizeOf, slots, error)) << error;
    EXPECT_EQ(slots.FilledCount(), kSlotCount);
    EXPECT_EQ(slots.slot[20].left, 20 * 300);
}

// The quick layout of one group that reading an arrangement uses is PlaceQuadrats' own.
RC_GTEST_PROP(PlaceGroupAlone, PlacesAsPlaceQuadratsPlacesOneGroup, ()) {
    const int rows = *rc::gen::inRange(1, 5);
    Quadrat group;
    std::vector<int> lengths;
    std::vector<PictureSize> sizes;
    for (int r = 0; r < rows; ++r) {
        const int length = *rc::gen::inRange(1, 5);
        lengths.push_back(length);
        group.rows.emplace_back(std::size_t(length), "S");
        for (int s = 0; s < length; ++s)
            sizes.push_back({*rc::gen::inRange(1, 900), *rc::gen::inRange(1, 900)});
    }
    std::vector<SlotPoint> points(sizes.size());
    PlaceGroupAlone(lengths, sizes, points);
    RC_ASSERT(points == PlaceQuadrats({group}, sizes).points);
}

} // namespace
} // namespace glyphora
