// Reading groups and rows back from where the glyphs stand.
#include "glyphs/LayoutGrouping.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace glyphora {
namespace {

struct Box {
    const std::string* code;
    int left, top, width, height;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

int Overlap(int aStart, int aEnd, int bStart, int bEnd) {
    return std::min(aEnd, bEnd) - std::max(aStart, bStart);
}

// Stacked glyphs share a good part of their widths; glyphs side by side touch at most, or
// overlap by the twip that centring a row on whole twips may leave.
bool Stacked(const Box& a, const Box& b) {
    const int overlap = Overlap(a.left, a.Right(), b.left, b.Right());
    return overlap > 1 && overlap * 10 > std::min(a.width, b.width);
}

struct Row {
    std::vector<const Box*> boxes;
    int top = 0;
    int bottom = 0;
};

bool InRow(const Box& box, const Row& row) {
    const int overlap = Overlap(box.top, box.Bottom(), row.top, row.bottom);
    return overlap > 0 && overlap * 2 > std::min(box.height, row.bottom - row.top);
}

int Find(std::vector<int>& parent, int i) {
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

Quadrat QuadratOf(std::vector<const Box*> group) {
    std::sort(group.begin(), group.end(), [](const Box* a, const Box* b) {
        return a->top != b->top ? a->top < b->top : a->left < b->left;
    });
    std::vector<Row> rows;
    for (const Box* box : group) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [box](const Row& r) { return InRow(*box, r); });
        if (row == rows.end()) {
            rows.push_back({{box}, box->top, box->Bottom()});
            continue;
        }
        row->boxes.push_back(box);
        row->top = std::min(row->top, box->top);
        row->bottom = std::max(row->bottom, box->Bottom());
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.top < b.top; });
    Quadrat quadrat;
    for (Row& row : rows) {
        std::stable_sort(row.boxes.begin(), row.boxes.end(),
                         [](const Box* a, const Box* b) { return a->left < b->left; });
        auto& codes = quadrat.rows.emplace_back();
        for (const Box* box : row.boxes)
            codes.push_back(*box->code);
    }
    return quadrat;
}

} // namespace

Quadrats GroupingOfLayout(const GlyphSlots& slots, const PictureSizeOf& sizeOf, bool leftToRight) {
    std::vector<Box> boxes;
    for (const GlyphSlot& slot : slots.slot)
        if (slot.Filled()) {
            const PictureSize size = sizeOf(slot.code);
            boxes.push_back({&slot.code, slot.left, slot.top, size.width, size.height});
        }
    if (boxes.empty())
        return {};
    // Read from the right, a word is the mirror image of one read from the left.
    if (!leftToRight) {
        int right = boxes[0].Right();
        for (const Box& box : boxes)
            right = std::max(right, box.Right());
        for (Box& box : boxes)
            box.left = right - box.Right();
    }

    const int n = static_cast<int>(boxes.size());
    std::vector<int> parent(static_cast<std::size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Stacked(boxes[i], boxes[j]))
                parent[Find(parent, i)] = Find(parent, j);

    std::vector<std::vector<const Box*>> groups;
    std::vector<int> groupOf(static_cast<std::size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        const int root = Find(parent, i);
        if (groupOf[root] < 0) {
            groupOf[root] = static_cast<int>(groups.size());
            groups.emplace_back();
        }
        groups[groupOf[root]].push_back(&boxes[i]);
    }
    const auto leftOf = [](const std::vector<const Box*>& group) {
        int left = group[0]->left;
        for (const Box* box : group)
            left = std::min(left, box->left);
        return left;
    };
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const auto& a, const auto& b) { return leftOf(a) < leftOf(b); });

    Quadrats quadrats;
    for (const auto& group : groups)
        quadrats.push_back(QuadratOf(group));
    return quadrats;
}

std::optional<Quadrats> WordGrouping(std::string_view enrichedNotation, std::string_view library,
                                     std::string_view direction,
                                     const FolderPictureSizeOf& sizes) {
    GlyphSlots slots;
    if (!ReadEnrichedNotation(enrichedNotation, slots))
        return std::nullopt;
    return GroupingOfLayout(slots, WordPictureSizes(sizes, library, direction), direction == "L");
}

} // namespace glyphora
