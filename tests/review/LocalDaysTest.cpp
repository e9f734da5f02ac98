// Local calendar days: the dates the learner types, and days that keep their length across a
// clock change.
#include <gtest/gtest.h>

#include <string>

#include "review/LocalDays.h"
#include "tests/review/TimeZone.h"

using namespace glyphora::review;

namespace {

using glyphora::testing::TimeZone;

TEST(LocalDays, DatesReadAndWriteBack) {
    for (const char* date : {"1970-01-01", "2000-02-29", "2026-12-31", "2399-03-01"}) {
        const auto day = ParseDay(date);
        ASSERT_TRUE(day) << date;
        EXPECT_EQ(FormatDay(*day), date);
    }
    EXPECT_EQ(ParseDay("1970-01-02"), 1);
    EXPECT_EQ(ParseDay("1969-12-31"), -1);
}

TEST(LocalDays, AnythingButADateIsRefused) {
    for (const char* text :
         {"", "2026-1-01", "2026-13-01", "2026-02-29", "2026-04-31", "2026-00-10", "2026-01-00",
          "20260101", "2026/01/01", "2026-01-01 ", " 2026-01-01", "2026-01-0x", "+026-01-01"})
        EXPECT_FALSE(ParseDay(text)) << "'" << text << "'";
}

TEST(LocalDays, TimesAreLocalUnlessMarkedUtc) {
    TimeZone zone("Europe/Berlin");
    EXPECT_EQ(ParseTime("2026-01-01T00:00Z"), 1767225600);
    EXPECT_EQ(ParseTime("2026-01-01T01:00"), 1767225600) << "CET is one hour ahead";
    EXPECT_EQ(ParseTime("2026-07-01T12:30:15Z"), 1782909015);
    EXPECT_EQ(FormatLocalTime(1767225600), "2026-01-01 01:00");
    for (const char* text : {"2026-01-01", "2026-01-01T24:00", "2026-01-01T10:60",
                             "2026-01-01 10:00", "2026-01-01T10:00:61", "2026-01-01T10"})
        EXPECT_FALSE(ParseTime(text)) << text;
}

TEST(LocalDays, ADayAcrossAClockChangeKeepsItsTimeOfDay) {
    TimeZone zone("Europe/Berlin");
    // The night of 29 March 2026 has 23 hours there.
    const Seconds before = *ParseTime("2026-03-28T23:30");
    const Seconds after = AddLocalDays(before, 1);
    EXPECT_EQ(after - before, 23 * 3600);
    EXPECT_EQ(FormatLocalTime(after), "2026-03-29 23:30");
    EXPECT_EQ(LocalDay(after) - LocalDay(before), 1);
    EXPECT_EQ(StartOfLocalDay(LocalDay(after)), *ParseTime("2026-03-29T00:00"));
}

} // namespace
