// The quadrat grouper: a row of signs grouped from their proportions, at any picture scale.
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <map>

#include "glyphs/QuadratGrouper.h"

namespace glyphora {
namespace {

// Picture sizes of the Basic library in pixels, where the seated man A1 is 42 high.
constexpr int kSquare = 42;
const std::map<std::string, PictureSize> kPixels = {
    {"A1", {35, 42}},  {"G17", {44, 43}}, {"M17", {13, 42}}, {"N35", {47, 11}},
    {"X1", {25, 13}},  {"Z1", {8, 19}},   {"Q3", {16, 17}},  {"V31", {43, 15}},
    {"D21", {47, 15}}, {"D36", {60, 26}}, {"R4", {53, 21}},  {"D2", {29, 27}},
    {"D40", {59, 36}}, {"O1", {55, 30}},  {"XX", {0, 0}}, // XX: a sign without a picture
};

struct GroupingCase {
    const char* name;
    std::string signs;   ///< in reading order, joined by "-"
    std::string grouped; ///< the grouping expected
    friend void PrintTo(const GroupingCase& c, std::ostream* os) { *os << c.name; }
};

class Grouping : public ::testing::TestWithParam<GroupingCase> {
protected:
    static std::string Grouped(const std::string& signs, int scale) {
        std::string error;
        const std::vector<std::string> codes = CodesInOrder(*ParseGroupedNotation(signs, error));
        std::vector<PictureSize> sizes;
        for (const std::string& code : codes) {
            const PictureSize pixels = kPixels.at(code);
            sizes.push_back({pixels.width * scale, pixels.height * scale});
        }
        return GroupedNotationText(GroupSigns(codes, sizes, kSquare * scale));
    }
};

// The same proportions give the same groups in pixels and in twips (15 to the pixel), the unit
// of the pictures' sizes elsewhere in the program.
TEST_P(Grouping, GroupsTheRowAtAnyScale) {
    const GroupingCase& c = GetParam();
    EXPECT_EQ(Grouped(c.signs, 1), c.grouped);
    EXPECT_EQ(Grouped(c.signs, 15), c.grouped);
}

INSTANTIATE_TEST_SUITE_P(
    Proportions, Grouping,
    ::testing::Values(
        GroupingCase{"OneSign", "A1", "A1"}, GroupingCase{"FlatSignsStack", "N35-D36", "N35:D36"},
        GroupingCase{"AMediumSignStandsOnAFlatOne", "D2-D21", "D2:D21"},
        GroupingCase{"ThreeRowsWhenAllAreAsFlatAsWater", "N35-N35-N35", "N35:N35:N35"},
        GroupingCase{"NoThirdRowOfSignsLessFlat", "N35-X1-V31", "N35:X1-V31"},
        GroupingCase{"ATallSignStandsAloneAfter", "A1-N35", "A1-N35"},
        GroupingCase{"ATallSignStandsAloneBefore", "N35-A1-X1", "N35-A1-X1"},
        GroupingCase{"NarrowTallSignsStandSideBySideAsGroups", "M17-M17", "M17-M17"},
        GroupingCase{"SmallSignsPairUnderAWideOne", "R4-X1-Q3", "R4:X1*Q3"},
        GroupingCase{"NoPairWiderThanTheRowAbove", "Q3-X1-Z1", "Q3:X1-Z1"},
        GroupingCase{"NoPairOnTheTopRow", "X1-Z1-N35", "X1:Z1-N35"},
        GroupingCase{"NoGroupMuchTallerThanASquare", "D40-D36-O1", "D40-D36:O1"},
        GroupingCase{"ASignWithoutPictureStandsAlone", "N35-XX-N35", "N35-XX-N35"},
        GroupingCase{"ManyGroupsInOrder", "G17-N35-D36-D21-Z1-A1", "G17-N35:D36-D21:Z1-A1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GroupingJoins, GroupsNothingWithoutASquare) {
    const std::vector<PictureSize> sizes = {{47, 11}, {60, 26}};
    EXPECT_EQ(GroupingJoins(sizes, 0),
              (std::vector<SignJoin>{SignJoin::NewGroup, SignJoin::NewGroup}));
    EXPECT_TRUE(GroupingJoins({}, kSquare).empty());
}

// JoinsOfQuadrats is the inverse of QuadratsOfJoins for any grouping.
RC_GTEST_PROP(JoinsOfQuadrats, GiveTheQuadratsBack, ()) {
    const auto joins = *rc::gen::container<std::vector<SignJoin>>(
        rc::gen::element(SignJoin::NewGroup, SignJoin::Below, SignJoin::Beside));
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < joins.size(); ++i)
        codes.push_back("A" + std::to_string(i + 1));
    const Quadrats quadrats = QuadratsOfJoins(codes, joins);
    RC_ASSERT(QuadratsOfJoins(codes, JoinsOfQuadrats(quadrats)) == quadrats);
    RC_ASSERT(CodesInOrder(quadrats) == codes);
}

} // namespace
} // namespace glyphora
