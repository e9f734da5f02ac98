// Groups side by side, rows stacked and centred on each other.
#include "glyphs/QuadratLayout.h"

#include <algorithm>

namespace glyphora {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;
         start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

int SignCount(const Quadrats& quadrats) {
    int count = 0;
    for (const Quadrat& quadrat : quadrats)
        for (const auto& row : quadrat.rows)
            count += static_cast<int>(row.size());
    return count;
}

std::vector<std::string> CodesInOrder(const Quadrats& quadrats) {
    std::vector<std::string> codes;
    for (const Quadrat& quadrat : quadrats)
        for (const auto& row : quadrat.rows)
            codes.insert(codes.end(), row.begin(), row.end());
    return codes;
}

std::optional<Quadrats> ParseGroupedNotation(std::string_view notation, std::string& error) {
    Quadrats quadrats;
    for (const std::string_view groupText : Split(notation, '-')) {
        Quadrat& quadrat = quadrats.emplace_back();
        for (const std::string_view rowText : Split(groupText, ':')) {
            auto& row = quadrat.rows.emplace_back();
            for (const std::string_view code : Split(rowText, '*')) {
                if (code.empty()) {
                    error = "notation \"" + std::string(notation) + "\" has an empty group";
                    return std::nullopt;
                }
                row.emplace_back(code);
            }
        }
    }
    return quadrats;
}

std::string GroupedNotationText(const Quadrats& quadrats) {
    std::string text;
    for (std::size_t g = 0; g < quadrats.size(); ++g) {
        if (g > 0)
            text += '-';
        const auto& rows = quadrats[g].rows;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (r > 0)
                text += ':';
            for (std::size_t s = 0; s < rows[r].size(); ++s)
                text += (s > 0 ? "*" : "") + rows[r][s];
        }
    }
    return text;
}

QuadratPlacement PlaceQuadrats(const Quadrats& quadrats, std::span<const PictureSize> sizes) {
    struct Extent {
        int width = 0;
        int height = 0;
    };
    // First the size of every row and group, then the places.
    std::vector<std::vector<Extent>> rowExtents;
    std::vector<Extent> groupExtents;
    std::size_t sign = 0;
    int lineHeight = 0;
    for (const Quadrat& quadrat : quadrats) {
        auto& rows = rowExtents.emplace_back();
        Extent group;
        for (const auto& row : quadrat.rows) {
            Extent extent;
            for (std::size_t s = 0; s < row.size(); ++s, ++sign) {
                extent.width += sizes[sign].width;
                extent.height = std::max(extent.height, sizes[sign].height);
            }
            group.width = std::max(group.width, extent.width);
            group.height += extent.height;
            rows.push_back(extent);
        }
        lineHeight = std::max(lineHeight, group.height);
        groupExtents.push_back(group);
    }

    QuadratPlacement placement;
    sign = 0;
    int groupLeft = 0;
    for (std::size_t g = 0; g < quadrats.size(); ++g) {
        const Extent group = groupExtents[g];
        int rowTop = (lineHeight - group.height) / 2;
        for (std::size_t r = 0; r < quadrats[g].rows.size(); ++r) {
            const Extent row = rowExtents[g][r];
            int left = groupLeft + (group.width - row.width) / 2;
            for (std::size_t s = 0; s < quadrats[g].rows[r].size(); ++s, ++sign) {
                placement.points.push_back({left, rowTop + (row.height - sizes[sign].height) / 2});
                left += sizes[sign].width;
            }
            rowTop += row.height;
        }
        groupLeft += group.width;
    }
    placement.extent = {groupLeft, lineHeight};
    return placement;
}

void PlaceGroupAlone(std::span<const int> rowLengths, std::span<const PictureSize> sizes,
                     std::span<SlotPoint> points) {
    // As PlaceQuadrats: the group is as wide as its widest row and as high as its rows; alone,
    // it is the whole line.
    int groupWidth = 0;
    std::size_t sign = 0;
    for (const int length : rowLengths) {
        int width = 0;
        for (int s = 0; s < length; ++s)
            width += sizes[sign++].width;
        groupWidth = std::max(groupWidth, width);
    }
    sign = 0;
    int rowTop = 0;
    for (const int length : rowLengths) {
        int width = 0;
        int height = 0;
        for (int s = 0; s < length; ++s) {
            width += sizes[sign + std::size_t(s)].width;
            height = std::max(height, sizes[sign + std::size_t(s)].height);
        }
        int left = (groupWidth - width) / 2;
        for (int s = 0; s < length; ++s, ++sign) {
            points[sign] = {left, rowTop + (height - sizes[sign].height) / 2};
            left += sizes[sign].width;
        }
        rowTop += height;
    }
}

void MirrorPlacement(QuadratPlacement& placement, std::span<const PictureSize> sizes) {
    for (std::size_t i = 0; i < placement.points.size(); ++i)
        placement.points[i].left =
            placement.extent.width - placement.points[i].left - sizes[i].width;
}

bool LayOutNotation(std::string_view notation, const PictureSizeOf& sizeOf, GlyphSlots& slots,
                    std::string& error) {
    const std::optional<Quadrats> quadrats = ParseGroupedNotation(notation, error);
    if (!quadrats)
        return false;
    const std::vector<std::string> codes = CodesInOrder(*quadrats);
    if (codes.size() > kSlotCount) {
        error = "notation \"" + std::string(notation) + "\" has " + std::to_string(codes.size()) +
                " signs, more than " + std::to_string(kSlotCount);
        return false;
    }
    std::vector<PictureSize> sizes;
    for (const std::string& code : codes)
        sizes.push_back(sizeOf(code));
    const QuadratPlacement placement = PlaceQuadrats(*quadrats, sizes);
    slots.Clear();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        GlyphSlot& target = slots.slot[i];
        target.code = codes[i];
        target.left = placement.points[i].left;
        target.top = placement.points[i].top;
    }
    return true;
}

} // namespace glyphora
