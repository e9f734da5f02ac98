// Preparing a search, the variant and whole-word rules, and the scan forward and backward.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "search/FindWord.h"
#include "search/StripVariants.h"
#include "search/UpperCase.h"
#include "search/WholeWord.h"
#include "tests/support/CaseNames.h"
#include "tests/support/DictionaryFixture.h"

namespace glyphora {
namespace {

struct StripCase {
    const char* in;
    const char* out;
};

void PrintTo(const StripCase& c, std::ostream* out) {
    *out << c.in << " to " << c.out;
}

class StripVariantsTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripVariantsTest, RemovesTheLastLetterOfEachPiece) {
    EXPECT_EQ(StripVariants(GetParam().in), GetParam().out) << GetParam().in;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StripVariantsTest,
    ::testing::Values(StripCase{"A1a", "A1"}, StripCase{"A1b-N35", "A1-N35"},
                      StripCase{"A1a-N35a", "A1-N35"},
                      // Only "-" separates pieces.
                      StripCase{"A1a:N35", "A1a:N35"},
                      // Every piece ending in [A-z] loses it once a digit-letter pair is seen.
                      StripCase{"Z1-nfr-A1a", "Z1-nf-A1"},
                      // No digit directly followed by a letter: unchanged.
                      StripCase{"nfr", "nfr"}, StripCase{"A1-N35", "A1-N35"}, StripCase{"", ""},
                      StripCase{"A-1", "A-1"},
                      // [ \ ] ^ _ and ` lie inside A-z.
                      StripCase{"A1_", "A1"}, StripCase{"A1a-x^", "A1-x"},
                      StripCase{"A1a--", "A1--"}, StripCase{"-A1a-", "-A1-"}),
    glyphora::testing::CaseNamesBy([](const StripCase& c) { return std::string(c.in); }));

struct WholeWordCase {
    const char* pattern;
    const char* text;
    bool whole;
};

void PrintTo(const WholeWordCase& c, std::ostream* out) {
    *out << c.pattern << " in " << c.text;
}

class WholeWordTest : public ::testing::TestWithParam<WholeWordCase> {};

TEST_P(WholeWordTest, LooksOnlyAtNonLettersBesideTheOccurrence) {
    const WholeWordCase& c = GetParam();
    const std::string text = c.text;
    const std::size_t found = text.find(c.pattern);
    ASSERT_NE(found, std::string::npos);
    EXPECT_EQ(IsWholeWord(found + 1, c.pattern, text), c.whole) << c.pattern << " in " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeWordTest,
    ::testing::Values(WholeWordCase{"god", "god", true}, WholeWordCase{"god", "god,lord", true},
                      WholeWordCase{"god", "thegodof", false},
                      WholeWordCase{"god", "godly,god", false}, // only the first occurrence
                      WholeWordCase{"god", "a,god", true}, WholeWordCase{"god", "agod", false},
                      WholeWordCase{"god", "x;god;y", true}, WholeWordCase{"god", "xgod;y", false},
                      WholeWordCase{"god", "xgod;y,god.", true}, // a later occurrence counts
                      WholeWordCase{"god", "god1", true}, WholeWordCase{"god", "god_", false},
                      // The search text goes into the patterns unchanged: its "[" opens a list
                      // with the fragment after it, or is never closed and matches nothing.
                      WholeWordCase{"a[", "a[,b", true}, WholeWordCase{"a[", "x,a[", false}),
    glyphora::testing::CaseNamesBy([](const WholeWordCase& c) {
        return std::string(c.pattern) + " in " + c.text;
    }));

struct SearchCase {
    const char* name;
    SearchOptions options;
    const char* field;
    bool matches;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

class SearchMatchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchMatchTest, DecidesLikeTheMainWindow) {
    const SearchCase& c = GetParam();
    const SearchState state = PrepareSearch(c.options);
    SearchMatcher matcher(state);
    EXPECT_EQ(matcher.Matches(c.field), c.matches) << c.name;
}

SearchOptions Plain(const char* text) {
    return {text, false, false, true, false};
}
SearchOptions Exact(const char* text) {
    return {text, true, false, true, false};
}
SearchOptions Word(const char* text) {
    return {text, false, true, true, false};
}
SearchOptions NoCase(const char* text) {
    return {text, false, false, false, false};
}
SearchOptions ExactVariants(const char* text) {
    return {text, true, false, true, true};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchMatchTest,
    ::testing::Values(
        SearchCase{"slash is a star", Plain("A1/"), "A1 - N35", true},
        SearchCase{"slash must begin the field", Plain("A1/"), "G17 - A1", false},
        SearchCase{"wildcards ignore exact match", Exact("god?"), "gods", true},
        SearchCase{"wildcards match the whole field", Word("god?"), "godson", false},
        SearchCase{"spaces go before wildcards", Plain("god?"), "the gods", false},
        SearchCase{"hash alone is plain text", Plain("A#"), "xA#y", true},
        SearchCase{"hash alone is not a digit", Plain("A#"), "A1", false},
        SearchCase{"bracket alone is plain text", Plain("[a"), "x[ay", true},
        SearchCase{"spaces removed on both sides", Plain("the god"), "of the gods", true},
        SearchCase{"exact word after comma", Word("god"), "god, lord", true},
        SearchCase{"exact word between letters", Word("god"), "the god of", false},
        SearchCase{"exact word alone", Word("god"), "god", true},
        SearchCase{"exact word first occurrence", Word("god"), "godly, god", false},
        SearchCase{"case sensitive", Plain("ANKH"), "ankh", false},
        SearchCase{"case ignored", NoCase("ANKH"), "ankh", true},
        SearchCase{"case ignored the other way", NoCase("ankh"), "ANKH", true},
        SearchCase{"case ignored in latin-1", NoCase("\xE9t\xE9"), "\xC9T\xC9", true},
        SearchCase{"variants ignored", ExactVariants("A1"), "A1b", true},
        SearchCase{"variants in pieces", ExactVariants("A1-N35"), "A1a-N35", true},
        SearchCase{"colon keeps the variant", ExactVariants("A1:N35"), "A1a:N35", false},
        SearchCase{"variants on the pattern too", ExactVariants("A1a"), "A1", true},
        SearchCase{"variants kept when not asked", Exact("A1"), "A1b", false},
        SearchCase{"blank pattern finds a field", Plain("   "), "x", true},
        SearchCase{"blank pattern skips an empty field", Plain("   "), "", false},
        SearchCase{"blank exact pattern finds empty", Exact("  "), "", true},
        SearchCase{"blank exact pattern finds blanks", Exact("  "), "   ", true},
        SearchCase{"blank exact pattern skips text", Exact("  "), "x", false},
        SearchCase{"unclosed bracket with a star", Plain("[a*"), "[abc", false},
        SearchCase{"blank field holds nothing", Plain("   "), "   ", false},
        SearchCase{"occurrence across blanks", Plain("ab"), "xa b", true},
        SearchCase{"case ignored across blanks", NoCase("THEGOD"), "of the god", true}),
    glyphora::testing::CaseNamesBy([](const SearchCase& c) { return std::string(c.name); }));

// The containment search matches the field without copying it; it must decide exactly as the
// field with its blanks removed (and upper-cased) would under a plain find.
TEST(SearchMatch, ContainmentDecidesAsThePreparedText) {
    std::mt19937 random(7);
    const std::string alphabet = "aAbB \xE9\xC9";
    const auto text = [&](std::size_t most) {
        std::string t(random() % (most + 1), ' ');
        for (char& c : t)
            c = alphabet[random() % alphabet.size()];
        return t;
    };
    for (int i = 0; i < 20000; ++i) {
        const bool caseSensitive = random() % 2;
        const SearchState state = PrepareSearch({text(3), false, false, caseSensitive, false});
        SearchMatcher matcher(state);
        const std::string field = text(8);
        std::string prepared;
        for (const char c : field)
            if (c != ' ')
                prepared += caseSensitive ? c : UpperCaseByte(c);
        const bool expected =
            !prepared.empty() && prepared.find(state.Pattern) != std::string::npos;
        ASSERT_EQ(matcher.Matches(field), expected)
            << "pattern '" << state.Pattern << "' field '" << field << "'";
    }
}

TEST(PrepareSearch, TurnsSlashesIntoStarsThenDropsSpaces) {
    const SearchState s = PrepareSearch({"a / b?", true, true, false, false});
    EXPECT_EQ(s.Pattern, "A*B?");
    EXPECT_TRUE(s.HasWildcard);
    EXPECT_TRUE(s.ExactMatch);
    EXPECT_TRUE(s.ExactWord);
    EXPECT_FALSE(s.CaseSensitive);
    EXPECT_FALSE(PrepareSearch(Plain("A#[1]")).HasWildcard);
}

class FindWordScan : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<WordRecord> words;
        for (const char* meaning : {"house", "god", "sun", "god, lord", "water"})
            words.push_back({"L", "", "", "", "", meaning, ""});
        testing::Fill(store, std::move(words));
    }
    Dictionary store;
};

