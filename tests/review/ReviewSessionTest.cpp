// Reviews: the order of the words, Again coming back, today's allowance of new words, and a
// learner reviewing day after day against the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "review/ReviewDeck.h"

using namespace glyphora::review;

namespace {

std::vector<WordKey> Words(int count) {
    std::vector<WordKey> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back(
            {"A" + std::to_string(i + 1), "t" + std::to_string(i), "m" + std::to_string(i)});
    return keys;
}

StoredCard CardDue(const WordKey& key, Seconds due, std::int64_t id) {
    StoredCard card;
    card.id = id;
    card.key = key;
    card.schedule.state = CardState::Review;
    card.schedule.memory = {5, 5};
    card.schedule.due = due;
    card.schedule.lastReview = due - 5 * kSecondsPerDay;
    card.schedule.scheduledDays = 5;
    return card;
}

// The rows a review shows, rating each as `rate` says.
std::vector<int> Shown(ReviewSession& session, Seconds& now,
                       const std::function<Rating(int row, int showing)>& rate) {
    std::vector<int> rows;
    std::map<int, int> showings;
    while (session.Advance(now)) {
        const int row = *session.CurrentRow();
        rows.push_back(row);
        session.Rate(rate(row, showings[row]++), now);
        now += 20;
        if (rows.size() > 1000)
            break;
    }
    return rows;
}

Rating AlwaysGood(int, int) {
    return Rating::Good;
}

const Seconds kNoon = *ParseTime("2026-04-15T12:00");

TEST(ReviewSession, DueWordsComeFirstByDueTimeThenNewWordsInDictionaryOrder) {
    const auto keys = Words(8);
    std::vector<StoredCard> cards{CardDue(keys[5], kNoon - 3 * kSecondsPerDay, 1),
                                  CardDue(keys[2], kNoon - 3600, 2),
                                  CardDue(keys[7], kNoon + 3 * kSecondsPerDay, 3), // not due
                                  CardDue(keys[0], kNoon - 7200, 4)};
    SessionOptions options;
    options.newWords = 2;
    ReviewSession session(keys, cards, SessionKind::Due, options, kNoon);
    EXPECT_EQ(session.Remaining(), 5);
    Seconds now = kNoon;
    EXPECT_EQ(Shown(session, now, AlwaysGood), (std::vector<int>{5, 0, 2, 1, 3}));
    EXPECT_EQ(session.Remaining(), 0);
    EXPECT_EQ(session.Rated(), 5);
}

TEST(ReviewSession, AWordRatedAgainComesBackAfterTheOthers) {
    const auto keys = Words(4);
    SessionOptions options;
    options.newWords = 4;
    ReviewSession session(keys, {}, SessionKind::Due, options, kNoon);
    Seconds now = kNoon;
    const auto rows = Shown(session, now, [](int row, int showing) {
        return row == 1 && showing < 2 ? Rating::Again : Rating::Good;
    });
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 1, 1}));
}

TEST(ReviewSession, RemainingCountsTheWordsStillToShow) {
    const auto keys = Words(3);
    SessionOptions options;
    options.newWords = 3;
    ReviewSession session(keys, {}, SessionKind::Due, options, kNoon);
    ASSERT_TRUE(session.Advance(kNoon));
    EXPECT_EQ(session.Remaining(), 3) << "the word shown counts";
    session.Rate(Rating::Again, kNoon);
    EXPECT_EQ(session.Remaining(), 3) << "a missed word is still to come";
    ASSERT_TRUE(session.Advance(kNoon));
    session.Rate(Rating::Easy, kNoon);
    EXPECT_EQ(session.Remaining(), 2);
}

TEST(ReviewSession, WordsKeepTheirCardsWhereverTheirRowsGo) {
    auto keys = Words(5);
    std::vector<StoredCard> cards{CardDue(keys[3], kNoon - 60, 1), CardDue(keys[4], kNoon - 30, 2)};
    // Sorted or shuffled, with a word deleted, a word inserted, a blank row and a duplicate.
    std::vector<WordKey> shuffled{keys[4], {},      keys[1], {"N35", "n", "new word"},
                                  keys[3], keys[4], keys[0]};
    SessionOptions options;
    options.newWords = 10;
    ReviewSession session(shuffled, cards, SessionKind::Due, options, kNoon);
    Seconds now = kNoon;
    EXPECT_EQ(Shown(session, now, AlwaysGood), (std::vector<int>{4, 0, 2, 3, 6}));
}

TEST(ReviewSession, CardsOfDeletedWordsTakeNoPart) {
    const auto keys = Words(2);
    std::vector<StoredCard> cards{CardDue({"Z9", "gone", "deleted"}, kNoon - 60, 1)};
    SessionOptions options;
    options.newWords = 0;
    ReviewSession session(keys, cards, SessionKind::Due, options, kNoon);
    EXPECT_EQ(session.Remaining(), 0);
    EXPECT_FALSE(session.Advance(kNoon));
}

