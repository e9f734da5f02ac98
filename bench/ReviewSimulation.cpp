// A year of reviews by a simulated learner: 1000 words, ten new a day, every word due reviewed
// each day, each recalled with the probability the memory model predicts for it. Prints the
// reviews per day (mean and maximum) and the retention measured on the ratings of words seen on
// an earlier day, against the desired retention.
// Usage: bench_review_simulation [SEED]    Exit status: 1 when the retention misses by > 0.03.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "review/ReviewDeck.h"

using namespace glyphora::review;

namespace {

constexpr int kWords = 1000;
constexpr int kDays = 365;
constexpr double kTolerance = 0.03;

// How a learner answers: a new word is often missed at first sight; a recalled word is mostly
// Good, sometimes Hard or Easy.
Rating FirstRating(double u) {
    return u < 0.30   ? Rating::Again
           : u < 0.45 ? Rating::Hard
           : u < 0.90 ? Rating::Good
                      : Rating::Easy;
}
Rating RecalledRating(double u) {
    return u < 0.15 ? Rating::Hard : u < 0.90 ? Rating::Good : Rating::Easy;
}

} // namespace

int main(int argc, char** argv) {
    std::mt19937_64 random(argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const Fsrs5 model;

    auto store = ReviewStore::OpenInMemory();
    std::vector<WordKey> keys;
    std::vector<std::uint64_t> hashes;
    for (int i = 0; i < kWords; ++i) {
        keys.push_back(
            {"A" + std::to_string(i + 1), "t" + std::to_string(i), "m" + std::to_string(i)});
        hashes.push_back(StableKeyHash(keys.back()));
    }
    const std::int64_t dictionary = *store->Dictionary("/simulation/Words.gld");
    const Seconds start = *ParseTime("2026-01-05T09:00");

    std::vector<int> perDay(kDays, 0);
    long seen = 0, recalled = 0;
    double desired = 0.9;
    for (int day = 0; day < kDays; ++day) {
        Seconds now = AddLocalDays(start, day);
        const auto deck = ReadDeck(*store, dictionary, now);
        if (!deck) {
            std::fprintf(stderr, "bench_review_simulation: %s\n", store->LastError().c_str());
            return 2;
        }
        desired = deck->settings.desiredRetention;
        ReviewSession session = StartSession(*deck, hashes, SessionKind::Due, now);
        const SchedulerOptions options = deck->settings.Scheduler();
        while (session.Advance(now)) {
            const CardSchedule& card = session.CurrentSchedule();
            Rating rating;
            if (card.state == CardState::New) {
                rating = FirstRating(uniform(random));
            } else {
                const double days = static_cast<double>(now - card.lastReview) / kSecondsPerDay;
                const bool remembered =
                    uniform(random) < model.Retrievability(days, card.memory.stability);
                rating = remembered ? RecalledRating(uniform(random)) : Rating::Again;
                if (ElapsedDays(card, now, options.days) >= 1) {
                    ++seen;
                    recalled += remembered;
                }
            }
            const auto saved = store->Rate(
                dictionary,
                {keys[static_cast<std::size_t>(*session.CurrentRow())], session.CurrentDirection()},
                rating, now, options);
            if (!saved) {
                std::fprintf(stderr, "bench_review_simulation: %s\n", store->LastError().c_str());
                return 2;
            }
            session.Rated(*saved);
            ++perDay[static_cast<std::size_t>(day)];
            now += 15;
        }
    }

    double total = 0;
    for (int n : perDay)
        total += n;
    const int highest = *std::max_element(perDay.begin(), perDay.end());
    double lastMonth = 0;
    for (int day = kDays - 30; day < kDays; ++day)
        lastMonth += perDay[static_cast<std::size_t>(day)];
    const double retention = static_cast<double>(recalled) / static_cast<double>(seen);
    const bool ok = std::fabs(retention - desired) <= kTolerance;
    std::printf("simulated learner: %d words, %d days, 10 new words a day, FSRS-5 defaults\n",
                kWords, kDays);
    std::printf("%-52s %9.1f (max %d; last 30 days %.1f)\n", "reviews per day: mean", total / kDays,
                highest, lastMonth / 30);
    std::printf("%-52s %9.4f vs %.2f: off by %.4f (target <= %.2f) %s\n",
                "measured retention (words seen on an earlier day)", retention, desired,
                std::fabs(retention - desired), kTolerance, ok ? "ok" : "MISSED");
    std::printf("%-52s %9ld of %ld ratings\n", "(recalled)", recalled, seen);
    return ok ? 0 : 1;
}
