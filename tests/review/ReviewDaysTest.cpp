// Review days: they begin at the rollover hour, to the second, also on the nights of a clock
// change.
#include <gtest/gtest.h>

#include "review/ReviewDays.h"
#include "tests/review/TimeZone.h"

using namespace glyphora::review;
using glyphora::testing::TimeZone;

namespace {

TEST(ReviewDays, ADayBeginsAtTheRolloverHourToTheSecond) {
    const TimeZone zone("Europe/Berlin");
    struct Case {
        int rollover;
        const char* moment;
        const char* day;
    };
    const Case cases[] = {
        {4, "2026-03-03T03:59:59", "2026-03-02"},  {4, "2026-03-03T04:00", "2026-03-03"},
        {4, "2026-03-03T00:00", "2026-03-02"},     {4, "2026-03-02T23:59:59", "2026-03-02"},
        {0, "2026-03-02T23:59:59", "2026-03-02"},  {0, "2026-03-03T00:00", "2026-03-03"},
        {23, "2026-03-03T22:59:59", "2026-03-02"}, {23, "2026-03-03T23:00", "2026-03-03"},
    };
    for (const Case& c : cases) {
        const ReviewDays days(c.rollover);
        EXPECT_EQ(FormatDay(days.DayOf(*ParseTime(c.moment))), c.day)
            << c.moment << " with the rollover at " << c.rollover;
    }
    const ReviewDays days;
    EXPECT_EQ(days.StartOf(*ParseDay("2026-03-03")), *ParseTime("2026-03-03T04:00"));
    EXPECT_EQ(days.EndOfDayOf(*ParseTime("2026-03-03T01:00")), *ParseTime("2026-03-03T04:00"));
    EXPECT_EQ(days.Between(*ParseTime("2026-03-02T23:55"), *ParseTime("2026-03-03T00:05")), 0);
    EXPECT_EQ(days.Between(*ParseTime("2026-03-03T03:59"), *ParseTime("2026-03-03T04:00")), 1);
    EXPECT_EQ(days.Between(*ParseTime("2026-03-05T12:00"), *ParseTime("2026-03-03T12:00")), 0)
        << "a clock set back counts no days";
}

TEST(ReviewDays, AnHourOutOfRangeIsTheDefault) {
    EXPECT_EQ(ReviewDays(-1).RolloverHour(), 4);
    EXPECT_EQ(ReviewDays(24).RolloverHour(), 4);
    EXPECT_EQ(ReviewDays(0).RolloverHour(), 0);
}

// In Berlin the clocks go forward at 2 am on 29 March 2026 and back at 3 am on 25 October.
TEST(ReviewDays, TheNightsOfAClockChangeHaveOneRollover) {
    const TimeZone zone("Europe/Berlin");
    for (int rollover : {2, 4}) {
        const ReviewDays days(rollover);
        for (const char* date : {"2026-03-29", "2026-10-25"}) {
            const std::int64_t day = *ParseDay(date);
            const Seconds start = days.StartOf(day);
            EXPECT_EQ(days.DayOf(start), day) << date << " at " << rollover;
            EXPECT_EQ(days.DayOf(start - 1), day - 1) << date << " at " << rollover;
            EXPECT_GT(days.StartOf(day + 1) - start, 22 * 3600);
            EXPECT_LT(days.StartOf(day + 1) - start, 26 * 3600);
        }
    }
}

} // namespace
