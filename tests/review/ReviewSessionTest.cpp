// Reviews: the order of the cards, Again coming back whatever the clock does, today's
// allowances, both directions, words left out, ratings taken back, and a learner reviewing day
// after day against the store.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "review/ReviewDeck.h"
#include "tests/review/TimeZone.h"

using namespace glyphora::review;
using glyphora::testing::TimeZone;

namespace {

std::vector<WordKey> Words(int count) {
    std::vector<WordKey> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back(
            {"A" + std::to_string(i + 1), "t" + std::to_string(i), "m" + std::to_string(i)});
    return keys;
}

std::vector<std::uint64_t> Hashes(const std::vector<WordKey>& keys) {
    std::vector<std::uint64_t> hashes;
    for (const WordKey& key : keys)
        hashes.push_back(key.Empty() ? 0 : StableKeyHash(key));
    return hashes;
}

CardSummary CardDue(const WordKey& key, Seconds due, std::int64_t id,
                    CardDirection direction = CardDirection::WritingToMeaning) {
    CardSummary card;
    card.id = id;
    card.keyHash = StableKeyHash(key);
    card.direction = direction;
    card.schedule.state = CardState::Review;
    card.schedule.memory = {5, 5};
    card.schedule.due = due;
    card.schedule.lastReview = due - 5 * kSecondsPerDay;
    card.schedule.scheduledDays = 5;
    card.introduced = due - 30 * kSecondsPerDay;
    return card;
}

SessionOptions Options(int newWords = 10) {
    SessionOptions options;
    options.newWords = newWords;
    options.scheduler.loadBalance = false;
    return options;
}

// A review of `keys` rated without a store, as the window does when the store cannot be used.
struct Review {
    std::vector<WordKey> keys;
    ReviewSession session;

    Review(std::vector<WordKey> words, const std::vector<CardSummary>& cards, SessionKind kind,
           SessionOptions options, Seconds now)
        : keys(std::move(words)), session(Hashes(keys), cards, kind, options, now),
          scheduler(options.scheduler) {}

    SavedRating Rate(Rating rating, Seconds now) {
        const WordKey& word = keys[static_cast<std::size_t>(*session.CurrentRow())];
        SavedRating saved = RateCard(session.CurrentCard(word), {word, session.CurrentDirection()},
                                     rating, now, scheduler);
        if (saved.after.id == 0)
            saved.after.id = nextId--;
        session.Rated(saved);
        return saved;
    }
    // The rows shown, rating each as `rate` says, `step` seconds apart.
    std::vector<int> Shown(Seconds& now, const std::function<Rating(int row, int showing)>& rate,
                           Seconds step = 20) {
        std::vector<int> rows;
        std::map<int, int> showings;
        while (session.Advance(now) && rows.size() < 1000) {
            const int row = *session.CurrentRow();
            rows.push_back(row);
            Rate(rate(row, showings[row]++), now);
            now += step;
        }
        return rows;
    }

    SchedulerOptions scheduler;
    std::int64_t nextId = -1;
};

Rating AlwaysGood(int, int) {
    return Rating::Good;
}

const Seconds kNoon = *ParseTime("2026-04-15T12:00");

TEST(ReviewSession, DueCardsComeFirstByDueTimeThenNewWordsInDictionaryOrder) {
    const auto keys = Words(8);
    const std::vector<CardSummary> cards{
        CardDue(keys[5], kNoon - 3 * kSecondsPerDay, 1), CardDue(keys[2], kNoon - 3600, 2),
        CardDue(keys[7], kNoon + 3 * kSecondsPerDay, 3), CardDue(keys[0], kNoon - 7200, 4)};
    Review review(keys, cards, SessionKind::Due, Options(2), kNoon);
    EXPECT_EQ(review.session.Remaining(), 5);
    Seconds now = kNoon;
    EXPECT_EQ(review.Shown(now, AlwaysGood), (std::vector<int>{5, 0, 2, 1, 3}));
    EXPECT_EQ(review.session.Remaining(), 0);
    EXPECT_EQ(review.session.Rated(), 5);
}

TEST(ReviewSession, ACardRatedAgainComesBackAfterTheOthers) {
    Review review(Words(4), {}, SessionKind::Due, Options(4), kNoon);
    Seconds now = kNoon;
    const auto rows = review.Shown(now, [](int row, int showing) {
        return row == 1 && showing < 2 ? Rating::Again : Rating::Good;
    });
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 1, 1}));
    EXPECT_EQ(review.session.Rated(), 6);
    EXPECT_EQ(review.session.WordsRated(), 4);
}

