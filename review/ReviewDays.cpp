// Review days on top of local calendar days.
#include "review/ReviewDays.h"

#include <algorithm>
#include <ctime>

namespace glyphora::review {

ReviewDays::ReviewDays(int rolloverHour)
    : rollover_(rolloverHour >= 0 && rolloverHour <= 23 ? rolloverHour : kDefaultRolloverHour) {}

std::int64_t ReviewDays::DayOf(Seconds moment) const {
    const auto t = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&t, &local);
    return LocalDay(moment) - (local.tm_hour < rollover_ ? 1 : 0);
}

Seconds ReviewDays::StartOf(std::int64_t day) const {
    // On the night a clock change skips the rollover hour, mktime gives the first moment after
    // the gap, which is where that day begins.
    return LocalMoment(day, rollover_, 0, 0);
}

int ReviewDays::Between(Seconds earlier, Seconds later) const {
    return static_cast<int>(std::max<std::int64_t>(0, DayOf(later) - DayOf(earlier)));
}

} // namespace glyphora::review
