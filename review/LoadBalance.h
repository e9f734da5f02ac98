// Load balance: intervals of three days and more moved a little, by an amount fixed by the card,
// so that the words begun on one day do not all come back on one later day, and the same ratings
// still give the same schedule at every run.
#pragma once

#include <cstdint>
#include <string_view>

namespace glyphora::review {

/// A number in [0, 1) that stays the same for one card at one repetition.
double SpreadFactor(std::uint64_t cardSeed, int reps);

/// `days` moved within its spread (none below 3 days; up to about 5 % of long intervals, more of
/// short ones), never below `elapsedDays` + 1 when `days` is longer than that, never above
/// `maximumDays`; `factor` from SpreadFactor picks the place.
int SpreadInterval(int days, int elapsedDays, int maximumDays, double factor);

/// FNV-1a of bytes, for seeds that every build and every run compute alike.
std::uint64_t StableHash(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull);

} // namespace glyphora::review