// Again at 23:59, and the review goes on past midnight, past the rollover hour, and through a
// clock set back a day: the missed word is asked again before the review is done.
TEST(ReviewSession, AMissedWordStaysInTheReviewWhateverTheClockDoes) {
    const TimeZone zone("Europe/Berlin");
    for (const int rollover : {0, 4}) {
        SessionOptions options = Options(3);
        options.scheduler.days = ReviewDays(rollover);
        const Seconds late = *ParseTime("2026-04-15T23:59");
        Review review(Words(3), {}, SessionKind::Due, options, late);
        ASSERT_TRUE(review.session.Advance(late));
        review.Rate(Rating::Again, late);
        const Seconds clock[] = {*ParseTime("2026-04-16T00:00"), *ParseTime("2026-04-15T03:00"),
                                 *ParseTime("2026-04-16T04:30"), *ParseTime("2026-04-17T09:00")};
        std::vector<int> rows;
        for (const Seconds now : clock) {
            if (!review.session.Advance(now))
                break;
            rows.push_back(*review.session.CurrentRow());
            review.Rate(Rating::Good, now);
        }
        EXPECT_EQ(rows, (std::vector<int>{1, 2, 0})) << "rollover at " << rollover;
        EXPECT_FALSE(review.session.Advance(clock[3]));
    }
}

TEST(ReviewSession, RemainingCountsTheCardsStillToShow) {
    Review review(Words(3), {}, SessionKind::Due, Options(3), kNoon);
    ASSERT_TRUE(review.session.Advance(kNoon));
    EXPECT_EQ(review.session.Remaining(), 3) << "the card shown counts";
    review.Rate(Rating::Again, kNoon);
    EXPECT_EQ(review.session.Remaining(), 3) << "a missed card is still to come";
    ASSERT_TRUE(review.session.Advance(kNoon));
    review.Rate(Rating::Easy, kNoon);
    EXPECT_EQ(review.session.Remaining(), 2);
}

TEST(ReviewSession, WordsKeepTheirCardsWhereverTheirRowsGo) {
    auto keys = Words(5);
    const std::vector<CardSummary> cards{CardDue(keys[3], kNoon - 60, 1),
                                         CardDue(keys[4], kNoon - 30, 2)};
    // Sorted or shuffled, with a word deleted, a word inserted, a blank row and a duplicate.
    const std::vector<WordKey> shuffled{keys[4], {},      keys[1], {"N35", "n", "new word"},
                                        keys[3], keys[4], keys[0]};
    Review review(shuffled, cards, SessionKind::Due, Options(), kNoon);
    Seconds now = kNoon;
    EXPECT_EQ(review.Shown(now, AlwaysGood), (std::vector<int>{4, 0, 2, 3, 6}));
}

TEST(ReviewSession, CardsOfDeletedWordsTakeNoPart) {
    const std::vector<CardSummary> cards{CardDue({"Z9", "gone", "deleted"}, kNoon - 60, 1)};
    Review review(Words(2), cards, SessionKind::Due, Options(0), kNoon);
    EXPECT_EQ(review.session.Remaining(), 0);
    EXPECT_FALSE(review.session.Advance(kNoon));
}

TEST(ReviewSession, MissedAndAheadReviewsTakeTheirOwnCards) {
    const auto keys = Words(4);
    const std::vector<CardSummary> cards{CardDue(keys[0], kNoon + 2 * kSecondsPerDay, 1),
                                         CardDue(keys[1], kNoon + 9 * kSecondsPerDay, 2),
                                         CardDue(keys[2], kNoon + 1 * kSecondsPerDay, 3)};
    SessionOptions options = Options();
    options.missedCards = {2, 3};
    {
        Review missed(keys, cards, SessionKind::Missed, options, kNoon);
        Seconds now = kNoon;
        EXPECT_EQ(missed.Shown(now,
                               [](int row, int showing) {
                                   return row == 1 && showing == 0 ? Rating::Again : Rating::Good;
                               }),
                  (std::vector<int>{1, 2, 1}))
            << "in the order missed, no new words, Again again at the end";
    }
    {
        Review ahead(keys, cards, SessionKind::Ahead, options, kNoon);
        Seconds now = kNoon;
        EXPECT_EQ(ahead.Shown(now, AlwaysGood), (std::vector<int>{2, 0}))
            << "the next seven days, soonest first";
    }
}

