// The machine's clock and the standard random source.
#include "core/Clock.h"

#include <chrono>
#include <ctime>

namespace glyphora {

double SystemClock::SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction =
        duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

CalendarDate SystemClock::Today() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int64_t SystemClock::SecondsSinceEpoch() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t Clock::SecondsSinceEpoch() {
    const CalendarDate date = Today();
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_isdst = -1;
    const double seconds = SecondsSinceMidnight();
    return static_cast<std::int64_t>(std::mktime(&local)) + static_cast<std::int64_t>(seconds);
}

void StandardRandom::Seed(std::uint64_t seed) {
    engine_.seed(seed);
}

double StandardRandom::Next() {
    // The top 53 bits, scaled: exactly representable and always below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::string FormatLongDate(const CalendarDate& date) {
    static const char* const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    const int month = (date.month >= 1 && date.month <= 12) ? date.month : 1;
    return std::to_string(date.day) + " " + kMonths[month - 1] + " " + std::to_string(date.year);
}

} // namespace glyphora
