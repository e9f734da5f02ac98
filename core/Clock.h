// The clock and the random source, injectable so that tests can fix time and chance.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace glyphora {

struct CalendarDate {
    int year = 2000;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since midnight, with fractions.
    virtual double SecondsSinceMidnight() = 0;
    virtual CalendarDate Today() = 0;
    /// The same moment as seconds since 1970-01-01 UTC; by default Today() at
    /// SecondsSinceMidnight() in local time, so that a clock a test sets stays consistent.
    virtual std::int64_t SecondsSinceEpoch();
};

/// Numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint64_t seed) = 0;
    virtual double Next() = 0;
};

/// The real clock of the machine.
class SystemClock final : public Clock {
public:
    double SecondsSinceMidnight() override;
    CalendarDate Today() override;
    std::int64_t SecondsSinceEpoch() override;
};

/// A seedable generator (std::mt19937_64 underneath).
class StandardRandom final : public RandomSource {
public:
    explicit StandardRandom(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed) override;
    double Next() override;

private:
    std::mt19937_64 engine_;
};

/// A date as "d mmmm yyyy", e.g. "3 March 2011".
std::string FormatLongDate(const CalendarDate& date);

} // namespace glyphora
