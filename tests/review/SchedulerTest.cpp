// The scheduler against ts-fsrs 4.x (FSRS-5, default weights, fuzz off): the tables that
// tools/ts_fsrs_reference made from it, rating by rating, within 1e-6; then the rules around the
// formulas: review days, the intervals of words still learning, the load balance, the orderings.
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "review/CardScheduler.h"
#include "review/LoadBalance.h"
#include "tests/review/TimeZone.h"

using namespace glyphora::review;
using glyphora::testing::TimeZone;

namespace {

// The rows of a tab-separated table below its comment and heading lines.
std::vector<std::vector<std::string>> ReadTable(const std::string& name) {
    std::ifstream in(std::string(GLYPHORA_TEST_DATA) + "/review/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool heading = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (heading) {
            heading = false;
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');)
            cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

// ts-fsrs rounds its results to 8 decimals on the way: 1e-6 of a stability of thousands of days
// is still far below a rounding of the interval.
void ExpectClose(double ours, double theirs, const char* what) {
    EXPECT_NEAR(ours, theirs, 1e-6 * std::max(1.0, std::abs(theirs))) << what;
}

struct Rated {
    Seconds at;
    Rating rating;
    CardState state;
    double stability, difficulty;
    int scheduledDays;
    Seconds due;
    int elapsedDays, reps, lapses;
};

struct ReferenceSequence {
    std::string name;
    double retention = 0.9;
    std::vector<Rated> steps;
};

std::vector<ReferenceSequence> SchedulerSequences() {
    std::vector<ReferenceSequence> sequences;
    for (const auto& c : ReadTable("ts-fsrs-scheduler.tsv")) {
        if (c.size() != 13)
            continue;
        if (sequences.empty() || sequences.back().name != c[0])
            sequences.push_back({c[0], std::stod(c[1]), {}});
        sequences.back().steps.push_back({std::stoll(c[3]), static_cast<Rating>(std::stoi(c[4])),
                                          static_cast<CardState>(std::stoi(c[5])), std::stod(c[6]),
                                          std::stod(c[7]), std::stoi(c[8]), std::stoll(c[9]),
                                          std::stoi(c[10]), std::stoi(c[11]), std::stoi(c[12])});
    }
    return sequences;
}

void PrintTo(const ReferenceSequence& sequence, std::ostream* out) {
    *out << sequence.name;
}

class TsFsrsScheduler : public ::testing::TestWithParam<ReferenceSequence> {};

// ts-fsrs counts days in UTC from midnight; the program's review days with the rollover at
// midnight in UTC are the same days. Its learning steps are 1 and 10 minutes.
TEST_P(TsFsrsScheduler, EveryRatingLeavesTheCardAsTsFsrsDoes) {
    const TimeZone utc("UTC0");
    SchedulerOptions options;
    options.desiredRetention = GetParam().retention;
    options.learningSteps = LearningSteps{1, 10};
    options.loadBalance = false;
    options.days = ReviewDays(0);
    CardSchedule card;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Rated& step = GetParam().steps[i];
        SCOPED_TRACE("rating " + std::to_string(i + 1) + " at " + std::to_string(step.at));
        EXPECT_EQ(ElapsedDays(card, step.at, options.days), step.elapsedDays);
        card = Rate(card, step.rating, step.at, options);
        EXPECT_EQ(card.state, step.state);
        ExpectClose(card.memory.stability, step.stability, "stability");
        ExpectClose(card.memory.difficulty, step.difficulty, "difficulty");
        // ts-fsrs lets Good and Easy pass the maximum interval by the day that keeps them
        // apart from Hard; the program holds them at the maximum.
        const int days = std::min(step.scheduledDays, options.maximumInterval);
        EXPECT_EQ(card.scheduledDays, days);
        EXPECT_EQ(card.due, step.due - (step.scheduledDays - days) * kSecondsPerDay);
        EXPECT_EQ(card.reps, step.reps);
        EXPECT_EQ(card.lapses, step.lapses);
        EXPECT_EQ(card.lastReview, step.at);
    }
}

INSTANTIATE_TEST_SUITE_P(Reference, TsFsrsScheduler, ::testing::ValuesIn(SchedulerSequences()),
                         [](const auto& info) { return info.param.name; });

TEST(TsFsrsReference, TheTablesAreThere) {
    // An empty table would pass every comparison.
    EXPECT_GT(SchedulerSequences().size(), 50u);
    EXPECT_GT(ReadTable("ts-fsrs-memory.tsv").size(), 250u);
}

TEST(TsFsrsMemoryModel, NextStateAgreesOnRandomMemoriesGapsAndRatings) {
    const Fsrs5 model;
    for (const auto& c : ReadTable("ts-fsrs-memory.tsv")) {
        ASSERT_EQ(c.size(), 6u);
        const MemoryState before{std::stod(c[0]), std::stod(c[1])};
        const int days = std::stoi(c[2]);
        const auto rating = static_cast<Rating>(std::stoi(c[3]));
        SCOPED_TRACE("S " + c[0] + " D " + c[1] + " after " + c[2] + " days, rating " + c[3]);
        const MemoryState after = model.Next(before, days, rating);
        ExpectClose(after.stability, std::stod(c[4]), "stability");
        ExpectClose(after.difficulty, std::stod(c[5]), "difficulty");
    }
}

SchedulerOptions Exact(int rolloverHour = 4) {
    SchedulerOptions options;
    options.loadBalance = false;
    options.days = ReviewDays(rolloverHour);
    return options;
}

TEST(CardScheduler, WithoutLearningStepsANewWordGetsDaysAtOnceAndAgainTenMinutes) {
    const Seconds noon = *ParseTime("2026-03-02T12:00");
    const auto first = Outcomes({}, noon, Exact());
    EXPECT_EQ(first[0].state, CardState::Learning);
    EXPECT_EQ(first[0].due, noon + 600);
    const int days[] = {1, 3, 16};
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(first[i].state, CardState::Review);
        EXPECT_EQ(first[i].scheduledDays, days[i - 1]);
    }
}

// Again, then at once Good (S 0.57) or Easy (S 0.95): a word still learning has the days its
// stability gives, as ts-fsrs gives them, not the days that keep Good apart from Hard.
TEST(CardScheduler, AWordStillLearningFollowsItsStability) {
    const Seconds noon = *ParseTime("2026-03-02T12:00");
    const CardSchedule missed = Rate({}, Rating::Again, noon, Exact());
    const auto next = Outcomes(missed, noon + 600, Exact());
    EXPECT_NEAR(next[2].memory.stability, 0.5667, 1e-4);
    EXPECT_EQ(next[1].scheduledDays, 1);
    EXPECT_EQ(next[2].scheduledDays, 1);
    EXPECT_EQ(next[3].scheduledDays, 2) << "Easy is a day beyond Good";
}

// Two ratings on either side of midnight are on one review day: what they do is what the same
// pair within an afternoon does. At the rollover hour the next day begins.
TEST(CardScheduler, ElapsedDaysAreReviewDays) {
    const TimeZone zone("Europe/Berlin");
    const auto pair = [](const char* first, const char* second, int rollover) {
        const SchedulerOptions options = Exact(rollover);
        const CardSchedule good = Rate({}, Rating::Good, *ParseTime(first), options);
        return Rate(good, Rating::Good, *ParseTime(second), options);
    };
    const CardSchedule afternoon = pair("2026-03-02T14:00", "2026-03-02T14:10", 4);
    const CardSchedule midnight = pair("2026-03-02T23:55", "2026-03-03T00:05", 4);
    EXPECT_EQ(midnight.scheduledDays, afternoon.scheduledDays);
    EXPECT_DOUBLE_EQ(midnight.memory.stability, afternoon.memory.stability);
    const CardSchedule dawn = pair("2026-03-03T03:59", "2026-03-03T04:00", 4);
    EXPECT_GT(dawn.memory.stability, afternoon.memory.stability) << "a day passed at 4 am";
    // With the rollover at midnight, midnight itself begins the day.
    EXPECT_EQ(pair("2026-03-02T23:59:59", "2026-03-03T00:00", 0).memory.stability,
              dawn.memory.stability);
    EXPECT_EQ(pair("2026-03-02T23:59:58", "2026-03-02T23:59:59", 0).memory.stability,
              afternoon.memory.stability);
}

TEST(CardScheduler, StatesAndLapsesFollowTheRatings) {
    const Seconds start = *ParseTime("2026-03-02T12:00");
    CardSchedule card = Rate({}, Rating::Again, start, Exact());
    EXPECT_EQ(card.state, CardState::Learning);
    EXPECT_EQ(card.lapses, 0);
    card = Rate(card, Rating::Good, start + 600, Exact());
    EXPECT_EQ(card.state, CardState::Review);
    card = Rate(card, Rating::Again, card.due, Exact());
    EXPECT_EQ(card.state, CardState::Relearning);
    EXPECT_EQ(card.lapses, 1);
    EXPECT_EQ(card.due, card.lastReview + 600);
    card = Rate(card, Rating::Again, card.due, Exact());
    EXPECT_EQ(card.state, CardState::Relearning);
    EXPECT_EQ(card.lapses, 1) << "a miss while relearning is not another lapse";
}

TEST(CardScheduler, LearningStepsComeBeforeTheFirstDay) {
    SchedulerOptions options = Exact();
    options.learningSteps = LearningSteps{2, 15};
    const Seconds now = *ParseTime("2026-03-02T12:00");
    const auto first = Outcomes({}, now, options);
    const Seconds minutes[] = {2, 8, 15};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i].state, CardState::Learning);
        EXPECT_EQ(first[i].due, now + minutes[i] * 60);
    }
    EXPECT_EQ(first[3].state, CardState::Review);
    const auto second = Outcomes(first[2], first[2].due, options);
    EXPECT_EQ(second[0].due - first[2].due, 8 * 60);
    EXPECT_EQ(second[1].due - first[2].due, 15 * 60);
    EXPECT_EQ(second[2].state, CardState::Review);
}

