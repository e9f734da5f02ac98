// Reading groups and rows back from where the glyphs stand. An export reads every word of a
// dictionary this way, so the reading works on fixed arrays of at most kSlotCount glyphs and
// allocates nothing.
#include "glyphs/LayoutGrouping.h"

#include <algorithm>

namespace glyphora {
namespace {

struct Box {
    int sign; ///< which filled slot, in slot order
    int left, top, width, height;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

// Glyphs in reading order, each with how it joins the one before: the groups one after the
// other, the rows of a group from the top, the glyphs of a row in reading order.
struct Reading {
    std::array<Box, kSlotCount> boxes;
    std::array<SignJoin, kSlotCount> joins;
    int count = 0;

    void Add(const Box& box, SignJoin join) {
        boxes[std::size_t(count)] = box;
        joins[std::size_t(count)] = join;
        ++count;
    }
};

// Centring a row on whole twips may let neighbours overlap by a twip; they still only touch.
constexpr int kTouching = 1;

// The result of a stable sort is the only one its order allows: an insertion sort gives it
// without the buffer std::stable_sort asks for.
template <typename T, typename Less> void InsertionSort(std::span<T> items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = items[i];
        std::size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j)
            items[j] = items[j - 1];
        items[j] = item;
    }
}

bool InRow(const Box& box, int rowTop, int rowBottom) {
    const int overlap = std::min(box.Bottom(), rowBottom) - std::max(box.top, rowTop);
    return overlap > 0 && overlap * 2 > std::min(box.height, rowBottom - rowTop);
}

// The rows of one group, from the top, the boxes of a row from the left.
void ReadRows(std::span<Box> boxes, Reading& out) {
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    struct Row {
        int top, bottom, first;
    };
    std::array<Row, kSlotCount> rows;
    std::array<int, kSlotCount> rowOf;
    std::size_t rowCount = 0;
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const Box& box = boxes[b];
        std::size_t r = 0;
        while (r < rowCount && !InRow(box, rows[r].top, rows[r].bottom))
            ++r;
        if (r == rowCount)
            rows[rowCount++] = {box.top, box.Bottom(), int(r)};
        rows[r].top = std::min(rows[r].top, box.top);
        rows[r].bottom = std::max(rows[r].bottom, box.Bottom());
        rowOf[b] = int(r);
    }
    // Rows by their tops, rows of one top in the order they began.
    InsertionSort(std::span(rows.data(), rowCount),
                  [](const Row& a, const Row& b) { return a.top < b.top; });
    for (std::size_t r = 0; r < rowCount; ++r) {
        std::array<Box, kSlotCount> row;
        std::size_t length = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b)
            if (rowOf[b] == rows[r].first)
                row[length++] = boxes[b];
        InsertionSort(std::span(row.data(), length),
                      [](const Box& a, const Box& b) { return a.left < b.left; });
        for (std::size_t b = 0; b < length; ++b)
            out.Add(row[b], b > 0   ? SignJoin::Beside
                            : r > 0 ? SignJoin::Below
                                    : SignJoin::NewGroup);
    }
}

// Groups are the stretches between the places where no glyph reaches across: from the left,
// a glyph belongs to the group before it when it starts inside that group's width.
void ReadGroups(std::span<Box> boxes, Reading& out) {
    InsertionSort(boxes, [](const Box& a, const Box& b) { return a.left < b.left; });
    std::size_t begin = 0;
    int right = 0;
    for (std::size_t b = 0; b <= boxes.size(); ++b) {
        if (b == 0 || b == boxes.size() || boxes[b].left >= right - kTouching) {
            if (b == begin + 1)
                out.Add(boxes[begin], SignJoin::NewGroup); // a glyph alone is its one row
            else if (b > begin)
                ReadRows(boxes.subspan(begin, b - begin), out);
            begin = b;
            if (b == boxes.size())
                break;
            right = boxes[b].Right();
        }
        right = std::max(right, boxes[b].Right());
    }
}

// The group that starts at `first` in a reading: up to the next NewGroup.
std::size_t GroupEnd(const Reading& reading, std::size_t first) {
    std::size_t end = first + 1;
    while (end < std::size_t(reading.count) && reading.joins[end] != SignJoin::NewGroup)
        ++end;
    return end;
}

