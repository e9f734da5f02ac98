// The Fisher-Yates shuffle of the word table.
#include "search/ShuffleWords.h"

#include <algorithm>
#include <cmath>

namespace glyphora {

std::uint64_t ClockSeed(Clock& clock) {
    return static_cast<std::uint64_t>(std::llround(clock.SecondsSinceMidnight() * 1e6));
}

namespace {

template <class Row> void Shuffle(std::vector<Row>& rows, int lastRow, RandomSource& random) {
    for (int i = std::min(lastRow, static_cast<int>(rows.size()) - 1); i >= 1; --i) {
        // A source that ever returned 1.0 must not pick a row above i.
        const int j = std::min(i, static_cast<int>(random.Next() * (i + 1)));
        std::swap(rows[i], rows[std::max(j, 0)]);
    }
}

} // namespace

void ShuffleWords(Dictionary& dictionary, RandomSource& random) {
    std::vector<std::uint32_t> order(static_cast<std::size_t>(dictionary.WordCount() + 1));
    for (std::size_t row = 0; row < order.size(); ++row)
        order[row] = static_cast<std::uint32_t>(row);
    Shuffle(order, dictionary.WordCount(), random);
    dictionary.Reorder(order);
}

void ShuffleRecords(std::vector<RecordView>& rows, int lastRow, RandomSource& random) {
    Shuffle(rows, lastRow, random);
}

} // namespace glyphora
