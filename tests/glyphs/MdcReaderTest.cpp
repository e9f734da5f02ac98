// The MdC reader: signs and joins, what it approximates, where it refuses, codes as other tools
// write them, and every notation the program writes read back as the same groups.
#include "glyphs/MdcReader.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include "glyphs/GlyphListFile.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/QuadratLayout.h"

namespace glyphora {
namespace {

// The reading as a grouped notation, the cartouche ends shown as "<" and ">".
std::string Grouping(const MdcReading& reading) {
    std::vector<std::string> codes;
    std::vector<SignJoin> joins;
    for (const MdcSign& sign : reading.signs) {
        codes.push_back(sign.text);
        joins.push_back(sign.join);
    }
    return GroupedNotationText(QuadratsOfJoins(codes, joins));
}

struct ReadCase {
    const char* name;
    std::string text;
    std::string grouping;
    std::size_t approximations;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class ReadMdcTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadMdcTest, GroupsTheSigns) {
    const MdcReading reading = ReadMdc(GetParam().text);
    EXPECT_FALSE(reading.Refused()) << UnreadableMessage(reading);
    EXPECT_EQ(Grouping(reading), GetParam().grouping);
    EXPECT_EQ(reading.approximations.size(), GetParam().approximations)
        << ApproximationMessage(reading);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadMdcTest,
    ::testing::Values(ReadCase{"Separators", "A1-B1 C1:D1*E1", "A1-B1-C1:D1*E1", 0},
                      ReadCase{"StrongestSeparatorCounts", " -A1:-*B1 :C1", "A1-B1-C1", 0},
                      ReadCase{"BlanksOfEveryKind",
                               "A1\tB1\r\nC1\xA0"
                               "D1",
                               "A1-B1-C1-D1", 0},
                      ReadCase{"LigatureBeside", "D46&D21", "D46*D21", 1},
                      ReadCase{"LineAndPageEnds", "A1!B1!!C1", "A1-B1-C1", 1},
                      ReadCase{"Spaces", "A1..B1.C1", "A1-B1-C1", 1},
                      ReadCase{"ShadingAloneAndAfterASign", "#b-A1#34-B1-#e", "A1-B1", 1},
                      ReadCase{"CartoucheStandsApart", "A1<B1:C1>D1", "A1-<-B1:C1->-D1", 0},
                      ReadCase{"CartoucheKinds", "<2-B1-1>", "<-B1->", 0},
                      ReadCase{"MirrorAndTurn", "A1\\-B1\\R90", "A1-B1", 1},
                      ReadCase{"SubgroupsFlattened", "Q3:(X1*N35)", "Q3:X1*N35", 1},
                      ReadCase{"EditorialAndLacunae", "[[A1]]-[?B1?]-//-h/-C1", "A1-B1-C1", 2},
                      ReadCase{"ColourMarks", "$r-A1-$b-B1", "A1-B1", 1},
                      ReadCase{"EachKindSaidOnce", "A1&B1&C1!D1!E1", "A1*B1*C1-D1-E1", 2},
                      ReadCase{"NoSign", "- !", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadMdc, RefusesAtTheFirstPieceItCannotRead) {
    const struct {
        const char* text;
        const char* piece;
        std::size_t position;
    } cases[] = {
        {"A1#G17", "#G17", 3}, {"A1,B1-C1", ",B1", 3},           {"A1-@ %", "@", 4},
        {"n-f-r?", "?", 6},    {"A1-{{10,20}}", "{{10,20}}", 4}, {"\xE9t\xE9", "\xE9t\xE9", 1}};
    for (const auto& c : cases) {
        const MdcReading reading = ReadMdc(c.text);
        ASSERT_TRUE(reading.Refused()) << c.text;
        EXPECT_EQ(reading.unreadable, c.piece) << c.text;
        EXPECT_EQ(reading.unreadablePosition, c.position) << c.text;
    }
    EXPECT_EQ(UnreadableMessage(ReadMdc("A1-B1,")),
              "The notation cannot be read from position 6 on: \",\"");
}

TEST(ReadMdc, SaysWhatItApproximatesInOneSentence) {
    EXPECT_EQ(ApproximationMessage(ReadMdc("A1-B1")), "");
    EXPECT_EQ(ApproximationMessage(ReadMdc("A1&B1!C1.D1")),
              "The notation was read, but the program draws & (a ligature) as side by side; the "
              "ends of line and page (! and !!) as ends of groups and the spaces . and .. as "
              "ends of groups.");
}

TEST(FindCode, OwnCodeThenOtherToolsThenAnyCase) {
    GlyphLibrary library;
    ASSERT_EQ(LoadGlyphListText(library, "G17\nA1\nA14a\nAa1\nZ2a\nZ2c\nV40\nV20h\n").status,
              GlyphListLoad::Status::Ok);
    ReadCodeAliases(library, "\"Z2A\",\"Z2c\"\r\n\"V20h\",\"V40\"\r\n\"Q99\",\"Q98\"\r\n\"X\"");
    const struct {
        const char* written;
        const char* code; ///< "" when none
    } cases[] = {{"A14a", "A14a"}, {"A14A", "A14a"}, {"a14a", "A14a"}, {"AA1", "Aa1"},
                 {"Z2a", "Z2a"},   {"Z2A", "Z2c"},   {"z2a", "Z2c"},   {"V20h", "V20h"},
                 {"V20H", "V40"},  {"Q99", ""},      {"A2", ""},       {"", ""}};
    for (const auto& c : cases) {
        std::string code;
        const int position = FindCode(library, c.written, code);
        EXPECT_EQ(position == 0 ? "" : code, c.code) << c.written;
        if (position != 0) {
            EXPECT_EQ(library.GlyphList[static_cast<std::size_t>(position)], code);
        }
    }
}

// Codes of the shapes the lists hold: A1, Aa27, A14a, NL17a.
rc::Gen<std::string> GenCode() {
    return rc::gen::apply(
        [](int category, int number, int variant) {
            static const char* categories[] = {"A", "Aa", "G", "NL", "Z"};
            std::string code = categories[category] + std::to_string(number);
            if (variant > 0)
                code += static_cast<char>('a' + variant - 1);
            return code;
        },
        rc::gen::inRange(0, 5), rc::gen::inRange(1, 100), rc::gen::inRange(0, 4));
}

rc::Gen<Quadrats> GenQuadrats() {
    const auto row = rc::gen::nonEmpty(rc::gen::container<std::vector<std::string>>(GenCode()));
    const auto quadrat = rc::gen::map(
        rc::gen::nonEmpty(rc::gen::container<std::vector<std::vector<std::string>>>(row)),
        [](std::vector<std::vector<std::string>> rows) { return Quadrat{std::move(rows)}; });
    return rc::gen::nonEmpty(rc::gen::container<Quadrats>(quadrat));
}

// Copy as MdC and the export write GroupedNotationText: the reader gives back the groups.
RC_GTEST_PROP(ReadMdcProperty, ReadsBackWhatTheProgramWrites, ()) {
    const Quadrats written = *GenQuadrats();
    const MdcReading reading = ReadMdc(GroupedNotationText(written));
    RC_ASSERT(!reading.Refused());
    RC_ASSERT(reading.approximations.empty());
    std::vector<std::string> codes;
    std::vector<SignJoin> joins;
    for (const MdcSign& sign : reading.signs) {
        codes.push_back(sign.text);
        joins.push_back(sign.join);
    }
    RC_ASSERT(QuadratsOfJoins(codes, joins) == written);
}

} // namespace
} // namespace glyphora
