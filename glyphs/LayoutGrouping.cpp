// Reading groups and rows back from where the glyphs stand.
#include "glyphs/LayoutGrouping.h"

#include <algorithm>
#include <vector>

namespace glyphora {
namespace {

struct Box {
    int sign; ///< which filled slot, in slot order
    int left, top, width, height;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

// Rows of a group from the top, the boxes of a row in reading order.
using Group = std::vector<std::vector<Box>>;

// Centring a row on whole twips may let neighbours overlap by a twip; they still only touch.
constexpr int kTouching = 1;

bool InRow(const Box& box, int rowTop, int rowBottom) {
    const int overlap = std::min(box.Bottom(), rowBottom) - std::max(box.top, rowTop);
    return overlap > 0 && overlap * 2 > std::min(box.height, rowBottom - rowTop);
}

Group RowsOf(std::vector<Box> boxes) {
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    struct Row {
        std::vector<Box> boxes;
        int top, bottom;
    };
    std::vector<Row> rows;
    for (const Box& box : boxes) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&box](const Row& r) { return InRow(box, r.top, r.bottom); });
        if (row == rows.end()) {
            rows.push_back({{box}, box.top, box.Bottom()});
            continue;
        }
        row->boxes.push_back(box);
        row->top = std::min(row->top, box.top);
        row->bottom = std::max(row->bottom, box.Bottom());
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.top < b.top; });
    Group group;
    for (Row& row : rows) {
        std::stable_sort(row.boxes.begin(), row.boxes.end(),
                         [](const Box& a, const Box& b) { return a.left < b.left; });
        group.push_back(std::move(row.boxes));
    }
    return group;
}

// Groups are the stretches between the places where no glyph reaches across: from the left,
// a glyph belongs to the group before it when it starts inside that group's width.
std::vector<Group> GroupsOf(std::vector<Box> boxes) {
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.left < b.left; });
    std::vector<std::vector<Box>> columns;
    int right = 0;
    for (const Box& box : boxes) {
        if (columns.empty() || box.left >= right - kTouching) {
            columns.emplace_back();
            right = box.Right();
        }
        columns.back().push_back(box);
        right = std::max(right, box.Right());
    }
    std::vector<Group> groups;
    for (auto& column : columns)
        groups.push_back(RowsOf(std::move(column)));
    return groups;
}

bool SameRows(const Group& a, const Group& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size())
            return false;
        for (std::size_t s = 0; s < a[r].size(); ++s)
            if (a[r][s].sign != b[r][s].sign)
                return false;
    }
    return true;
}

// A group read from a hand-made arrangement, or cut out of a larger quadrat, may not stand as
// its own layout would put it. It is laid out alone and read again until it reads as itself, so
// that what is read lays out into what reads back the same.
void AppendSettled(const Group& group, std::vector<Group>& out, int depth) {
    Quadrat shape;
    std::vector<PictureSize> sizes;
    for (const auto& row : group) {
        auto& codes = shape.rows.emplace_back();
        for (const Box& box : row) {
            codes.emplace_back();
            sizes.push_back({box.width, box.height});
        }
    }
    const QuadratPlacement placement = PlaceQuadrats({shape}, sizes);
    std::vector<Box> laid;
    std::size_t i = 0;
    for (const auto& row : group)
        for (const Box& box : row) {
            laid.push_back(box);
            laid.back().left = placement.points[i].left;
            laid.back().top = placement.points[i].top;
            ++i;
        }
    std::vector<Group> again = GroupsOf(std::move(laid));
    if (depth >= kSlotCount || (again.size() == 1 && SameRows(again[0], group))) {
        out.push_back(group);
        return;
    }
    for (const Group& part : again)
        AppendSettled(part, out, depth + 1);
}

} // namespace

Quadrats GroupingOfLayout(const GlyphSlots& slots, const PictureSizeOf& sizeOf, bool leftToRight) {
    std::vector<Box> boxes;
    for (int i = 0; i < kSlotCount; ++i)
        if (slots.slot[i].Filled()) {
            const PictureSize size = sizeOf(slots.slot[i].code);
            boxes.push_back({i, slots.slot[i].left, slots.slot[i].top, size.width, size.height});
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

    std::vector<Group> groups;
    for (const Group& group : GroupsOf(std::move(boxes)))
        AppendSettled(group, groups, 0);
    Quadrats quadrats;
    for (const Group& group : groups) {
        Quadrat& quadrat = quadrats.emplace_back();
        for (const auto& row : group) {
            auto& codes = quadrat.rows.emplace_back();
            for (const Box& box : row)
                codes.push_back(slots.slot[box.sign].code);
        }
    }
    return quadrats;
}

std::optional<Quadrats> WordGrouping(std::string_view enrichedNotation, std::string_view library,
                                     std::string_view direction, const FolderPictureSizeOf& sizes) {
    GlyphSlots slots;
    if (!ReadEnrichedNotation(enrichedNotation, slots))
        return std::nullopt;
    return GroupingOfLayout(slots, WordPictureSizes(sizes, library, direction), direction == "L");
}

} // namespace glyphora
