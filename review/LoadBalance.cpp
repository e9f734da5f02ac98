// The spread of an interval: the fuzz ranges of the FSRS and Anki schedulers (15 % of the days
// from 2.5 to 7, 10 % from 7 to 20, 5 % beyond, one day more), a place in them chosen by a hash.
#include "review/LoadBalance.h"

#include <algorithm>
#include <cmath>

namespace glyphora::review {

namespace {

// splitmix64's finaliser: every bit of the input moves every bit of the output.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

struct Range {
    double start, end, factor;
};
constexpr Range kRanges[] = {{2.5, 7.0, 0.15}, {7.0, 20.0, 0.1}, {20.0, 1e18, 0.05}};

} // namespace

std::uint64_t StableHash(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

double SpreadFactor(std::uint64_t cardSeed, int reps) {
    const std::uint64_t bits = Mix(cardSeed ^ Mix(static_cast<std::uint64_t>(reps)));
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

int SpreadInterval(int days, int elapsedDays, int maximumDays, double factor) {
    if (days < 3)
        return days;
    const double interval = std::min(days, maximumDays);
    double delta = 1.0;
    for (const Range& range : kRanges)
        delta += range.factor * std::max(std::min(interval, range.end) - range.start, 0.0);
    const int highest = std::min(static_cast<int>(std::round(interval + delta)), maximumDays);
    int lowest = std::max(2, static_cast<int>(std::round(interval - delta)));
    if (interval > elapsedDays)
        lowest = std::max(lowest, elapsedDays + 1);
    lowest = std::min(lowest, highest);
    return static_cast<int>(std::floor(factor * (highest - lowest + 1) + lowest));
}

} // namespace glyphora::review
