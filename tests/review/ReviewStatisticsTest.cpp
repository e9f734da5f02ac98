// The progress figures, counted from a history whose every rating is known.
#include <gtest/gtest.h>

#include "review/ReviewStatistics.h"

using namespace glyphora::review;

namespace {

const Seconds kNoon = *ParseTime("2026-04-15T12:00");

class ReviewStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override { dictionary = *store->Dictionary("/d/Words.gld"); }

    // A word rated `rating` `daysAgo` days ago, last scheduled `interval` days after that.
    void Rated(const WordKey& key, int daysAgo, Rating rating, CardState before, int elapsed,
               int interval) {
        const Seconds at = AddLocalDays(kNoon, -daysAgo);
        CardSchedule s;
        s.state = interval == 0 ? CardState::Relearning : CardState::Review;
        s.memory = {interval + 0.5, 5};
        s.lastReview = at;
        s.scheduledDays = interval;
        s.due = interval == 0 ? at + 600 : AddLocalDays(at, interval);
        ASSERT_TRUE(
            store->Record(dictionary, key, s, at, {0, at, rating, before, elapsed, interval}));
    }

    ReviewStatistics Compute(const std::vector<WordKey>& keys) {
        const auto deck = ReadDeck(*store, "/d/Words.gld", kNoon);
        const auto stats = ComputeStatistics(*store, *deck, keys, kNoon);
        EXPECT_TRUE(stats);
        return *stats;
    }

    std::unique_ptr<ReviewStore> store = ReviewStore::OpenInMemory();
    std::int64_t dictionary = 0;
    const WordKey a{"A1", "a", "first"}, b{"A2", "b", "second"}, c{"A3", "c", "third"},
        gone{"Z9", "z", "deleted"};
};

TEST_F(ReviewStatisticsTest, ReviewsAreCountedByDayAndRetentionByWeek) {
    Rated(a, 20, Rating::Good, CardState::New, 0, 3);
    Rated(a, 17, Rating::Good, CardState::Review, 3, 10);
    Rated(a, 7, Rating::Again, CardState::Review, 10, 0);
    Rated(a, 7, Rating::Good, CardState::Relearning, 0, 2); // same day: not a test of memory
    Rated(a, 5, Rating::Hard, CardState::Review, 2, 25);
    Rated(b, 0, Rating::Easy, CardState::New, 0, 16);
    Rated(b, 0, Rating::Good, CardState::Review, 0, 17);
    Rated(c, 40, Rating::Good, CardState::New, 0, 3); // before the 30 days shown
    const ReviewStatistics stats = Compute({a, b, c, {"A4", "d", "never rated"}, a});

    ASSERT_EQ(stats.reviewsPerDay.size(), 30u);
    EXPECT_EQ(stats.reviewsPerDay.back().day, LocalDay(kNoon));
    EXPECT_EQ(stats.reviewsPerDay.back().count, 2);
    EXPECT_EQ(stats.reviewsPerDay[29 - 7].count, 2);
    EXPECT_EQ(stats.reviewsPerDay[29 - 20].count, 1);
    int total = 0;
    for (const DayCount& d : stats.reviewsPerDay)
        total += d.count;
    EXPECT_EQ(total, 7);

    // Ratings of words seen on an earlier day: 17 days ago (Good), 7 (Again), 5 (Hard).
    EXPECT_EQ(stats.seenReviews, 3);
    EXPECT_EQ(stats.recalledReviews, 2);
    ASSERT_EQ(stats.retentionByWeek.size(), 12u);
    EXPECT_EQ(stats.retentionByWeek.back().firstDay, LocalDay(kNoon) - 6);
    EXPECT_EQ(stats.retentionByWeek[11].reviews, 1); // 5 days ago
    EXPECT_EQ(stats.retentionByWeek[10].reviews, 1); // 7 days ago
    EXPECT_EQ(stats.retentionByWeek[10].recalled, 0);
    EXPECT_EQ(stats.retentionByWeek[9].recalled, 1); // 17 days ago
    EXPECT_NEAR(*Retention(stats.recalledReviews, stats.seenReviews), 2.0 / 3, 1e-12);
    EXPECT_FALSE(Retention(0, 0));
}

TEST_F(ReviewStatisticsTest, WordsAreNewLearningOrMatureAndDueByDay) {
    Rated(a, 30, Rating::Good, CardState::Review, 10, 25);  // mature, due 5 days ago
    Rated(b, 2, Rating::Good, CardState::Review, 5, 8);     // learning, due in 6 days
    Rated(c, 0, Rating::Again, CardState::Review, 9, 0);    // relearning, due today
    Rated(gone, 1, Rating::Good, CardState::Review, 3, 21); // no longer in the dictionary
    const ReviewStatistics stats =
        Compute({a, b, c, {"A4", "d", "new"}, {"A5", "e", "new too"}, {}, b});
    EXPECT_EQ(stats.newWords, 2);
    EXPECT_EQ(stats.learningWords, 2);
    EXPECT_EQ(stats.matureWords, 1);
    ASSERT_EQ(stats.duePerDay.size(), 30u);
    EXPECT_EQ(stats.duePerDay[0].count, 2) << "the overdue word and the relearning one";
    EXPECT_EQ(stats.duePerDay[6].count, 1);
    EXPECT_EQ(stats.duePerDay[0].day, LocalDay(kNoon));
}

} // namespace