TEST(ReviewSession, MissedAndAheadReviewsTakeTheirOwnWords) {
    const auto keys = Words(4);
    std::vector<StoredCard> cards{CardDue(keys[0], kNoon + 2 * kSecondsPerDay, 1),
                                  CardDue(keys[1], kNoon + 9 * kSecondsPerDay, 2),
                                  CardDue(keys[2], kNoon + 1 * kSecondsPerDay, 3)};
    SessionOptions options;
    options.newWords = 10;
    options.missedCards = {2, 3};
    {
        ReviewSession missed(keys, cards, SessionKind::Missed, options, kNoon);
        Seconds now = kNoon;
        EXPECT_EQ(Shown(missed, now,
                        [](int row, int showing) {
                            return row == 1 && showing == 0 ? Rating::Again : Rating::Good;
                        }),
                  (std::vector<int>{1, 2, 1}))
            << "in the order missed, no new words, Again again at the end";
    }
    {
        ReviewSession ahead(keys, cards, SessionKind::Ahead, options, kNoon);
        Seconds now = kNoon;
        EXPECT_EQ(Shown(ahead, now, AlwaysGood), (std::vector<int>{2, 0}))
            << "the next seven days, soonest first";
    }
    {
        // A weak word studied ahead is due again within the seven days, but not today.
        StoredCard weak = CardDue(keys[3], kNoon + kSecondsPerDay, 4);
        weak.schedule.memory = {1, 8};
        weak.schedule.lastReview = kNoon - kSecondsPerDay;
        ReviewSession ahead(keys, {weak}, SessionKind::Ahead, options, kNoon);
        ASSERT_TRUE(ahead.Advance(kNoon));
        const RatedWord rated = ahead.Rate(Rating::Good, kNoon);
        EXPECT_LT(rated.after.due, AddLocalDays(kNoon, 7));
        EXPECT_FALSE(ahead.Advance(kNoon + 60));
    }
}

// A learner who reviews every day what the program offers, always remembering.
class DayAfterDay : public ::testing::Test {
protected:
    std::vector<int> ReviewDay(int day, const std::function<Rating(int, int)>& rate = AlwaysGood) {
        Seconds now = AddLocalDays(kNoon, day);
        const auto deck = ReadDeck(*store, "/d/Words.gld", now);
        EXPECT_TRUE(deck);
        ReviewSession session = StartSession(*deck, keys, SessionKind::Due, now);
        std::vector<int> rows;
        std::map<int, int> showings;
        while (session.Advance(now)) {
            const int row = *session.CurrentRow();
            rows.push_back(row);
            const RatedWord rated = session.Rate(rate(row, showings[row]++), now);
            const auto id = store->Record(deck->dictionary, rated.key, rated.after,
                                          rated.introduced, rated.review);
            EXPECT_TRUE(id);
            session.SetCardId(rated.entry, *id);
            now += 30;
        }
        return rows;
    }

    std::unique_ptr<ReviewStore> store = ReviewStore::OpenInMemory();
    std::vector<WordKey> keys = Words(25);
};

TEST_F(DayAfterDay, NewWordsArriveTenADayAndComeBackWhenDue) {
    const auto day0 = ReviewDay(0);
    EXPECT_EQ(day0.size(), 10u);
    EXPECT_EQ(day0.front(), 0);
    EXPECT_TRUE(ReviewDay(0).empty()) << "today's allowance is used up";
    const auto day1 = ReviewDay(1);
    EXPECT_EQ(day1, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    const auto day2 = ReviewDay(2);
    EXPECT_EQ(day2.size(), 5u) << "the last five new words; nothing is due yet";
    // First Good gives three days: day 0's words come back on day 3.
    auto day3 = ReviewDay(3);
    std::sort(day3.begin(), day3.end());
    EXPECT_EQ(day3, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // Every word is reviewed on its due day, and its interval grows each time.
    std::map<int, int> lastDay{};
    std::map<int, int> lastGap{};
    for (int row = 0; row < 10; ++row)
        lastDay[row] = 3;
    for (int day = 4; day < 120; ++day)
        for (int row : ReviewDay(day)) {
            if (row >= 10)
                continue;
            const int gap = day - lastDay[row];
            EXPECT_GT(gap, lastGap[row]) << "row " << row << " on day " << day;
            lastGap[row] = gap;
            lastDay[row] = day;
        }
    EXPECT_GT(lastGap[0], 30);
}

TEST_F(DayAfterDay, AMissedWordIsRelearnedTheSameDayAndComesBackSooner) {
    ReviewDay(0);
    const auto day3 = ReviewDay(3, [](int row, int showing) {
        return row == 4 && showing == 0 ? Rating::Again : Rating::Good;
    });
    EXPECT_EQ(std::count(day3.begin(), day3.end(), 4), 2);
    EXPECT_EQ(day3.back(), 4);
    const auto deck = ReadDeck(*store, "/d/Words.gld", AddLocalDays(kNoon, 3) + 3600);
    ASSERT_EQ(deck->missedToday.size(), 1u);
    int relearned = 0, kept = 0;
    for (const StoredCard& card : deck->cards) {
        if (card.key == keys[4]) {
            relearned = card.schedule.scheduledDays;
            EXPECT_EQ(card.schedule.lapses, 1);
        } else if (card.key == keys[5]) {
            kept = card.schedule.scheduledDays;
        }
    }
    EXPECT_LT(relearned, kept);
}

} // namespace