TEST(CardScheduler, TheMaximumIntervalHoldsForEveryButton) {
    SchedulerOptions options;
    options.maximumInterval = 30;
    CardSchedule card;
    card.state = CardState::Review;
    card.memory = {500, 2};
    const Seconds now = *ParseTime("2026-01-05T09:00");
    card.lastReview = AddLocalDays(now, -400);
    for (const CardSchedule& outcome : Outcomes(card, now, options, 77))
        EXPECT_LE(outcome.scheduledDays, 30);
}

// Ten words begun together and rated alike come back over several days, each always on the
// same one: the spread is fixed by the card.
TEST(LoadBalance, ADaysNewWordsComeBackOverSeveralDaysTheSameAtEveryRun) {
    const Seconds now = *ParseTime("2026-03-02T12:00");
    std::set<int> days;
    for (std::uint64_t word = 0; word < 10; ++word) {
        const std::uint64_t seed = StableHash("word " + std::to_string(word));
        const SchedulerOptions options;
        CardSchedule card = Rate({}, Rating::Good, now, options, seed);
        card = Rate(card, Rating::Good, card.due, options, seed);
        days.insert(card.scheduledDays);
        EXPECT_EQ(Rate(Rate({}, Rating::Good, now, options, seed), Rating::Good, card.lastReview,
                       options, seed),
                  card);
    }
    EXPECT_GE(days.size(), 3u);
}

