// The FSRS-5 scheduler against values worked out from the published formulas and default
// parameters (fsrs5_reference.py prints them), and the orderings every schedule must keep.
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <vector>

#include "review/CardScheduler.h"

using namespace glyphora::review;

namespace {

struct Step {
    int days; ///< calendar days after the previous rating; 0: ten minutes later, the same day
    int rating;
    double stability;
    double difficulty;
    int interval; ///< days; 0 for Again
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

const Sequence kSequences[] = {
    {"FirstAgain", {{0, 1, 0.40255, 7.1949, 0}}},
    {"FirstHard", {{0, 2, 1.18385, 6.48831, 1}}},
    {"FirstGood", {{0, 3, 3.173, 5.28243, 3}}},
    {"FirstEasy", {{0, 4, 15.6911, 3.2245, 16}}},
    {"LongSuccessRun",
     {{0, 3, 3.173, 5.28243, 3},
      {3, 3, 10.7389, 5.27297, 11},
      {11, 3, 34.5776, 5.26354, 35},
      {38, 3, 105.8, 5.25417, 106},
      {121, 3, 303.728, 5.24483, 304}}},
    {"LapseAndRelearning",
     {{0, 3, 3.173, 5.28243, 3},
      {3, 3, 10.7389, 5.27297, 11},
      {11, 1, 2.18578, 6.79057, 0},
      {0, 3, 3.07707, 6.77416, 3},
      {1, 3, 5.07491, 6.75784, 5}}},
    // Good the same day as two Agains: one day would tie with Hard, so Good gets two.
    {"AgainTwiceThenGood",
     {{0, 1, 0.40255, 7.1949, 0}, {0, 1, 0.201689, 8.0828, 0}, {0, 3, 0.283932, 8.06045, 2}}},
    {"HardThenEasyLate",
     {{0, 2, 1.18385, 6.48831, 1}, {5, 2, 3.1488, 7.0405, 3}, {20, 4, 72.175, 6.54493, 72}}},
};

void PrintTo(const Sequence& sequence, std::ostream* out) {
    *out << sequence.name;
}

class ReferenceSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(ReferenceSequence, MatchesTheFormulas) {
    const SchedulerOptions options;
    CardSchedule card;
    Seconds at = *ParseTime("2026-03-02T12:00");
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        SCOPED_TRACE("rating " + std::to_string(i + 1));
        at = step.days == 0 ? at + 600 : AddLocalDays(at, step.days);
        const auto rating = static_cast<Rating>(step.rating);
        card = Rate(card, rating, at, options);
        EXPECT_NEAR(card.memory.stability, step.stability, step.stability * 1e-5);
        EXPECT_NEAR(card.memory.difficulty, step.difficulty, 1e-4);
        EXPECT_EQ(card.scheduledDays, step.interval);
        EXPECT_EQ(card.lastReview, at);
        if (rating == Rating::Again) {
            EXPECT_EQ(card.due, at + 600);
        } else {
            EXPECT_EQ(card.state, CardState::Review);
            EXPECT_EQ(LocalDay(card.due) - LocalDay(at), step.interval);
        }
    }
    EXPECT_EQ(card.reps, static_cast<int>(GetParam().steps.size()));
}

INSTANTIATE_TEST_SUITE_P(Fsrs5, ReferenceSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Fsrs5, RetrievabilityIsTheDesiredRetentionAfterOneStability) {
    const Fsrs5 model;
    EXPECT_NEAR(model.Retrievability(10, 10), 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(model.Retrievability(0, 10), 1.0);
    EXPECT_NEAR(model.Interval(10, 0.9), 10, 1e-9);
    // A higher desired retention asks for shorter intervals.
    EXPECT_LT(model.Interval(10, 0.95), model.Interval(10, 0.9));
    EXPECT_GT(model.Interval(10, 0.8), model.Interval(10, 0.9));
}

TEST(CardScheduler, StatesAndLapsesFollowTheRatings) {
    const SchedulerOptions options;
    const Seconds start = *ParseTime("2026-03-02T12:00");
    CardSchedule card = Rate({}, Rating::Again, start, options);
    EXPECT_EQ(card.state, CardState::Learning);
    EXPECT_EQ(card.lapses, 0);
    card = Rate(card, Rating::Good, start + 600, options);
    EXPECT_EQ(card.state, CardState::Review);
    card = Rate(card, Rating::Again, card.due, options);
    EXPECT_EQ(card.state, CardState::Relearning);
    EXPECT_EQ(card.lapses, 1);
    card = Rate(card, Rating::Again, card.due, options);
    EXPECT_EQ(card.state, CardState::Relearning);
    EXPECT_EQ(card.lapses, 1) << "a miss while relearning is not another lapse";
}

TEST(CardScheduler, IntervalsGrowWithEachGood) {
    const SchedulerOptions options;
    CardSchedule card;
    Seconds at = *ParseTime("2026-01-05T09:00");
    int previous = 0;
    for (int i = 0; i < 12; ++i) {
        card = Rate(card, Rating::Good, at, options);
        EXPECT_GT(card.scheduledDays, previous) << "after Good number " << i + 1;
        previous = card.scheduledDays;
        at = card.due;
    }
    EXPECT_LE(card.scheduledDays, options.maximumInterval);
}

TEST(CardScheduler, TheMaximumIntervalHoldsForEveryButton) {
    SchedulerOptions options;
    options.maximumInterval = 30;
    CardSchedule card;
    card.state = CardState::Review;
    card.memory = {500, 2};
    const Seconds now = *ParseTime("2026-01-05T09:00");
    card.lastReview = AddLocalDays(now, -400);
    for (const CardSchedule& outcome : Outcomes(card, now, options))
        EXPECT_LE(outcome.scheduledDays, 30);
}

// Any card, any delay, any desired retention: Again < Hard < Good < Easy, both in stability
// and in the time until the word is due again.
RC_GTEST_PROP(CardScheduler, TheFourRatingsAreOrderedForEveryCard, ()) {
    const auto state = *rc::gen::element(CardState::New, CardState::Learning, CardState::Review,
                                         CardState::Relearning);
    CardSchedule card;
    card.state = state;
    if (state != CardState::New) {
        card.memory.stability = *rc::gen::inRange(1, 200000) / 100.0;
        card.memory.difficulty = *rc::gen::inRange(100, 1001) / 100.0;
    }
    const Seconds now = *ParseTime("2026-06-01T12:00");
    card.lastReview = now - *rc::gen::inRange(0, 3000) * kSecondsPerDay;
    SchedulerOptions options;
    options.desiredRetention = *rc::gen::inRange(70, 100) / 100.0;

    const auto outcomes = Outcomes(card, now, options);
    for (std::size_t i = 1; i < 4; ++i) {
        RC_ASSERT(outcomes[i - 1].due < outcomes[i].due);
        RC_ASSERT(outcomes[i - 1].memory.stability <= outcomes[i].memory.stability);
        RC_ASSERT(outcomes[i].memory.difficulty >= 1.0);
        RC_ASSERT(outcomes[i].memory.difficulty <= 10.0);
    }
    RC_ASSERT(outcomes[0].due - now == 600);
    RC_ASSERT(outcomes[1].scheduledDays >= 1);
}

} // namespace
