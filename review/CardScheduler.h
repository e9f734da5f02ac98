// A word's schedule: its memory, when it is due, and what each of the four ratings does to it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "review/Fsrs.h"
#include "review/ReviewDays.h"

namespace glyphora::review {

/// New: never rated. Learning: begun, not yet given an interval of days. Review: due some days
/// ahead. Relearning: a word in review that was missed (rated Again) and comes back the same day.
enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };

struct CardSchedule {
    CardState state = CardState::New;
    MemoryState memory;
    Seconds due = 0;
    Seconds lastReview = 0; ///< 0 while New
    int scheduledDays = 0;  ///< the interval given by the last rating (0 for a step of minutes)
    int reps = 0;
    int lapses = 0; ///< times a word in Review was rated Again

    bool operator==(const CardSchedule&) const = default;
};

/// Steps of minutes a new word goes through before its first interval of days: Again waits
/// `first`, Hard half-way to `last` (whole minutes), Good `last`; a word learning or
/// relearning waits half-way after Again and `last` after Hard, and Good gives it its days.
/// 1 and 10 minutes are the steps of the short-term scheduler of ts-fsrs.
struct LearningSteps {
    int first = 1;
    int last = 10;
    int HalfWay() const { return (first + last) / 2; }
    bool operator==(const LearningSteps&) const = default;
};

/// "1 10" or "10" (one step: both ends the same) as learning steps; nullopt for none (an empty
/// text) and for anything else.
std::optional<LearningSteps> ParseLearningSteps(std::string_view text);
/// "1 10", "10", or "" for none.
std::string FormatLearningSteps(const std::optional<LearningSteps>& steps);

struct SchedulerOptions {
    double desiredRetention = 0.9;
    int maximumInterval = 36500;
    /// Without learning steps, a word rated Again is due again this much later, so that it
    /// comes back in the same review; Hard, Good and Easy give days at once.
    int againMinutes = 10;
    std::optional<LearningSteps> learningSteps;
    /// Intervals of three days and more moved a little by the card (review/LoadBalance.h).
    bool loadBalance = true;
    /// Elapsed days are counted in review days.
    ReviewDays days;
};

/// The four outcomes of rating a word now, by Rating - 1. `seed` names the card for the load
/// balance (CardSeed). In review, the intervals keep Hard <= Good < Easy; a word still learning
/// has the interval its stability gives, Easy at least a day more than Good.
std::array<CardSchedule, 4> Outcomes(const CardSchedule& card, Seconds now,
                                     const SchedulerOptions& options, std::uint64_t seed = 0,
                                     const Fsrs5& model = {});
/// Outcomes(...)[rating - 1].
CardSchedule Rate(const CardSchedule& card, Rating rating, Seconds now,
                  const SchedulerOptions& options, std::uint64_t seed = 0, const Fsrs5& model = {});

/// Review days from the previous rating to `now` (0 for a new word).
int ElapsedDays(const CardSchedule& card, Seconds now, const ReviewDays& days);

} // namespace glyphora::review