// Three levels back: each card comes back as it was, the allowance of new words too.
TEST(ReviewSession, RatingsAreTakenBackOneByOne) {
    const auto keys = Words(4);
    const std::vector<CardSummary> cards{CardDue(keys[3], kNoon - 60, 9)};
    Review review(keys, cards, SessionKind::Due, Options(2), kNoon);
    Seconds now = kNoon;
    ASSERT_TRUE(review.session.Advance(now));
    const CardSchedule dueBefore = review.session.CurrentSchedule();
    review.Rate(Rating::Good, now); // the due card, row 3
    ASSERT_TRUE(review.session.Advance(now));
    review.Rate(Rating::Again, now); // new, row 0
    ASSERT_TRUE(review.session.Advance(now));
    review.Rate(Rating::Good, now); // new, row 1
    ASSERT_TRUE(review.session.Advance(now));
    EXPECT_EQ(*review.session.CurrentRow(), 0) << "the missed word, as no new word is left";
    EXPECT_EQ(review.session.Remaining(), 1);

    review.session.Undo();
    EXPECT_EQ(*review.session.CurrentRow(), 1);
    EXPECT_EQ(review.session.CurrentSchedule().state, CardState::New);
    EXPECT_EQ(review.session.Remaining(), 2) << "row 1 and the missed row 0";
    review.session.Undo();
    EXPECT_EQ(*review.session.CurrentRow(), 0);
    EXPECT_EQ(review.session.Remaining(), 2) << "row 0, not yet missed, and row 1";
    review.session.Undo();
    EXPECT_EQ(*review.session.CurrentRow(), 3);
    EXPECT_EQ(review.session.CurrentSchedule(), dueBefore);
    EXPECT_FALSE(review.session.CanUndo());
    EXPECT_EQ(review.session.Rated(), 0);

    // From there the review goes on as if nothing had been rated.
    review.Rate(Rating::Good, now);
    EXPECT_EQ(review.Shown(now, AlwaysGood), (std::vector<int>{0, 1}));
}

TEST(ReviewSession, AfterTakingBackTheReviewGoesOnAsBefore) {
    const auto keys = Words(3);
    Review once(keys, {}, SessionKind::Due, Options(3), kNoon);
    Review twice(keys, {}, SessionKind::Due, Options(3), kNoon);
    Seconds now = kNoon;
    ASSERT_TRUE(twice.session.Advance(now));
    twice.Rate(Rating::Easy, now);
    ASSERT_TRUE(twice.session.Advance(now));
    twice.Rate(Rating::Hard, now);
    twice.session.Undo();
    twice.session.Undo();
    twice.Rate(Rating::Again, now);
    ASSERT_TRUE(once.session.Advance(now));
    once.Rate(Rating::Again, now);
    Seconds a = now, b = now;
    EXPECT_EQ(once.Shown(a, AlwaysGood), twice.Shown(b, AlwaysGood));
}

// Both directions: the writing-to-meaning cards of the new words first, then their
// meaning-to-writing cards; each direction a card of its own.
TEST(ReviewSession, BothDirectionsAreSeparateCards) {
    const auto keys = Words(3);
    SessionOptions options = Options(2);
    options.directions = {CardDirection::WritingToMeaning, CardDirection::MeaningToWriting};
    const std::vector<CardSummary> cards{
        CardDue(keys[2], kNoon - 60, 1, CardDirection::MeaningToWriting)};
    Review review(keys, cards, SessionKind::Due, options, kNoon);
    EXPECT_EQ(review.session.Remaining(), 5);
    std::vector<std::pair<int, CardDirection>> shown;
    Seconds now = kNoon;
    while (review.session.Advance(now)) {
        shown.emplace_back(*review.session.CurrentRow(), review.session.CurrentDirection());
        review.Rate(Rating::Good, now);
    }
    const auto W = CardDirection::WritingToMeaning, M = CardDirection::MeaningToWriting;
    EXPECT_EQ(shown,
              (std::vector<std::pair<int, CardDirection>>{{2, M}, {0, W}, {1, W}, {0, M}, {1, M}}))
        << "row 2's card due first; its other direction is a new word's tomorrow";

    // Asking one direction leaves the other's cards out.
    SessionOptions meaningOnly = Options(0);
    meaningOnly.directions = {CardDirection::MeaningToWriting};
    const std::vector<CardSummary> writing{CardDue(keys[0], kNoon - 60, 1)};
    EXPECT_EQ(Review(keys, writing, SessionKind::Due, meaningOnly, kNoon).session.Remaining(), 0);
}

TEST(ReviewSession, BuriedAndSuspendedWordsAreLeftOut) {
    const auto keys = Words(5);
    const ReviewDays days;
    std::vector<CardSummary> cards{CardDue(keys[0], kNoon - 60, 1), CardDue(keys[1], kNoon - 60, 2),
                                   CardDue(keys[2], kNoon - 60, 3)};
    cards[0].suspended = true;
    cards[1].buriedDay = days.DayOf(kNoon);
    cards[2].buriedDay = days.DayOf(kNoon) - 1; // yesterday's: back today
    CardSummary newButSuspended;
    newButSuspended.id = 4;
    newButSuspended.keyHash = StableKeyHash(keys[3]);
    newButSuspended.suspended = true;
    cards.push_back(newButSuspended);
    Review review(keys, cards, SessionKind::Due, Options(), kNoon);
    Seconds now = kNoon;
    EXPECT_EQ(review.Shown(now, AlwaysGood), (std::vector<int>{2, 4}));
}

