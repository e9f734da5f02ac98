// Reading and writing the enriched notation text, and the size of the arrangement it describes.
#include "glyphs/EnrichedNotation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace glyphora {
namespace {

// Offsets beyond this are no arrangement a window can show; refusing them keeps every sum of an
// offset and a picture size far inside int.
constexpr double kLargestOffset = 100'000'000;

// Room for the digits and sign of any int.
constexpr int kDigitsRoom = std::numeric_limits<int>::digits10 + 2;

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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipBlanks(std::string_view s, std::size_t p) {
    while (p < s.size() && IsBlank(s[p]))
        ++p;
    return p;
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
        } else if (IsDigit(c)) {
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

// The offset that starts at `p` and ends at the next `end`; on success `p` is just past `end`.
// Whole numbers, which is what the program writes, are read where they lie; a number with a
// decimal point goes to ParseOffset with the text up to `end`. Every other text the quick reading
// stops at breaks the syntax for ParseOffset too: a blank inside the number, a second sign, any
// other character before `end`.
bool ReadOffset(std::string_view s, std::size_t& p, char end, int& out) {
    std::size_t i = SkipBlanks(s, p);
    const bool negative = i < s.size() && s[i] == '-';
    i += negative;
    const std::size_t digitsFrom = i;
    int value = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        // Never past int: the value is at most kLargestOffset before the step.
        value = value * 10 + (s[i] - '0');
        if (value > kLargestOffset)
            return false;
    }
    if (i < s.size() && s[i] == '.') {
        const std::size_t e = s.find(end, i);
        if (e == std::string_view::npos || !ParseOffset(s.substr(p, e - p), out))
            return false;
        p = e + 1;
        return true;
    }
    if (i == digitsFrom)
        return false;
    i = SkipBlanks(s, i);
    if (i == s.size() || s[i] != end)
        return false;
    out = negative ? -value : value;
    p = i + 1;
    return true;
}

// One item "code(left,top)" starting at `p`; on success `p` is just past its ")".
bool ReadItem(std::string_view s, std::size_t& p, GlyphSlot& slot) {
    // A code holding a comma or a closing parenthesis means the items ran into each other.
    std::size_t a = p;
    while (a < s.size() && s[a] != '(' && s[a] != ',' && s[a] != ')')
        ++a;
    if (a == s.size() || s[a] != '(')
        return false;
    const std::string_view code = Trim(s.substr(p, a - p));
    if (code.empty())
        return false;
    std::size_t q = a + 1;
    if (!ReadOffset(s, q, ',', slot.left) || !ReadOffset(s, q, ')', slot.top))
        return false;
    slot.code.append(code); // the slot was emptied before the reading began
    p = q;
    return true;
}

// Writes `value` at `at` in `style`; returns the end of what was written.
char* WriteNumber(char* at, int value, NumberStyle style) {
    if (style == NumberStyle::LeadingBlank && value >= 0)
        *at++ = ' ';
    return std::to_chars(at, at + kDigitsRoom, value).ptr;
}

} // namespace

bool ReadEnrichedNotation(std::string_view s, GlyphSlots& slots) {
    slots.Clear();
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

void AppendEnrichedNotation(std::string& out, const GlyphSlots& slots, NumberStyle style) {
    const std::size_t from = out.size();
    for (const GlyphSlot& slot : slots.slot) {
        if (!slot.Filled())
            continue;
        if (out.size() != from)
            out += " - ";
        out += slot.code;
        // "(left,top)" put together first, so that the text grows once per item.
        char numbers[2 * (1 + kDigitsRoom) + 3];
        char* end = numbers;
        *end++ = '(';
        end = WriteNumber(end, slot.left, style);
        *end++ = ',';
        end = WriteNumber(end, slot.top, style);
        *end++ = ')';
        out.append(numbers, end);
    }
    if (out.size() != from)
        out += ' ';
}

std::string WriteEnrichedNotation(const GlyphSlots& slots, NumberStyle style) {
    // Room for every item with two numbers of the common size; longer ones grow the text.
    std::size_t room = 0;
    for (const GlyphSlot& slot : slots.slot)
        if (slot.Filled())
            room += slot.code.size() + 16;
    std::string out;
    out.reserve(room);
    AppendEnrichedNotation(out, slots, style);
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
