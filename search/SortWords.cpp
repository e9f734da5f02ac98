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

// A text key with its first sixteen bytes packed big-endian into two numbers, so that most
// comparisons are integer comparisons. Shorter texts are padded with zero bytes; equal heads
// fall back to the whole texts, which keeps the order of plain byte comparison.
struct TextKey {
    std::uint64_t head;
    std::uint64_t next;
    const char* data;
    std::uint32_t size;
    std::uint32_t row;

    std::string_view Text() const { return {data, size}; }
};

std::uint64_t Packed(std::string_view s, std::size_t from) {
    std::uint64_t packed = 0;
    for (std::size_t i = from; i < from + 8; ++i)
        packed = (packed << 8) | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
    return packed;
}

bool TextLess(const TextKey& a, const TextKey& b) {
    if (a.head != b.head)
        return a.head < b.head;
    if (a.next != b.next)
        return a.next < b.next;
    return a.Text() < b.Text();
}

// The rank of each of `count` texts among the distinct ones, in byte order.
template <class TextOf> std::vector<std::uint32_t> TextRanks(int count, TextOf textOf) {
    std::vector<TextKey> keys(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        const std::string_view text = textOf(row);
        keys[row] = {Packed(text, 0), Packed(text, 8), text.data(),
                     static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(row)};
    }
    std::sort(keys.begin(), keys.end(), TextLess);
    std::vector<std::uint32_t> ranks(static_cast<std::size_t>(count));
    std::uint32_t rank = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k > 0 && TextLess(keys[k - 1], keys[k]))
            ++rank;
        ranks[keys[k].row] = rank;
    }
    return ranks;
}

// A text key reduced to its rank among the distinct keys: byte order is a total order, so two
// ranks compare exactly as their texts do, and the comb sort makes the same exchanges on them.
struct RankedRow {
    std::uint32_t rank;
    std::uint32_t row;
};

// A Gardiner key: its summary, the rank of its changed text among all of them (that text is
// compared by bytes, a total order), its index in GardinerKeys and its row.
struct GardinerItem {
    GardinerKeys::Summary summary;
    std::uint32_t textRank;
    std::uint32_t key;
    std::uint32_t row;
};

// GardinerKeys::Greater, answered from the summaries where they suffice: equal heads of packed
// first pieces mean equal first pieces, the packed pieces after them compare in turn, and once
// the pieces both notations have are all equal, the changed texts decide. First pieces too long
// to pack (a long number or category) hold only their first characters and category letter in
// the head: when those are equal too, the full rule decides.
bool GardinerItemGreater(const GardinerKeys& keys, const GardinerItem& a, const GardinerItem& b) {
    const GardinerKeys::Summary& x = a.summary;
    const GardinerKeys::Summary& y = b.summary;
    if (x.head != y.head)
        return x.head > y.head;
    // Equal heads are packed on both sides or on neither.
    if (x.packed == 0)
        return keys.Greater(a.key, b.key);
    const int common = std::min(x.pieceCount, y.pieceCount);
    const int packed = std::min(x.packed, y.packed);
    // Pieces 0 to k - 1 are known to be equal at the top of each round.
    for (int k = 1;; ++k) {
        if (k == common)
            return a.textRank > b.textRank;
        if (k >= packed)
            return keys.Greater(a.key, b.key);
        if (x.next[k - 1] != y.next[k - 1])
            return x.next[k - 1] > y.next[k - 1];
    }
}

int ExpectedPasses(int lastRow) {
    int passes = 1;
    for (int gap = lastRow; gap > 1; gap = NextCombGap(gap))
        ++passes;
    return passes;
}

