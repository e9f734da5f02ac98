// The field syntax: quoting, blanks, line ends, blank lines and stray quotes.
#include "core/FieldReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glyphora {
namespace {

std::vector<std::string> Fields(const std::string& text) {
    FieldReader reader(text);
    std::vector<std::string> out;
    std::string field;
    while (reader.Next(field))
        out.push_back(field);
    return out;
}

struct FieldCase {
    const char* name;
    std::string text;
    std::vector<std::string> fields;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldSyntax : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldSyntax, ReadsTheFields) {
    EXPECT_EQ(Fields(GetParam().text), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldSyntax,
    ::testing::Values(
        FieldCase{"QuotedWithCommaAndLineBreak",
                  "\"to see, to look\",\"a\r\nb\"\r\n",
                  {"to see, to look", "a\r\nb"}},
        FieldCase{"BlanksBeforeSkippedInsideKept", "  \" x \",\t y \r\n", {" x ", "y"}},
        FieldCase{"UnquotedRunsToLineEnd", "a b,c\nd\re", {"a b", "c", "d", "e"}},
        FieldCase{"EmptyQuotedFields", "\"\",\"\"\r\n", {"", ""}},
        FieldCase{"CommaBeforeLineEndOpensEmptyField", "a,\r\nb", {"a", "", "b"}},
        FieldCase{"CommaAtVeryEndOpensEmptyField", "a,", {"a", ""}},
        FieldCase{"BlankLinesAreSkipped", "a\r\n\r\n  \r\n\nb\r\n\r\n", {"a", "b"}},
        FieldCase{"TextAfterClosingQuoteDropped", "\"say \"hi\" now\",x", {"say ", "x"}},
        FieldCase{"UnterminatedQuoteRunsToEnd", "a,\"open\r\nrest", {"a", "open\r\nrest"}},
        FieldCase{"OnlyBlanksAndLineEnds", " \r\n \t\n", {}}, FieldCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldReader, ReportsStrayAndUnterminatedQuotes) {
    FieldReader reader("\"a\"b,c\"d,\"ok\",\"open");
    std::string field;
    ASSERT_TRUE(reader.Next(field));
    EXPECT_TRUE(reader.LastFieldHadStrayQuote());
    ASSERT_TRUE(reader.Next(field));
    EXPECT_EQ(field, "c\"d");
    EXPECT_TRUE(reader.LastFieldHadStrayQuote());
    ASSERT_TRUE(reader.Next(field));
    EXPECT_FALSE(reader.LastFieldHadStrayQuote());
    EXPECT_FALSE(reader.LastFieldUnterminated());
    ASSERT_TRUE(reader.Next(field));
    EXPECT_TRUE(reader.LastFieldUnterminated());
    EXPECT_FALSE(reader.Next(field));
}

TEST(FieldWriter, QuotesTheTextAndTurnsDoubleQuotesIntoSingleOnes) {
    std::string out;
    AppendQuotedField(out, "the \"great\" house, 1");
    EXPECT_EQ(out, "\"the 'great' house, 1\"");
    EXPECT_EQ(Fields(out), std::vector<std::string>{"the 'great' house, 1"});
}

} // namespace
} // namespace glyphora
