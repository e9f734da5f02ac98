// The Fisher-Yates shuffle of the word table.
#include "search/ShuffleWords.h"

#include <algorithm>
#include <cmath>

#include "search/SwapRows.h"

namespace glyphora {

std::uint64_t ClockSeed(Clock& clock) {
    return static_cast<std::uint64_t>(std::llround(clock.SecondsSinceMidnight() * 1e6));
}

void ShuffleWords(DictionaryStore& store, RandomSource& random) {
    store.DictionaryChanged = true;
    for (int i = std::min(store.WordCount, kLastRow); i >= 1; --i) {
        // A source that ever returned 1.0 must not pick a row above i.
        const int j = std::min(i, static_cast<int>(random.Next() * (i + 1)));
        SwapRows(store, i, std::max(j, 0));
    }
}

} // namespace glyphora