// A group read from a hand-made arrangement, or cut out of a larger quadrat, may not stand as
// its own layout would put it. It is laid out alone and read again until it reads as itself, so
// that what is read lays out into what reads back the same.
void AppendSettled(std::span<const Box> group, std::span<const SignJoin> joins, Reading& out,
                   int depth) {
    const auto keep = [&] {
        for (std::size_t b = 0; b < group.size(); ++b)
            out.Add(group[b], joins[b]);
    };
    // A glyph alone stands as its own layout puts it, whatever its place: most groups are one.
    if (group.size() == 1) {
        keep();
        return;
    }
    std::array<int, kSlotCount> rowLengths{};
    std::size_t rows = 0;
    std::array<PictureSize, kSlotCount> sizes;
    for (std::size_t b = 0; b < group.size(); ++b) {
        if (b == 0 || joins[b] != SignJoin::Beside)
            ++rows;
        ++rowLengths[rows - 1];
        sizes[b] = {group[b].width, group[b].height};
    }
    std::array<SlotPoint, kSlotCount> points;
    PlaceGroupAlone(std::span(rowLengths.data(), rows), std::span(sizes.data(), group.size()),
                    std::span(points.data(), group.size()));
    std::array<Box, kSlotCount> laid;
    for (std::size_t b = 0; b < group.size(); ++b) {
        laid[b] = group[b];
        laid[b].left = points[b].left;
        laid[b].top = points[b].top;
    }
    Reading again;
    ReadGroups(std::span(laid.data(), group.size()), again);
    const bool same = GroupEnd(again, 0) == group.size() &&
                      std::equal(group.begin(), group.end(), again.boxes.begin(),
                                 [](const Box& a, const Box& b) { return a.sign == b.sign; }) &&
                      std::equal(joins.begin(), joins.end(), again.joins.begin());
    if (depth >= kSlotCount || same) {
        keep();
        return;
    }
    for (std::size_t first = 0; first < std::size_t(again.count);) {
        const std::size_t end = GroupEnd(again, first);
        AppendSettled(std::span(again.boxes.data() + first, end - first),
                      std::span(again.joins.data() + first, end - first), out, depth + 1);
        first = end;
    }
}

} // namespace

SlotReading ReadSlotGrouping(const GlyphSlots& slots,
                             std::span<const PictureSize, kSlotCount> sizes, bool leftToRight) {
    std::array<Box, kSlotCount> boxes;
    std::size_t count = 0;
    for (int i = 0; i < kSlotCount; ++i)
        if (slots.slot[std::size_t(i)].Filled())
            boxes[count++] = {i, slots.slot[std::size_t(i)].left, slots.slot[std::size_t(i)].top,
                              sizes[std::size_t(i)].width, sizes[std::size_t(i)].height};
    SlotReading reading;
    if (count == 0)
        return reading;
    // Read from the right, a word is the mirror image of one read from the left.
    if (!leftToRight) {
        int right = boxes[0].Right();
        for (std::size_t b = 0; b < count; ++b)
            right = std::max(right, boxes[b].Right());
        for (std::size_t b = 0; b < count; ++b)
            boxes[b].left = right - boxes[b].Right();
    }

    Reading groups;
    ReadGroups(std::span(boxes.data(), count), groups);
    Reading settled;
    for (std::size_t first = 0; first < std::size_t(groups.count);) {
        const std::size_t end = GroupEnd(groups, first);
        AppendSettled(std::span(groups.boxes.data() + first, end - first),
                      std::span(groups.joins.data() + first, end - first), settled, 0);
        first = end;
    }
    reading.count = settled.count;
    for (std::size_t b = 0; b < std::size_t(settled.count); ++b) {
        reading.slot[b] = static_cast<std::uint8_t>(settled.boxes[b].sign);
        reading.join[b] = settled.joins[b];
    }
    return reading;
}

Quadrats GroupingOfLayout(const GlyphSlots& slots, const PictureSizeOf& sizeOf, bool leftToRight) {
    std::array<PictureSize, kSlotCount> sizes{};
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (slots.slot[i].Filled())
            sizes[i] = sizeOf(slots.slot[i].code);
    const SlotReading reading = ReadSlotGrouping(slots, sizes, leftToRight);
    std::vector<std::string> codes;
    for (std::size_t s = 0; s < std::size_t(reading.count); ++s)
        codes.push_back(slots.slot[reading.slot[s]].code);
    return QuadratsOfJoins(codes, std::span(reading.join.data(), codes.size()));
}

std::optional<Quadrats> WordGrouping(std::string_view enrichedNotation, std::string_view library,
                                     std::string_view direction, const FolderPictureSizeOf& sizes) {
    GlyphSlots slots;
    if (!ReadEnrichedNotation(enrichedNotation, slots))
        return std::nullopt;
    return GroupingOfLayout(slots, WordPictureSizes(sizes, library, direction), direction == "L");
}

} // namespace glyphora