TEST_F(FindWordScan, ForwardAndBackwardFindTheNearestRow) {
    const SearchState god = PrepareSearch(Plain("god"));
    EXPECT_EQ(FindWord(store, Meaning, god, 0, store.WordCount(), 1), 1);
    EXPECT_EQ(FindWord(store, Meaning, god, 2, store.WordCount(), 1), 3);
    EXPECT_EQ(FindWord(store, Meaning, god, 4, 0, -1), 3);
    EXPECT_EQ(FindWord(store, Meaning, god, 2, 0, -1), 1);
    EXPECT_EQ(FindWord(store, Meaning, god, 0, 0, -1), std::nullopt);
    EXPECT_EQ(FindWord(store, Meaning, PrepareSearch(Word("god")), 2, 4, 1), 3);
}

TEST_F(FindWordScan, NeverLooksBeyondTheDictionary) {
    const SearchState god = PrepareSearch(Exact("god"));
    EXPECT_EQ(FindWord(store, Meaning, god, 4, 200000, 1), std::nullopt);
    EXPECT_EQ(FindWord(store, Meaning, god, 200000, 0, -1), 1);
    EXPECT_EQ(FindWord(store, Meaning, god, -7, 4, 1), 1);
    EXPECT_EQ(FindWord(store, 9, god, 0, 4, 1), std::nullopt);
    testing::Fill(store, {});
    EXPECT_EQ(FindWord(store, Meaning, god, 0, store.WordCount(), 1), std::nullopt);
}

TEST_F(FindWordScan, BeforeAnySearchFieldZeroAndNoPatternMoveOneWord) {
    const SearchState none;
    EXPECT_EQ(FindWord(store, 0, none, 2, store.WordCount(), 1), 2);
    EXPECT_EQ(FindWord(store, 0, none, 1, 0, -1), 1);
}

TEST_F(FindWordScan, ReportsEachMissExceptInWildcardSearches) {
    std::vector<int> missed;
    const auto record = [&](int row) { missed.push_back(row); };
    EXPECT_EQ(FindWord(store, Meaning, PrepareSearch(Plain("water")), 0, 4, 1, record), 4);
    EXPECT_EQ(missed, (std::vector<int>{0, 1, 2, 3}));
    missed.clear();
    EXPECT_EQ(FindWord(store, Meaning, PrepareSearch(Plain("wat*")), 0, 4, 1, record), 4);
    EXPECT_TRUE(missed.empty());
}

} // namespace
} // namespace glyphora
