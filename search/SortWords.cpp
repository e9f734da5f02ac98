// The comb sort of the dictionary, run on keys prepared once per row.
#include "search/SortWords.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "glyphs/TransliterationFiles.h"
#include "search/GardinerOrder.h"
#include "search/UpperCase.h"

namespace glyphora {

namespace {

// A text key with its first eight bytes packed big-endian, so that most comparisons are one
// integer comparison. Shorter texts are padded with zero bytes; equal heads fall back to the
// whole texts, which keeps the order of plain byte comparison.
struct TextKey {
    std::uint64_t head;
    const char* data;
    std::uint32_t size;
    std::uint32_t row;
};

std::uint64_t Head(std::string_view s) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i)
        head = (head << 8) | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
    return head;
}

bool TextGreater(const TextKey& a, const TextKey& b) {
    if (a.head != b.head)
        return a.head > b.head;
    return std::string_view(a.data, a.size) > std::string_view(b.data, b.size);
}

int ExpectedPasses(int lastRow) {
    int passes = 1;
    for (int gap = lastRow; gap > 1; gap = NextCombGap(gap))
        ++passes;
    return passes;
}

template <class Item, class Greater>
SortOutcome CombSort(std::vector<Item>& items, Greater greater, const SortPassDone& afterPass) {
    const int last = static_cast<int>(items.size()) - 1;
    if (last < 1)
        return SortOutcome::Sorted;
    const int expected = ExpectedPasses(last);
    int gap = last;
    int passes = 0;
    bool swapped = false;
    do {
        gap = NextCombGap(gap);
        swapped = false;
        for (int i = 0; i + gap <= last; ++i) {
            if (greater(items[i], items[i + gap])) {
                std::swap(items[i], items[i + gap]);
                swapped = true;
            }
        }
        ++passes;
        const bool finished = gap == 1 && !swapped;
        if (afterPass) {
            const double fraction =
                finished ? 1.0 : std::min(0.99, static_cast<double>(passes) / (expected + 1));
            if (!afterPass({passes, gap, finished, fraction}))
                return finished ? SortOutcome::Sorted : SortOutcome::Cancelled;
        }
    } while (gap > 1 || swapped);
    return SortOutcome::Sorted;
}

// Puts the rows into the order the keys reached: row k becomes the row that was at order[k].
// Follows each cycle of the permutation, so only one row is ever held aside.
void ApplyOrder(DictionaryStore& store, std::vector<std::uint32_t>& order) {
    for (std::uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        WordRecord held = std::move(store.Words[start]);
        std::uint32_t k = start;
        while (order[k] != start) {
            const std::uint32_t from = order[k];
            store.Words[k] = std::move(store.Words[from]);
            order[k] = k;
            k = from;
        }
        store.Words[k] = std::move(held);
        order[k] = k;
    }
}

template <class Item, class Greater, class RowOf>
SortOutcome SortItems(DictionaryStore& store, std::vector<Item>& items, bool reverse,
                      Greater greater, RowOf rowOf, const SortPassDone& afterPass) {
    const SortOutcome outcome =
        reverse ? CombSort(
                      items, [&](const Item& a, const Item& b) { return greater(b, a); }, afterPass)
                : CombSort(items, greater, afterPass);
    std::vector<std::uint32_t> order(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        order[k] = rowOf(items[k]);
    ApplyOrder(store, order);
    return outcome;
}

SortOutcome SortByGardiner(DictionaryStore& store, int count, const SortOptions& options,
                           const SortPassDone& afterPass) {
    GardinerKeys keys;
    std::size_t bytes = 0;
    for (int row = 0; row < count; ++row)
        bytes += store.Words[row][GardinerNotation].size();
    keys.Reserve(static_cast<std::size_t>(count), bytes);
    std::string upper;
    for (int row = 0; row < count; ++row) {
        const std::string& notation = store.Words[row][GardinerNotation];
        if (options.caseSensitive) {
            keys.Add(notation);
        } else {
            upper = notation;
            UpperCaseInPlace(upper);
            keys.Add(upper);
        }
    }
    std::vector<std::uint32_t> items(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        items[row] = static_cast<std::uint32_t>(row);
    return SortItems(
        store, items, options.reverse,
        [&keys](std::uint32_t a, std::uint32_t b) { return keys.Greater(a, b); },
        [](std::uint32_t row) { return row; }, afterPass);
}

SortOutcome SortByText(DictionaryStore& store, int count, const SortOptions& options,
                       const TransliterationTables& tables, const SortPassDone& afterPass) {
    const bool classic = options.key == SortKey::TransliterationClassic;
    const int field = classic ? static_cast<int>(Transliteration) : static_cast<int>(options.key);
    // Keys that differ from the field's text live in one block of memory.
    std::string block;
    std::vector<std::size_t> starts;
    const bool transformed = classic || !options.caseSensitive;
    if (transformed) {
        starts.reserve(static_cast<std::size_t>(count) + 1);
        for (int row = 0; row < count; ++row) {
            starts.push_back(block.size());
            const std::string& text = store.Words[row][field];
            const std::size_t from = block.size();
            block += classic ? MapTransliteration(tables, text, 0) : text;
            if (!options.caseSensitive)
                std::for_each(block.begin() + static_cast<std::ptrdiff_t>(from), block.end(),
                              [](char& ch) { ch = UpperCaseByte(ch); });
        }
        starts.push_back(block.size());
    }
    std::vector<TextKey> items(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        const std::string_view key =
            transformed ? std::string_view(block).substr(starts[row], starts[row + 1] - starts[row])
                        : std::string_view(store.Words[row][field]);
        items[row] = {Head(key), key.data(), static_cast<std::uint32_t>(key.size()),
                      static_cast<std::uint32_t>(row)};
    }
    return SortItems(
        store, items, options.reverse, TextGreater, [](const TextKey& key) { return key.row; },
        afterPass);
}

} // namespace

int NextCombGap(int gap) {
    if (gap <= 1)
        return gap;
    gap = static_cast<int>(gap / 1.3);
    return gap == 9 || gap == 10 ? 11 : gap;
}

bool IsSortKey(SortKey key) {
    switch (key) {
    case SortKey::Gardiner:
    case SortKey::TransliterationMdc:
    case SortKey::Meaning:
    case SortKey::Comment:
    case SortKey::TransliterationClassic:
        return true;
    default:
        return false;
    }
}

SortOutcome SortWords(DictionaryStore& store, const SortOptions& options,
                      const TransliterationTables& tables, const SortPassDone& afterPass) {
    if (!IsSortKey(options.key))
        return SortOutcome::Cancelled;
    store.DictionaryChanged = true;
    const int count = std::min(store.WordCount, kLastRow) + 1;
    if (count < 2)
        return SortOutcome::Sorted;
    if (options.key == SortKey::Gardiner)
        return SortByGardiner(store, count, options, afterPass);
    return SortByText(store, count, options, tables, afterPass);
}

} // namespace glyphora
