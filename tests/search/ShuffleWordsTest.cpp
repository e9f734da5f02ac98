// Shuffle: whole rows move, every order can come out, the random source is the caller's.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "search/ShuffleWords.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

void Number(DictionaryStore& store, int count) {
    for (int r = 0; r < count; ++r)
        store.Words[r] = {"L", "B", "", std::to_string(r), "t" + std::to_string(r), "", ""};
    store.WordCount = count - 1;
}

DictionaryStore Numbered(int count) {
    DictionaryStore store;
    Number(store, count);
    return store;
}

std::string Order(const DictionaryStore& store) {
    std::string order;
    for (int r = 0; r <= store.WordCount; ++r)
        order += store.Words[r][GardinerNotation];
    return order;
}

TEST(ShuffleWords, FollowsTheRandomNumbersFromTheLastRowDown) {
    DictionaryStore store = Numbered(4);
    // i = 3: j = int(0.5 x 4) = 2; i = 2: j = int(0.0 x 3) = 0; i = 1: j = int(0.99 x 2) = 1.
    testing::QueuedRandom random({0.5, 0.0, 0.99});
    ShuffleWords(store, random);
    EXPECT_EQ(Order(store), "3102");
    for (int r = 0; r < 4; ++r) // every field moved with its row
        EXPECT_EQ(store.Words[r][Transliteration], "t" + store.Words[r][GardinerNotation]);
    EXPECT_TRUE(store.DictionaryChanged);
}

TEST(ShuffleWords, EveryOrderOfThreeWordsComesOut) {
    std::set<std::string> orders;
    StandardRandom random;
    DictionaryStore store;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        Number(store, 3);
        random.Seed(seed);
        ShuffleWords(store, random);
        orders.insert(Order(store));
    }
    EXPECT_EQ(orders, (std::set<std::string>{"012", "021", "102", "120", "201", "210"}));
}

TEST(ShuffleWords, OneWordOrNoneStayAsTheyAre) {
    DictionaryStore one = Numbered(1);
    testing::QueuedRandom random({0.7});
    ShuffleWords(one, random);
    EXPECT_EQ(Order(one), "0");
    DictionaryStore none;
    none.WordCount = -1;
    ShuffleWords(none, random);
    EXPECT_EQ(none.WordCount, -1);
}

TEST(ShuffleWords, ASourceThatReturnsOneStaysInsideTheRows) {
    DictionaryStore store = Numbered(3);
    testing::QueuedRandom random({1.0});
    ShuffleWords(store, random);
    EXPECT_EQ(Order(store), "012");
    EXPECT_TRUE(store.Words[3][GardinerNotation].empty());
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
