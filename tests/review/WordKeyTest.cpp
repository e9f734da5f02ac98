// Word keys: what changes a word's identity for its review history and what does not.
#include <gtest/gtest.h>

#include "review/WordKey.h"
#include "tests/support/DictionaryFixture.h"

using namespace glyphora::review;

namespace {

struct KeyCase {
    const char* name;
    const char* gardinerA;
    const char* gardinerB;
    bool same;
};

// The Gardiner notation counts by its codes: Store, Sort Gardiner and grouping rewrite the
// separators and the order of the codes, never the word.
const KeyCase kCases[] = {
    {"separators", "A1-G17", "A1 - G17 ", true},
    {"reading order", "G17 - A1 ", "A1-G17", true},
    {"grouping", "N35:D21*X1", "N35 - D21 - X1", true},
    {"variant", "A1-G17", "A1a-G17", false},
    {"another code", "A1-G17", "A1-G18", false},
    {"a code repeated", "A1-A1", "A1", false},
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.gardinerA << " / " << c.gardinerB;
}

class GardinerKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GardinerKey, CountsByCodes) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(KeyOf(c.gardinerA, "nfr", "good") == KeyOf(c.gardinerB, "nfr", "good"), c.same);
    // The hash straight from the fields is the hash of the key, and tells the same apart.
    const auto a = StableKeyHash(c.gardinerA, " nfr", "good");
    EXPECT_EQ(a, StableKeyHash(KeyOf(c.gardinerA, "nfr", "good")));
    EXPECT_EQ(a == StableKeyHash(c.gardinerB, "nfr", "good "), c.same);
}

INSTANTIATE_TEST_SUITE_P(WordKey, GardinerKey, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ')
            ch = '_';
    return name;
});

TEST(WordKey, TextsCountExactlyButForBlanksAtTheEnds) {
    EXPECT_EQ(KeyOf("F35", " nfr\t", "good "), KeyOf("F35", "nfr", "good"));
    EXPECT_NE(KeyOf("F35", "nfr", "good"), KeyOf("F35", "nfr", "Good"));
    EXPECT_NE(KeyOf("F35", "nfr", "good"), KeyOf("F35", "nfr", "good, beautiful"));
    EXPECT_NE(KeyOf("F35", "nfr", "good"), KeyOf("F35", "nfrt", "good"));
    // Latin-1 bytes are kept as they are.
    EXPECT_NE(KeyOf("F35", "nfr", "b\xe9nir"), KeyOf("F35", "nfr", "benir"));
}

// The hash is kept in review databases: it must never change between builds or runs.
TEST(WordKey, TheStableHashIsTheSameEverywhere) {
    EXPECT_EQ(StableKeyHash(WordKey{"F35", "nfr", "good"}), 3736149855865931972ull);
    EXPECT_NE(StableKeyHash(WordKey{"F35", "nfr", "good"}),
              StableKeyHash(WordKey{"F35", "nfrgood", ""}))
        << "the fields are kept apart";
    EXPECT_NE(StableKeyHash(WordKey{"A1 G1", "", ""}), StableKeyHash(WordKey{"A1G1", "", ""}));
    EXPECT_NE(CardSeed(1234, CardDirection::WritingToMeaning),
              CardSeed(1234, CardDirection::MeaningToWriting));
}

TEST(WordKey, OnlyABlankRowHasNoKey) {
    EXPECT_TRUE(KeyOf("", " ", "").Empty());
    EXPECT_TRUE(KeyOf("-", "", "").Empty());
    EXPECT_FALSE(KeyOf("", "", "a meaning only").Empty());
    EXPECT_FALSE(KeyOf("A1", "", "").Empty());
}

TEST(WordKey, RowsOfAnEmptyDictionaryHaveNone) {
    glyphora::Dictionary dictionary;
    EXPECT_TRUE(KeysOfRows(dictionary).empty()) << "row 0 is a blank placeholder";
    glyphora::testing::Fill(dictionary, {{"", "", "", "A1", "", "", ""}});
    ASSERT_EQ(KeysOfRows(dictionary).size(), 1u);
    glyphora::testing::Fill(dictionary, {});
    EXPECT_TRUE(KeysOfRows(dictionary).empty());
}

TEST(WordKey, BlankRowsHashToNothing) {
    glyphora::Dictionary dictionary;
    glyphora::testing::Fill(dictionary, {{"L", "B", "", "", "", "a meaning only", ""},
                                         {"L", "B", "", " - ", "", "", ""},
                                         {"L", "B", "", "A1", "", "", ""}});
    const auto hashes = KeyHashesOfRows(dictionary);
    ASSERT_EQ(hashes.size(), 3u);
    EXPECT_EQ(hashes[0], StableKeyHash(KeyOf(dictionary.Word(0))));
    EXPECT_EQ(hashes[1], 0u);
    EXPECT_EQ(hashes[2], StableKeyHash(WordKey{"A1", "", ""}));
}

} // namespace
