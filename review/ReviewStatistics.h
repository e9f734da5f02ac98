// The learner's progress in figures: reviews per day, words due per day, true retention by
// week, and how many words are new, learning and mature.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "review/ReviewDeck.h"

namespace glyphora::review {

/// A word is mature once its interval reaches this many days.
inline constexpr int kMatureDays = 21;

struct DayCount {
    std::int64_t day = 0; ///< LocalDay
    int count = 0;
};

struct WeekRetention {
    std::int64_t firstDay = 0; ///< LocalDay of the week's first day
    int reviews = 0;           ///< ratings of words seen on an earlier day
    int recalled = 0;          ///< of those, rated Hard, Good or Easy
};

struct ReviewStatistics {
    std::vector<DayCount> reviewsPerDay;        ///< the last days, today last
    std::vector<DayCount> duePerDay;            ///< today (with the overdue words) onwards
    std::vector<WeekRetention> retentionByWeek; ///< the last weeks, this week last
    int newWords = 0;                           ///< words of the dictionary never rated
    int learningWords = 0;                      ///< rated, interval below kMatureDays
    int matureWords = 0;
    int seenReviews = 0; ///< every rating of a word seen on an earlier day, in the weeks shown
    int recalledReviews = 0;
};

/// True retention: the share of ratings of words seen on an earlier day that were Hard, Good
/// or Easy; nullopt when there is none.
std::optional<double> Retention(int recalled, int reviews);

/// The figures for the dictionary with `rowKeys`, `days` days back and ahead and `weeks` weeks
/// back from the day of `now`. nullopt when the store fails.
std::optional<ReviewStatistics> ComputeStatistics(ReviewStore& store, const DeckState& deck,
                                                  const std::vector<WordKey>& rowKeys, Seconds now,
                                                  int days = 30, int weeks = 12);

} // namespace glyphora::review