// The comb sort itself. `beforeGapOne` runs once, before the first pass of gap 1: those passes
// compare neighbours, so the keys are laid out in memory in the items' order there.
template <class Item, class Greater, class Relayout>
SortOutcome CombSort(std::vector<Item>& items, Greater greater, Relayout beforeGapOne,
                     const SortPassDone& afterPass) {
    const int last = static_cast<int>(items.size()) - 1;
    if (last < 1)
        return SortOutcome::Sorted;
    const int expected = ExpectedPasses(last);
    int gap = last;
    int passes = 0;
    bool swapped = false;
    bool laidOut = false;
    // In a pass of gap 1, the pairs from `settled` on were compared by the pass before and not
    // exchanged. Until an exchange brings a new item among them, comparing them again gives the
    // same answers, so the pass ends there with the exchanges the full pass would make.
    int settled = last;
    do {
        gap = NextCombGap(gap);
        if (gap == 1 && !laidOut) {
            beforeGapOne(items);
            laidOut = true;
        }
        swapped = false;
        int lastExchange = -1;
        for (int i = 0; i + gap <= last; ++i) {
            if (gap == 1 && i >= settled && lastExchange != i - 1)
                break;
            if (greater(items[i], items[i + gap])) {
                std::swap(items[i], items[i + gap]);
                swapped = true;
                lastExchange = i;
            }
        }
        if (gap == 1)
            settled = lastExchange + 1;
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
template <class Row> void ApplyOrder(std::vector<Row>& rows, std::vector<std::uint32_t>& order) {
    for (std::uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        Row held = std::move(rows[start]);
        std::uint32_t k = start;
        while (order[k] != start) {
            const std::uint32_t from = order[k];
            rows[k] = std::move(rows[from]);
            order[k] = k;
            k = from;
        }
        rows[k] = std::move(held);
        order[k] = k;
    }
}

// The comb sort of the items; `order` receives the order the rows are to take (see ApplyOrder).
template <class Item, class Greater, class Relayout>
SortOutcome SortItems(std::vector<Item>& items, bool reverse, Greater greater, Relayout relayout,
                      const SortPassDone& afterPass, std::vector<std::uint32_t>& order) {
    const SortOutcome outcome =
        reverse ? CombSort(
                      items, [&](const Item& a, const Item& b) { return greater(b, a); }, relayout,
                      afterPass)
                : CombSort(items, greater, relayout, afterPass);
    order.resize(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        order[k] = items[k].row;
    return outcome;
}

template <class Rows>
SortOutcome SortByGardiner(const Rows& rows, int count, const SortOptions& options,
                           const SortPassDone& afterPass, std::vector<std::uint32_t>& order) {
    GardinerKeys keys;
    std::size_t bytes = 0;
    for (int row = 0; row < count; ++row)
        bytes += rows[row][GardinerNotation].size();
    keys.Reserve(static_cast<std::size_t>(count), bytes);
    std::string upper;
    for (int row = 0; row < count; ++row) {
        const std::string_view notation = rows[row][GardinerNotation];
        if (options.caseSensitive) {
            keys.Add(notation);
        } else {
            upper.assign(notation);
            UpperCaseInPlace(upper);
            keys.Add(upper);
        }
    }
    const std::vector<std::uint32_t> ranks =
        TextRanks(count, [&keys](int row) { return keys.Changed(row); });
    std::vector<GardinerItem> items(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        items[row] = {keys.Summarize(row), ranks[row], static_cast<std::uint32_t>(row),
                      static_cast<std::uint32_t>(row)};
    const auto greater = [&keys](const GardinerItem& a, const GardinerItem& b) {
        return GardinerItemGreater(keys, a, b);
    };
    const auto relayout = [&keys](std::vector<GardinerItem>& sorted) {
        std::vector<std::uint32_t> order(sorted.size());
        for (std::size_t k = 0; k < sorted.size(); ++k) {
            order[k] = sorted[k].key;
            sorted[k].key = static_cast<std::uint32_t>(k);
        }
        keys.Reorder(order);
    };
    return SortItems(items, options.reverse, greater, relayout, afterPass, order);
}

const std::string& AsString(const std::string& text, std::string&) {
    return text;
}
const std::string& AsString(std::string_view text, std::string& scratch) {
    scratch.assign(text);
    return scratch;
}

template <class Rows>
SortOutcome SortByText(const Rows& rows, int count, const SortOptions& options,
                       const TransliterationTables& tables, const SortPassDone& afterPass,
                       std::vector<std::uint32_t>& order) {
    const bool classic = options.key == SortKey::TransliterationClassic;
    const int field = classic ? static_cast<int>(Transliteration) : static_cast<int>(options.key);
    // In the transliteration alphabet a capital is another letter than its small form (h and H,
    // s and S), so the classic order always compares case-sensitively.
    const bool foldCase = !options.caseSensitive && !classic;
    // Keys that differ from the field's text live in one block of memory.
    std::string block;
    std::vector<std::size_t> starts;
    const bool transformed = classic || foldCase;
    if (transformed) {
        starts.reserve(static_cast<std::size_t>(count) + 1);
        std::string scratch;
        for (int row = 0; row < count; ++row) {
            starts.push_back(block.size());
            const std::size_t from = block.size();
            if (classic)
                block += MapTransliteration(tables, AsString(rows[row][field], scratch), 0);
            else
                block.append(rows[row][field]);
            if (foldCase)
                std::for_each(block.begin() + static_cast<std::ptrdiff_t>(from), block.end(),
                              [](char& ch) { ch = UpperCaseByte(ch); });
        }
        starts.push_back(block.size());
    }
    const std::vector<std::uint32_t> ranks = TextRanks(count, [&](int row) {
        return transformed
                   ? std::string_view(block).substr(starts[row], starts[row + 1] - starts[row])
                   : std::string_view(rows[row][field]);
    });
    std::vector<RankedRow> items(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        items[row] = {ranks[row], static_cast<std::uint32_t>(row)};
    return SortItems(
        items, options.reverse,
        [](const RankedRow& a, const RankedRow& b) { return a.rank > b.rank; },
        [](std::vector<RankedRow>&) {}, afterPass, order);
}

// The order rows 0 to lastRow are to take (row k the one at order[k]); empty when fewer than two
// rows leave nothing to sort.
template <class Rows>
SortOutcome SortOrder(const Rows& rows, int lastRow, const SortOptions& options,
                      const TransliterationTables& tables, const SortPassDone& afterPass,
                      std::vector<std::uint32_t>& order) {
    const int count = std::min(lastRow, static_cast<int>(rows.size()) - 1) + 1;
    if (count < 2)
        return SortOutcome::Sorted;
    if (options.key == SortKey::Gardiner)
        return SortByGardiner(rows, count, options, afterPass, order);
    return SortByText(rows, count, options, tables, afterPass, order);
}

// The rows of a Dictionary as the sort reads a table.
struct DictionaryRows {
    const Dictionary& dictionary;
    std::size_t size() const { return static_cast<std::size_t>(dictionary.WordCount() + 1); }
    const WordRecord& operator[](int row) const { return dictionary.Word(row); }
};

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

SortOutcome SortWords(Dictionary& dictionary, const SortOptions& options,
                      const TransliterationTables& tables, const SortPassDone& afterPass) {
    if (!IsSortKey(options.key))
        return SortOutcome::Cancelled;
    std::vector<std::uint32_t> order;
    const SortOutcome outcome = SortOrder(DictionaryRows{dictionary}, dictionary.WordCount(),
                                          options, tables, afterPass, order);
    if (order.empty()) {
        order.resize(static_cast<std::size_t>(dictionary.WordCount() + 1));
        for (std::size_t row = 0; row < order.size(); ++row)
            order[row] = static_cast<std::uint32_t>(row);
    }
    dictionary.Reorder(order);
    return outcome;
}

SortOutcome SortRecords(std::vector<RecordView>& rows, int lastRow, const SortOptions& options,
                        const TransliterationTables& tables, const SortPassDone& afterPass) {
    if (!IsSortKey(options.key))
        return SortOutcome::Cancelled;
    std::vector<std::uint32_t> order;
    const SortOutcome outcome = SortOrder(rows, lastRow, options, tables, afterPass, order);
    ApplyOrder(rows, order);
    return outcome;
}

} // namespace glyphora
