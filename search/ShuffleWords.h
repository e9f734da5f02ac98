// Shuffle: the words put into a random order.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Clock.h"
#include "core/Dictionary.h"
#include "core/DictionaryFile.h"

namespace glyphora {

/// A seed from the time of day, to the microsecond, as the program seeds every shuffle.
std::uint64_t ClockSeed(Clock& clock);

/// `ShuffleWords`: for i from WordCount down to 1, rows i and j change places, j being the
/// integer part of Next() x (i + 1). Every order can come out. The caller seeds `random`
/// (from ClockSeed, or a given seed). Fewer than two words stay as they are. The new order is
/// one change of the dictionary (also when it is the old one).
void ShuffleWords(Dictionary& dictionary, RandomSource& random);

/// The same shuffle on rows 0 to `lastRow` of records held as views.
void ShuffleRecords(std::vector<RecordView>& rows, int lastRow, RandomSource& random);

} // namespace glyphora
