// Get with the grouping of the Manuel de Codage: which sign stands under or beside which, and
// where the quadrats go in the composition area.
#include <gtest/gtest.h>

#include "glyphs/GlyphListFile.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/TransliterationFiles.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

struct TypedCase {
    const char* name;
    std::string typed;
    std::string grouping;              ///< the groups Get makes, as a grouped notation
    std::vector<std::string> messages; ///< the texts of Get's messages, which grouping never adds
    friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class TypedGrouping : public ::testing::TestWithParam<TypedCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(
            LoadGlyphListText(library_, "G1\nN35\nD21\nD36\nN5\nA1\nG17\nX1\nZ1\nR4\nQ3\n").status,
            GlyphListLoad::Status::Ok);
        ASSERT_EQ(LoadPhoneticText(tables_, "N35,n\nD21,r\nD36,a\nN5,ra\nG17,m\nX1,t\n"),
                  TableLoad::Ok);
    }
    GlyphLibrary library_;
    TransliterationTables tables_;
};

TEST_P(TypedGrouping, GroupsTheGlyphsFound) {
    const TypedCase& c = GetParam();
    testing::ScriptedPrompter prompt;
    const auto found = NotationToGroupedGlyphs(c.typed, library_, tables_, prompt);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->joins.size(), found->glyphs.size());
    std::vector<std::string> codes;
    for (const FoundGlyph& glyph : found->glyphs)
        codes.push_back(glyph.code);
    EXPECT_EQ(GroupedNotationText(QuadratsOfJoins(codes, found->joins)), c.grouping);
    EXPECT_EQ(prompt.Messages(), c.messages);
    // The plain conversion finds the same glyphs with the same messages.
    testing::ScriptedPrompter plain;
    const auto glyphs = NotationToGlyphs(c.typed, library_, tables_, plain);
    ASSERT_TRUE(glyphs);
    EXPECT_EQ(*glyphs, found->glyphs);
    EXPECT_EQ(plain.Messages(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Notations, TypedGrouping,
    ::testing::Values(
        TypedCase{"StackOfSoundValues", "n:r", "N35:D21", {}},
        TypedCase{"StackThenGroup", "r:a-ra", "D21:D36-N5", {}},
        TypedCase{"BesideBindsBeforeBelow", "N35*N35:N35", "N35*N35:N35", {}},
        TypedCase{"RowUnderTheTop", "R4:X1*Q3", "R4:X1*Q3", {}},
        TypedCase{"PlainRow", "G17-D21 X1", "G17-D21-X1", {}},
        TypedCase{"LeadingSeparatorsVanish", ":*-n:r", "N35:D21", {}},
        TypedCase{"DroppedTokenKeepsTheGroupBreak", "A1:zz-G17", "A1-G17", {"zz was not found"}},
        TypedCase{"DroppedTokenKeepsTheStack", "A1:zz*G17", "A1:G17", {"zz was not found"}},
        TypedCase{"StackThenGroupIsAGroup", "A1:-G17", "A1-G17", {}},
        TypedCase{"DoubleStarStaysBeside", "X1**Z1", "X1*Z1", {}},
        TypedCase{"FirstTokenDropped", "zz:X1*Z1", "X1*Z1", {"zz was not found"}},
        TypedCase{
            "ShadingAfterASignIsNoSign",
            "n:r#1-t",
            "N35:D21-X1",
            {"The notation was read, but the program draws no shading (#b ... #e, #1 to #4)."}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArrangeCase {
    const char* name;
    std::vector<PictureSize> boxes;
    std::vector<SignJoin> joins;
    bool leftToRight;
    std::vector<SlotPoint> points;
    friend void PrintTo(const ArrangeCase& c, std::ostream* os) { *os << c.name; }
};

class GroupArrangement : public ::testing::TestWithParam<ArrangeCase> {};

// The composition area of the window at its minimum width: its centre is (3350, 4266).
const ComposeArea kArea{120, 3000, 6460, 2532};
constexpr SignJoin G = SignJoin::NewGroup, U = SignJoin::Below, B = SignJoin::Beside;

TEST_P(GroupArrangement, CentresTheQuadrats) {
    const ArrangeCase& c = GetParam();
    EXPECT_EQ(
        ArrangeGroups(kArea, c.boxes, c.joins, static_cast<int>(c.boxes.size()), c.leftToRight),
        c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupArrangement,
    ::testing::Values(ArrangeCase{"StackCentredOnTheArea",
                                  {{600, 300}, {300, 300}},
                                  {G, U},
                                  true,
                                  {{3050, 3966}, {3200, 4266}}},
                      ArrangeCase{"TwoBesideOverOne",
                                  {{600, 150}, {600, 150}, {600, 150}},
                                  {G, B, U},
                                  true,
                                  {{2750, 4116}, {3350, 4116}, {3050, 4266}}},
                      // The group beside the stack stands on the middle line of the word.
                      ArrangeCase{"StackThenSign",
                                  {{300, 300}, {300, 300}, {300, 150}},
                                  {G, U, G},
                                  true,
                                  {{3050, 3966}, {3050, 4266}, {3350, 4191}}},
                      // Read from the right, the first group stands at the right and the first sign
                      // of a row right of the second.
                      ArrangeCase{"FromTheRight",
                                  {{300, 300}, {300, 300}, {600, 300}, {300, 150}},
                                  {G, B, U, G},
                                  false,
                                  {{3500, 3966}, {3200, 3966}, {3200, 4266}, {2900, 4191}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GroupArrangement, PlainRowIsTheRowOfBefore) {
    const std::vector<PictureSize> boxes{{615, 600}, {405, 315}, {15, 915}};
    for (const bool leftToRight : {true, false})
        for (const ComposeArea area : {kArea, ComposeArea{0, 0, 1001, 1001}})
            EXPECT_EQ(ArrangeGroups(area, boxes, std::vector<SignJoin>{G, G, G}, 3, leftToRight),
                      ArrangeInRow(area, boxes, 3));
    // Nothing placed: slot 0 goes to the centre, as before.
    const std::vector<PictureSize> emptySlot{{612, 612}};
    EXPECT_EQ(ArrangeGroups(kArea, emptySlot, {}, 0, true), ArrangeInRow(kArea, emptySlot, 0));
}

} // namespace
} // namespace glyphora
