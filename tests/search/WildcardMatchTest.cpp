// Wildcard patterns, ranges, lists and the unclosed "[".
#include <gtest/gtest.h>

#include "search/WildcardMatch.h"
#include "tests/support/CaseNames.h"

namespace glyphora {
namespace {

struct WildcardCase {
    const char* text;
    const char* pattern;
    bool matches;
};

void PrintTo(const WildcardCase& c, std::ostream* out) {
    *out << c.text << " as " << c.pattern;
}

class WildcardMatchTest : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(WildcardMatchTest, MatchesTheWholeText) {
    const WildcardCase& c = GetParam();
    EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WildcardMatchTest,
    ::testing::Values(
        // "*" is zero or more characters, "?" exactly one; the whole text must match.
        WildcardCase{"gods", "god?", true}, WildcardCase{"godson", "god?", false},
        WildcardCase{"thegods", "god?", false}, WildcardCase{"A1-N35", "A1*", true},
        WildcardCase{"A1", "A1*", true}, WildcardCase{"xA1", "A1*", false},
        WildcardCase{"", "*", true}, WildcardCase{"", "?", false}, WildcardCase{"", "", true},
        WildcardCase{"a", "", false}, WildcardCase{"abcabd", "*abd", true},
        WildcardCase{"abcab", "*a*b", true}, WildcardCase{"aXbYc", "a*b*c", true},
        WildcardCase{"aXbY", "a*b*c", false}, WildcardCase{"abc", "a**c", true},
        // "#" is one digit.
        WildcardCase{"A12", "A##", true}, WildcardCase{"A1a", "A##", false},
        WildcardCase{"#", "#", false},
        // Lists, negated lists and ranges, by byte value.
        WildcardCase{"b", "[abc]", true}, WildcardCase{"d", "[abc]", false},
        WildcardCase{"d", "[!abc]", true}, WildcardCase{"a", "[!abc]", false},
        WildcardCase{"m", "[a-z]", true}, WildcardCase{"M", "[a-z]", false},
        WildcardCase{"_", "[A-z]", true}, WildcardCase{"`", "[A-z]", true},
        WildcardCase{"{", "[A-z]", false}, WildcardCase{"1", "[!A-z]", true},
        WildcardCase{"-", "[a-]", true}, WildcardCase{"-", "[-a]", true},
        WildcardCase{"b", "[a-]", false}, WildcardCase{"q", "[z-a]", false},
        WildcardCase{"\xE9", "[\xE0-\xFF]", true}, WildcardCase{"\xE9", "[a-z]", false},
        WildcardCase{"*", "[*]", true}, WildcardCase{"x", "[*]", false},
        WildcardCase{"god,s", "god[!A-z]*", true}, WildcardCase{"godly", "god[!A-z]*", false},
        WildcardCase{"x", "[]", false}, WildcardCase{"x", "[!]", true},
        // No case folding.
        WildcardCase{"ANKH", "ankh", false}, WildcardCase{"ankh", "a?kh", true},
        // An unclosed "[" matches nothing, also after a star or when the text is empty.
        WildcardCase{"[abc", "[abc", false}, WildcardCase{"a", "*[", false},
        WildcardCase{"", "[", false}, WildcardCase{"a[", "a[!", false},
        WildcardCase{"ab", "[a]b[", false}),
    glyphora::testing::CaseNamesBy([](const WildcardCase& c) {
        return std::string(c.text) + " as " + c.pattern;
    }));

TEST(WildcardMatchLong, FinishesQuicklyOnManyStars) {
    const std::string text(20000, 'a');
    const std::string pattern = "*a*a*a*a*a*a*a*a*a*a*b";
    EXPECT_FALSE(WildcardMatch(text, pattern));
    EXPECT_TRUE(WildcardMatch(text + "b", pattern));
}

} // namespace
} // namespace glyphora
