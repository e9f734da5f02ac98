// The progress figures, counted from a history whose every rating is known, per direction and
// with the answer times.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "review/ReviewStatistics.h"
#include "tests/core/TempFolder.h"

using namespace glyphora::review;

namespace {

const Seconds kNoon = *ParseTime("2026-04-15T12:00");

class ReviewStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        store = ReviewStore::Open(path, error);
        ASSERT_TRUE(store) << error;
        dictionary = *store->Dictionary("/d/Words.gld");
        sqlite3_open(path.c_str(), &raw);
    }
    void TearDown() override { sqlite3_close(raw); }

    // A card rated `rating` `daysAgo` days ago, last scheduled `interval` days after that, as
    // another program might have written it.
    void Rated(const WordKey& key, int daysAgo, Rating rating, CardState before, int elapsed,
               int interval, CardDirection direction = CardDirection::WritingToMeaning,
               int answerMilliseconds = -1) {
        const Seconds at = AddLocalDays(kNoon, -daysAgo);
        const Seconds due = interval == 0 ? at + 600 : AddLocalDays(at, interval);
        const int state =
            static_cast<int>(interval == 0 ? CardState::Relearning : CardState::Review);
        const std::string card =
            "INSERT INTO cards (dictionary, direction, key_hash, gardiner, transliteration, "
            "meaning, state, stability, difficulty, due, last_review, scheduled_days, reps, "
            "lapses, "
            "introduced, buried_day, suspended) VALUES (" +
            std::to_string(dictionary) + ", " + std::to_string(static_cast<int>(direction)) + ", " +
            std::to_string(static_cast<std::int64_t>(StableKeyHash(key))) + ", '" + key.gardiner +
            "', '" + key.transliteration + "', '" + key.meaning + "', " + std::to_string(state) +
            ", " + std::to_string(interval + 0.5) + ", 5, " + std::to_string(due) + ", " +
            std::to_string(at) + ", " + std::to_string(interval) + ", 1, 0, " + std::to_string(at) +
            ", 0, 0) ON CONFLICT DO UPDATE SET state = excluded.state, "
            "due = excluded.due, scheduled_days = excluded.scheduled_days";
        const std::string review =
            "INSERT INTO reviews (card, dictionary, at, rating, state_before, elapsed_days, "
            "scheduled_days, answer_ms) SELECT id, dictionary, " +
            std::to_string(at) + ", " + std::to_string(static_cast<int>(rating)) + ", " +
            std::to_string(static_cast<int>(before)) + ", " + std::to_string(elapsed) + ", " +
            std::to_string(interval) + ", " +
            (answerMilliseconds < 0 ? std::string("NULL") : std::to_string(answerMilliseconds)) +
            " FROM cards WHERE meaning = '" + key.meaning +
            "' AND direction = " + std::to_string(static_cast<int>(direction));
        ASSERT_EQ(sqlite3_exec(raw, card.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(raw);
        ASSERT_EQ(sqlite3_exec(raw, review.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(raw);
    }

    ReviewStatistics Compute(const std::vector<WordKey>& keys,
                             std::optional<CardDirection> direction = {}) {
        std::vector<std::uint64_t> hashes;
        for (const WordKey& key : keys)
            hashes.push_back(key.Empty() ? 0 : StableKeyHash(key));
        const auto deck = ReadDeck(*store, dictionary, kNoon);
        const auto stats = ComputeStatistics(*store, *deck, hashes, kNoon, direction);
        EXPECT_TRUE(stats);
        return *stats;
    }

    glyphora::testing::TempFolder folder;
    std::string path = folder.Path("reviews.sqlite3");
    std::unique_ptr<ReviewStore> store;
    sqlite3* raw = nullptr;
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

    const ReviewDays days;
    ASSERT_EQ(stats.reviewsPerDay.size(), 30u);
    EXPECT_EQ(stats.reviewsPerDay.back().day, days.DayOf(kNoon));
    EXPECT_EQ(stats.reviewsPerDay.back().count, 2);
    EXPECT_EQ(stats.reviewsPerDay[29 - 7].count, 2);
    EXPECT_EQ(stats.reviewsPerDay[29 - 20].count, 1);
    int total = 0;
    for (const DayCount& d : stats.reviewsPerDay)
        total += d.count;
    EXPECT_EQ(total, 7);

    // Ratings of cards seen on an earlier day: 17 days ago (Good), 7 (Again), 5 (Hard).
    EXPECT_EQ(stats.seenReviews, 3);
    EXPECT_EQ(stats.recalledReviews, 2);
    ASSERT_EQ(stats.retentionByWeek.size(), 12u);
    EXPECT_EQ(stats.retentionByWeek.back().firstDay, days.DayOf(kNoon) - 6);
    EXPECT_EQ(stats.retentionByWeek[11].reviews, 1); // 5 days ago
    EXPECT_EQ(stats.retentionByWeek[10].reviews, 1); // 7 days ago
    EXPECT_EQ(stats.retentionByWeek[10].recalled, 0);
    EXPECT_EQ(stats.retentionByWeek[9].recalled, 1); // 17 days ago
    EXPECT_NEAR(*Retention(stats.recalledReviews, stats.seenReviews), 2.0 / 3, 1e-12);
    EXPECT_FALSE(Retention(0, 0));
}

TEST_F(ReviewStatisticsTest, CardsAreNewLearningOrMatureAndDueByDay) {
    Rated(a, 30, Rating::Good, CardState::Review, 10, 25);  // mature, due 5 days ago
    Rated(b, 2, Rating::Good, CardState::Review, 5, 8);     // learning, due in 6 days
    Rated(c, 0, Rating::Again, CardState::Review, 9, 0);    // relearning, due today
    Rated(gone, 1, Rating::Good, CardState::Review, 3, 21); // no longer in the dictionary
    const std::vector<WordKey> words{a, b, c, {"A4", "d", "new"}, {"A5", "e", "new too"}, {}, b};
    const ReviewStatistics stats = Compute(words, CardDirection::WritingToMeaning);
    EXPECT_EQ(stats.newCards, 2);
    EXPECT_EQ(stats.learningCards, 2);
    EXPECT_EQ(stats.matureCards, 1);
    ASSERT_EQ(stats.duePerDay.size(), 30u);
    EXPECT_EQ(stats.duePerDay[0].count, 2) << "the overdue card and the relearning one";
    EXPECT_EQ(stats.duePerDay[6].count, 1);
    // Both directions: every word has two cards, the other direction's all new.
    EXPECT_EQ(Compute(words).newCards, 2 + 5);
    // A suspended card counts, but is never due.
    sqlite3_exec(raw, "UPDATE cards SET suspended = 1 WHERE meaning = 'first'", nullptr, nullptr,
                 nullptr);
    EXPECT_EQ(Compute(words).duePerDay[0].count, 1);
    EXPECT_EQ(Compute(words).matureCards, 1);
}

TEST_F(ReviewStatisticsTest, EachDirectionHasItsOwnFiguresAndAnswerTimes) {
    Rated(a, 0, Rating::Good, CardState::New, 0, 3, CardDirection::WritingToMeaning, 4000);
    Rated(a, 0, Rating::Again, CardState::New, 0, 0, CardDirection::MeaningToWriting, 12000);
    Rated(b, 0, Rating::Good, CardState::New, 0, 3, CardDirection::MeaningToWriting, 8000);
    Rated(b, 1, Rating::Good, CardState::New, 0, 3, CardDirection::WritingToMeaning);
    const auto writing = Compute({a, b}, CardDirection::WritingToMeaning);
    const auto meaning = Compute({a, b}, CardDirection::MeaningToWriting);
    const auto both = Compute({a, b});
    EXPECT_EQ(writing.reviewsPerDay.back().count, 1);
    EXPECT_EQ(meaning.reviewsPerDay.back().count, 2);
    EXPECT_EQ(both.reviewsPerDay.back().count, 3);
    EXPECT_EQ(meaning.learningCards, 2);
    EXPECT_EQ(both.timePerDay.back().answers, 3);
    EXPECT_EQ(both.timePerDay.back().milliseconds, 24000);
    EXPECT_EQ(both.timePerDay[28].answers, 0) << "a rating without a time is not counted";
    EXPECT_DOUBLE_EQ(*MeanAnswerSeconds(meaning.timePerDay), 10.0);
    EXPECT_FALSE(MeanAnswerSeconds({DayTime{1, 0, 0}})) << "none measured";
}

} // namespace