TEST(ReviewSession, AWordLeftOutGoesWithBothDirections) {
    const auto keys = Words(3);
    SessionOptions options = Options(3);
    options.directions = {CardDirection::WritingToMeaning, CardDirection::MeaningToWriting};
    Review review(keys, {}, SessionKind::Due, options, kNoon);
    ASSERT_TRUE(review.session.Advance(kNoon));
    EXPECT_EQ(review.session.Remaining(), 6);
    review.session.LeaveOutCurrentWord();
    EXPECT_EQ(review.session.Remaining(), 4);
    Seconds now = kNoon;
    const auto rows = review.Shown(now, AlwaysGood);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), 0), 0);
    EXPECT_EQ(rows.size(), 4u);
}

TEST(ReviewSession, TheDailyLimitHoldsForCardsInReview) {
    const auto keys = Words(6);
    std::vector<CardSummary> cards;
    for (int i = 0; i < 5; ++i)
        cards.push_back(CardDue(keys[static_cast<std::size_t>(i)], kNoon - 600 * (5 - i), i + 1));
    cards[4].schedule.state = CardState::Relearning; // a missed card comes on beyond the limit
    SessionOptions options = Options(0);
    options.reviews = 2;
    Review review(keys, cards, SessionKind::Due, options, kNoon);
    Seconds now = kNoon;
    EXPECT_EQ(review.Shown(now, AlwaysGood), (std::vector<int>{0, 1, 4}));
}

// A learner who reviews every day what the program offers, always remembering, the store
// rating each card afresh.
class DayAfterDay : public ::testing::Test {
protected:
    std::vector<int> ReviewDay(Seconds now,
                               const std::function<Rating(int, int)>& rate = AlwaysGood) {
        const auto deck = ReadDeck(*store, dictionary, now);
        EXPECT_TRUE(deck);
        ReviewSession session = StartSession(*deck, Hashes(keys), SessionKind::Due, now);
        std::vector<int> rows;
        std::map<int, int> showings;
        while (session.Advance(now)) {
            const int row = *session.CurrentRow();
            rows.push_back(row);
            const auto saved = store->Rate(
                dictionary, {keys[static_cast<std::size_t>(row)], session.CurrentDirection()},
                rate(row, showings[row]++), now, deck->settings.Scheduler());
            EXPECT_TRUE(saved) << store->LastError();
            session.Rated(*saved);
            now += 30;
        }
        return rows;
    }
    std::vector<int> ReviewDay(int day, const std::function<Rating(int, int)>& rate = AlwaysGood) {
        return ReviewDay(AddLocalDays(kNoon, day), rate);
    }
    void SetUp() override {
        dictionary = *store->Dictionary("/d/Words.gld");
        ReviewSettings settings;
        settings.loadBalance = false;
        store->SaveSettings(settings);
    }

    std::unique_ptr<ReviewStore> store = ReviewStore::OpenInMemory();
    std::int64_t dictionary = 0;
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

// The evening's review goes on after midnight: a new word begun at 00:00 is one of the
// evening's, and the next day's allowance is whole.
TEST_F(DayAfterDay, TheDayEndsAtTheRolloverHourNotAtMidnight) {
    const TimeZone zone("Europe/Berlin");
    EXPECT_EQ(ReviewDay(*ParseTime("2026-04-15T23:59:50")).size(), 10u);
    EXPECT_TRUE(ReviewDay(*ParseTime("2026-04-16T00:00")).empty());
    EXPECT_TRUE(ReviewDay(*ParseTime("2026-04-16T03:59:59")).empty());
    EXPECT_EQ(ReviewDay(*ParseTime("2026-04-16T04:00")).size(), 10u);
}

TEST_F(DayAfterDay, AMissedWordIsRelearnedTheSameDayAndComesBackSooner) {
    ReviewDay(0);
    const auto day3 = ReviewDay(3, [](int row, int showing) {
        return row == 4 && showing == 0 ? Rating::Again : Rating::Good;
    });
    EXPECT_EQ(std::count(day3.begin(), day3.end(), 4), 2);
    EXPECT_EQ(day3.back(), 4);
    const auto deck = ReadDeck(*store, dictionary, AddLocalDays(kNoon, 3) + 3600);
    EXPECT_EQ(FiguresOfDay(*deck, AddLocalDays(kNoon, 3) + 3600).missed.size(), 1u);
    const auto card = [&](int row) {
        return (*store->Card(dictionary, {keys[static_cast<std::size_t>(row)],
                                          CardDirection::WritingToMeaning}))
            ->schedule;
    };
    EXPECT_EQ(card(4).lapses, 1);
    EXPECT_LT(card(4).scheduledDays, card(5).scheduledDays);
}

} // namespace
