// A word's schedule: its memory, when it is due, and what each of the four ratings does to it.
#pragma once

#include <array>

#include "review/Fsrs.h"
#include "review/LocalDays.h"

namespace glyphora::review {

/// New: never rated. Learning: rated Again on its first showing. Review: due some days ahead.
/// Relearning: a reviewed word that was missed (rated Again) and comes back the same day.
enum class CardState { New = 0, Learning = 1, Review = 2, Relearning = 3 };

struct CardSchedule {
    CardState state = CardState::New;
    MemoryState memory;
    Seconds due = 0;
    Seconds lastReview = 0; ///< 0 while New
    int scheduledDays = 0;  ///< the interval given by the last rating (0 for a same-day step)
    int reps = 0;
    int lapses = 0; ///< times a word in Review was rated Again
};

struct SchedulerOptions {
    double desiredRetention = 0.9;
    int maximumInterval = 36500;
    /// A word rated Again is due again this much later, so it comes back in the same review.
    int againMinutes = 10;
};

/// The four outcomes of rating a word now, by Rating - 1. Again is due `againMinutes` later;
/// Hard, Good and Easy are due whole days later, at least one, with Hard <= Good < Easy.
std::array<CardSchedule, 4> Outcomes(const CardSchedule& card, Seconds now,
                                     const SchedulerOptions& options, const Fsrs5& model = {});
/// Outcomes(...)[rating - 1].
CardSchedule Rate(const CardSchedule& card, Rating rating, Seconds now,
                  const SchedulerOptions& options, const Fsrs5& model = {});

/// Calendar days from the previous rating to `now` (0 for a new word).
int ElapsedDays(const CardSchedule& card, Seconds now);

} // namespace glyphora::review
