// Local calendar days through the C library's time zone rules.
#include "review/LocalDays.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace glyphora::review {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

std::tm LocalParts(Seconds moment) {
    const auto t = static_cast<std::time_t>(moment);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size())
        return false;
    for (std::size_t i = at; i < at + count; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    std::from_chars(text.data() + at, text.data() + at + count, value);
    return true;
}

bool ValidDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1)
        return false;
    const Civil back = CivilFromDays(
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)));
    return back.month == static_cast<unsigned>(month) && back.day == static_cast<unsigned>(day);
}

} // namespace

// mktime with the clock change left to the C library (tm_isdst = -1).
Seconds LocalMoment(std::int64_t day, int hour, int minute, int second) {
    const Civil civil = CivilFromDays(day);
    std::tm parts{};
    parts.tm_year = static_cast<int>(civil.year - 1900);
    parts.tm_mon = static_cast<int>(civil.month) - 1;
    parts.tm_mday = static_cast<int>(civil.day);
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return static_cast<Seconds>(std::mktime(&parts));
}

std::int64_t LocalDay(Seconds moment) {
    const std::tm local = LocalParts(moment);
    return DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

Seconds StartOfLocalDay(std::int64_t day) {
    return LocalMoment(day, 0, 0, 0);
}

Seconds AddLocalDays(Seconds moment, int days) {
    const std::tm local = LocalParts(moment);
    return LocalMoment(LocalDay(moment) + days, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string FormatDay(std::int64_t day) {
    const Civil civil = CivilFromDays(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(civil.year),
                  civil.month, civil.day);
    return text;
}

std::string FormatLocalTime(Seconds moment) {
    const std::tm local = LocalParts(moment);
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d", local.tm_hour, local.tm_min);
    return FormatDay(LocalDay(moment)) + text;
}

std::optional<std::int64_t> ParseDay(std::string_view text) {
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, year) ||
        !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) || !ValidDate(year, month, day))
        return std::nullopt;
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

std::optional<Seconds> ParseTime(std::string_view text) {
    bool utc = false;
    if (!text.empty() && text.back() == 'Z') {
        utc = true;
        text.remove_suffix(1);
    }
    if (text.size() != 16 && text.size() != 19)
        return std::nullopt;
    const auto day = ParseDay(text.substr(0, 10));
    int hour = 0, minute = 0, second = 0;
    if (!day || text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' ||
        !Digits(text, 14, 2, minute) || hour > 23 || minute > 59)
        return std::nullopt;
    if (text.size() == 19 && (text[16] != ':' || !Digits(text, 17, 2, second) || second > 59))
        return std::nullopt;
    if (utc)
        return *day * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return LocalMoment(*day, hour, minute, second);
}

} // namespace glyphora::review
