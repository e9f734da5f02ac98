// The review benchmarks' dictionary and database: 100001 words, every one rated, 94999 of them
// due at the benchmarks' moment, the others over the next year.
#pragma once

#include <cstddef>
#include <string>

#include "review/LocalDays.h"
#include "review/WordKey.h"

struct sqlite3;

namespace glyphora::bench {

inline constexpr int kBenchCards = 100001;
inline constexpr int kBenchDue = 94999;
/// A Tuesday morning in June 2026.
inline constexpr review::Seconds kBenchNow = 1781000000;

/// The key of row `row` of the benchmarks' dictionary.
review::WordKey KeyOfRow(int row);
/// Writes the dictionary whose rows have those keys.
bool WriteBenchDictionary(const std::string& path);
/// Makes the review database at `path` (which must not exist) with the cards of the dictionary
/// `identity`: each rated once; rows below kBenchDue due by kBenchNow, the others later.
bool FillReviewDatabase(const std::string& path, const std::string& identity, std::string& error);

/// The floor of starting a review: the same columns of the same card rows as a review reads,
/// through one prepared statement into plain structs, and the cards due by the end of the
/// benchmarks' review day sorted by due time. Returns how many are due.
std::size_t BareCardRead(sqlite3* db);

} // namespace glyphora::bench