TEST(LoadBalance, TheSpreadStaysNearTheInterval) {
    struct Case {
        int days, elapsed, lowest, highest;
    };
    const Case cases[] = {{1, 0, 1, 1},
                          {2, 0, 2, 2},
                          {3, 0, 2, 4},
                          {10, 0, 8, 12},
                          {10, 9, 10, 12},
                          {100, 0, 93, 107},
                          {36500, 0, 34673, 36500}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpreadInterval(c.days, c.elapsed, 36500, 0.0), c.lowest) << c.days << " days";
        EXPECT_EQ(SpreadInterval(c.days, c.elapsed, 36500, 0.9999999), c.highest)
            << c.days << " days";
    }
    EXPECT_EQ(SpreadInterval(100, 0, 90, 0.9999999), 90) << "never beyond the maximum";
}

// Any card, any delay, any desired retention: Again < Hard <= Good <= Easy in stability and in
// the time until the word is due; in review each button promises more than the one before.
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
    options.loadBalance = *rc::gen::arbitrary<bool>();
    if (*rc::gen::arbitrary<bool>())
        options.learningSteps = LearningSteps{1, 10};

    const auto outcomes = Outcomes(card, now, options, *rc::gen::arbitrary<std::uint64_t>());
    for (std::size_t i = 1; i < 4; ++i) {
        RC_ASSERT(outcomes[i - 1].due <= outcomes[i].due);
        RC_ASSERT(outcomes[i - 1].memory.stability <= outcomes[i].memory.stability);
        RC_ASSERT(outcomes[i].memory.difficulty >= 1.0);
        RC_ASSERT(outcomes[i].memory.difficulty <= 10.0);
    }
    RC_ASSERT(outcomes[0].due < outcomes[1].due);
    // Easy beyond Good, and in review Good beyond Hard, below the maximum interval.
    if (outcomes[2].scheduledDays < options.maximumInterval)
        RC_ASSERT(outcomes[2].due < outcomes[3].due);
    if (state == CardState::Review && outcomes[1].scheduledDays < options.maximumInterval)
        RC_ASSERT(outcomes[1].due < outcomes[2].due);
    RC_ASSERT(outcomes[0].scheduledDays == 0);
    RC_ASSERT(outcomes[3].scheduledDays >= 1);
}

} // namespace
