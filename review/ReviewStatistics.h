// The learner's progress in figures: reviews and time per day, cards due per day, true
// retention by week, and how many cards are new, learning and mature, for one direction or
// both.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "review/ReviewDeck.h"

namespace glyphora::review {

/// A card is mature once its interval reaches this many days.
inline constexpr int kMatureDays = 21;

struct DayCount {
    std::int64_t day = 0; ///< a review day (ReviewDays::DayOf)
    int count = 0;
};

struct DayTime {
    std::int64_t day = 0;
    int answers = 0;               ///< ratings whose answer time was measured
    std::int64_t milliseconds = 0; ///< their answer times added up
};

struct WeekRetention {
    std::int64_t firstDay = 0; ///< review day of the week's first day
    int reviews = 0;           ///< ratings of cards seen on an earlier day
    int recalled = 0;          ///< of those, rated Hard, Good or Easy
};

struct ReviewStatistics {
    std::vector<DayCount> reviewsPerDay;        ///< the last days, today last
    std::vector<DayTime> timePerDay;            ///< the same days
    std::vector<DayCount> duePerDay;            ///< today (with the overdue cards) onwards
    std::vector<WeekRetention> retentionByWeek; ///< the last weeks, this week last
    int newCards = 0;                           ///< cards of the dictionary's words never rated
    int learningCards = 0;                      ///< rated, interval below kMatureDays
    int matureCards = 0;
    int seenReviews = 0; ///< every rating of a card seen on an earlier day, in the weeks shown
    int recalledReviews = 0;
};

/// True retention: the share of ratings of cards seen on an earlier day that were Hard, Good
/// or Easy; nullopt when there is none.
std::optional<double> Retention(int recalled, int reviews);
/// The mean answer time in seconds, or nullopt when none was measured.
std::optional<double> MeanAnswerSeconds(const std::vector<DayTime>& days);

/// The figures for the dictionary with `rowHashes`, `days` days back and ahead and `weeks`
/// weeks back from the review day of `now`, for one direction or (nullopt) both. Suspended
/// cards count where their schedule puts them but are never due. nullopt when the store fails.
std::optional<ReviewStatistics> ComputeStatistics(ReviewStore& store, const DeckState& deck,
                                                  const std::vector<std::uint64_t>& rowHashes,
                                                  Seconds now,
                                                  std::optional<CardDirection> direction = {},
                                                  int days = 30, int weeks = 12);

} // namespace glyphora::review
