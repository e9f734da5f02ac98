// Reading and writing the enriched notation text, and the size of the arrangement it describes.
#include "glyphs/EnrichedNotation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace glyphora {
namespace {

// Offsets beyond this are no arrangement a window can show; refusing them keeps every sum of an
// offset and a picture size far inside int.
constexpr double kLargestOffset = 100'000'000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A decimal offset: an optional minus sign, digits, optionally a fraction, which is rounded to
// the nearest twip (halves to the even neighbour) because the slots hold whole twips.
bool ParseOffset(std::string_view s, int& out) {
    s = Trim(s);
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    double value = 0;
    double scale = 0; // 0 while reading the whole part, then the weight of the next digit
    bool digits = false;
    for (const char c : s) {
        if (c == '.' && scale == 0) {
            scale = 0.1;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
            if (value > kLargestOffset)
                return false;
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    out = static_cast<int>(std::nearbyint(negative ? -value : value));
    return true;
}

// One item "code(left,top)" starting at `p`; on success `p` is just past its ")".
bool ReadItem(std::string_view s, std::size_t& p, GlyphSlot& slot) {
    const std::size_t a = s.find('(', p);
    if (a == std::string_view::npos)
        return false;
    const std::size_t b = s.find(',', a + 1);
    if (b == std::string_view::npos)
        return false;
    const std::size_t c = s.find(')', b + 1);
    if (c == std::string_view::npos)
        return false;
    const std::string_view code = Trim(s.substr(p, a - p));
    // A code holding a parenthesis or comma means the items ran into each other.
    if (code.empty() || code.find_first_of("(),") != std::string_view::npos)
        return false;
    if (!ParseOffset(s.substr(a + 1, b - a - 1), slot.left) ||
        !ParseOffset(s.substr(b + 1, c - b - 1), slot.top))
        return false;
    slot.code.assign(code);
    p = c + 1;
    return true;
}

std::size_t SkipBlanks(std::string_view s, std::size_t p) {
    while (p < s.size() && IsBlank(s[p]))
        ++p;
    return p;
}

void AppendNumber(std::string& out, int value, NumberStyle style) {
    if (style == NumberStyle::LeadingBlank && value >= 0)
        out += ' ';
    out += std::to_string(value);
}

} // namespace

bool ReadEnrichedNotation(const std::string& text, GlyphSlots& slots) {
    slots.Clear();
    const std::string_view s = text;
    std::size_t p = SkipBlanks(s, 0);
    int g = 0;
    while (p < s.size()) {
        if (g == kSlotCount || !ReadItem(s, p, slots.slot[g])) {
            slots.Clear();
            return false;
        }
        ++g;
        // Items are joined by a hyphen; the program writes one blank on each side of it, and a
        // hand-edited text with other blanks (or none) around it reads the same.
        p = SkipBlanks(s, p);
        if (p < s.size()) {
            if (s[p] != '-') {
                slots.Clear();
                return false;
            }
            p = SkipBlanks(s, p + 1);
            if (p == s.size()) { // a trailing hyphen announces an item that never comes
                slots.Clear();
                return false;
            }
        }
    }
    return true;
}

std::string WriteEnrichedNotation(const GlyphSlots& slots, NumberStyle style) {
    std::string out;
    for (const GlyphSlot& slot : slots.slot) {
        if (!slot.Filled())
            continue;
        if (!out.empty())
            out += " - ";
        out += slot.code;
        out += '(';
        AppendNumber(out, slot.left, style);
        out += ',';
        AppendNumber(out, slot.top, style);
        out += ')';
    }
    if (!out.empty())
        out += ' ';
    return out;
}

void ComputeComposedSize(GlyphSlots& slots, const PictureSizeOf& sizeOf) {
    int width = 0;
    int height = 0;
    for (const GlyphSlot& slot : slots.slot) {
        if (!slot.Filled())
            continue;
        const PictureSize size = sizeOf(slot.code);
        width = std::max(width, slot.left + size.width);
        height = std::max(height, slot.top + size.height);
    }
    slots.ComposedWidth = width;
    slots.ComposedHeight = height;
}

} // namespace glyphora
