// Calendar days in local time: what "due today" and "in three days" mean to the learner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glyphora::review {

/// Seconds since 1970-01-01 00:00 UTC.
using Seconds = std::int64_t;

inline constexpr Seconds kSecondsPerDay = 86400;

/// The local calendar day of a moment, counted in days since 1970-01-01.
std::int64_t LocalDay(Seconds moment);
/// The first second of a local calendar day.
Seconds StartOfLocalDay(std::int64_t day);
/// The same local time of day, `days` calendar days later (a day with a clock change is still
/// one day).
Seconds AddLocalDays(Seconds moment, int days);

/// The moment of a local time of day on a local day (a time a clock change skips is taken as
/// the moment just after the gap).
Seconds LocalMoment(std::int64_t day, int hour, int minute, int second);

/// "YYYY-MM-DD" of a local day.
std::string FormatDay(std::int64_t day);
/// "YYYY-MM-DD HH:MM" in local time.
std::string FormatLocalTime(Seconds moment);
/// The local day of "YYYY-MM-DD", or nullopt for anything else (or a date that does not exist).
std::optional<std::int64_t> ParseDay(std::string_view text);
/// "YYYY-MM-DDTHH:MM[:SS]" in local time, or with a final "Z" in UTC; nullopt otherwise.
std::optional<Seconds> ParseTime(std::string_view text);

} // namespace glyphora::review
