// Shuffle: whole rows move, every order can come out, the random source is the caller's.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "search/ShuffleWords.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

void Number(Dictionary& dictionary, int count) {
    std::vector<WordRecord> words;
    for (int r = 0; r < count; ++r)
        words.push_back({"L", "B", "", std::to_string(r), "t" + std::to_string(r), "", ""});
    testing::Fill(dictionary, std::move(words));
}

std::string Order(const Dictionary& dictionary) {
    std::string order;
    for (const std::string& notation : testing::FieldOf(dictionary, GardinerNotation))
        order += notation;
    return order;
}

TEST(ShuffleWords, FollowsTheRandomNumbersFromTheLastRowDown) {
    Dictionary dictionary;
    Number(dictionary, 4);
    std::vector<WordId> ids;
    for (int r = 0; r < 4; ++r)
        ids.push_back(dictionary.IdOf(r));
    // i = 3: j = int(0.5 x 4) = 2; i = 2: j = int(0.0 x 3) = 0; i = 1: j = int(0.99 x 2) = 1.
    testing::QueuedRandom random({0.5, 0.0, 0.99});
    ShuffleWords(dictionary, random);
    EXPECT_EQ(Order(dictionary), "3102");
    for (int r = 0; r < 4; ++r) { // every field and the word's identity moved with its row
        const std::string& was = dictionary.Word(r)[GardinerNotation];
        EXPECT_EQ(dictionary.Word(r)[Transliteration], "t" + was);
        EXPECT_EQ(dictionary.IdOf(r), ids[static_cast<std::size_t>(std::stoi(was))]);
    }
    EXPECT_TRUE(dictionary.DictionaryChanged());
}

TEST(ShuffleWords, EveryOrderOfThreeWordsComesOut) {
    std::set<std::string> orders;
    StandardRandom random;
    Dictionary dictionary;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        Number(dictionary, 3);
        random.Seed(seed);
        ShuffleWords(dictionary, random);
        orders.insert(Order(dictionary));
    }
    EXPECT_EQ(orders, (std::set<std::string>{"012", "021", "102", "120", "201", "210"}));
}

TEST(ShuffleWords, OneWordOrNoneStayAsTheyAre) {
    Dictionary one;
    Number(one, 1);
    testing::QueuedRandom random({0.7});
    ShuffleWords(one, random);
    EXPECT_EQ(Order(one), "0");
    Dictionary none;
    Number(none, 0);
    ShuffleWords(none, random);
    EXPECT_EQ(none.WordCount(), -1);
}

TEST(ShuffleWords, ASourceThatReturnsOneStaysInsideTheRows) {
    Dictionary dictionary;
    Number(dictionary, 3);
    testing::QueuedRandom random({1.0});
    ShuffleWords(dictionary, random);
    EXPECT_EQ(Order(dictionary), "012");
    EXPECT_EQ(dictionary.WordCount(), 2);
}

TEST(ClockSeed, ChangesWithTheTimeOfDay) {
    testing::FixedClock clock;
    clock.seconds = 1.25;
    const auto first = ClockSeed(clock);
    clock.seconds = 1.250001;
    EXPECT_NE(ClockSeed(clock), first);
}

} // namespace
} // namespace glyphora
