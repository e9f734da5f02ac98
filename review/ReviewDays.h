// Review days: the learner's days, which begin at the rollover hour (4 am unless chosen
// otherwise) rather than at midnight, so that an evening's review running past midnight counts
// with its evening: its missed words, its new words and the days between two ratings.
#pragma once

#include <cstdint>

#include "review/LocalDays.h"

namespace glyphora::review {

inline constexpr int kDefaultRolloverHour = 4;

class ReviewDays {
public:
    /// `rolloverHour` 0 to 23 (anything else is taken as the default).
    explicit ReviewDays(int rolloverHour = kDefaultRolloverHour);

    int RolloverHour() const { return rollover_; }
    /// The review day of a moment, counted like LocalDay: the local date, one less before the
    /// rollover hour.
    std::int64_t DayOf(Seconds moment) const;
    /// The first second of a review day: the rollover hour of its date, local time.
    Seconds StartOf(std::int64_t day) const;
    /// The first second of the review day after the one of `moment`.
    Seconds EndOfDayOf(Seconds moment) const { return StartOf(DayOf(moment) + 1); }
    /// Review days from `earlier` to `later` (0 on the same day, never below 0).
    int Between(Seconds earlier, Seconds later) const;

private:
    int rollover_;
};

} // namespace glyphora::review
