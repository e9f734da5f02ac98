// Quoting, the formula guard and the escapes of a cell, in one pass over its bytes.
#include "export/TsvCell.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace glyphora {

namespace {

bool StartsAFormula(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// What each byte of a cell needs: nothing, its two UTF-8 bytes (beyond ASCII in Latin-1
// text), or a form of its own (tab, line breaks, and the quote or the backslash of a style).
enum ByteKind : std::uint8_t { kAsIs, kWide, kSpecial };

constexpr std::array<ByteKind, 256> KindsOf(bool latin1, CellStyle style) {
    std::array<ByteKind, 256> kinds{};
    for (int c = 0x80; latin1 && c < 0x100; ++c)
        kinds[std::size_t(c)] = kWide;
    for (const char c : {'\t', '\n', '\r'})
        kinds[std::size_t(c)] = kSpecial;
    kinds[style == CellStyle::Plain ? std::size_t('\\') : std::size_t('"')] = kSpecial;
    return kinds;
}

// The written form of a special byte. A CR LF is one line break inside quotes: `taken` says
// how many bytes were written.
std::string_view Special(std::string_view text, std::size_t at, CellStyle style,
                         std::size_t& taken) {
    taken = 1;
    const char c = text[at];
    if (style == CellStyle::Plain) {
        switch (c) {
        case '\\':
            return "\\\\";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        default:
            return "\\n";
        }
    }
    if (c == '"')
        return "\"\"";
    if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
        taken = 2;
    return c == '\t' ? "\t" : "\n";
}

// Whether none of eight bytes needs more than to be copied: no byte below 14 (tab, line breaks),
// no `mark` (the quote or the backslash of the style) and, in Latin-1 text, none beyond ASCII.
// The bit tricks find such a byte in all eight at once; a control byte that is no tab or line
// break is only looked at again one by one.
bool Quiet(std::uint64_t bytes, char mark, bool latin1) {
    constexpr std::uint64_t kOnes = ~std::uint64_t(0) / 255;
    constexpr std::uint64_t kHighs = kOnes * 0x80;
    const auto below = [](std::uint64_t v, unsigned n) { return (v - kOnes * n) & ~v & kHighs; };
    const std::uint64_t marks = bytes ^ (kOnes * static_cast<unsigned char>(mark));
    std::uint64_t attention = below(bytes, 14) | below(marks, 1);
    if (latin1)
        attention |= bytes & kHighs;
    return attention == 0;
}

// One pass over the bytes: stretches that need nothing go out at once. A quoted style holds
// special bytes only in cells it puts in quotes, so the opening quote goes in afterwards, where
// there are any.
template <bool kLatin1> void AppendCell(std::string& out, std::string_view text, CellStyle style) {
    static constexpr auto kPlain = KindsOf(kLatin1, CellStyle::Plain);
    static constexpr auto kQuoted = KindsOf(kLatin1, CellStyle::Quoted);
    const auto& kinds = style == CellStyle::Plain ? kPlain : kQuoted;
    const std::size_t start = out.size();
    if (style == CellStyle::Guarded && !text.empty() && StartsAFormula(text.front()))
        out += '\'';
    const char mark = style == CellStyle::Plain ? '\\' : '"';
    bool special = false;
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (i + 8 <= text.size()) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, text.data() + i, 8);
            if (Quiet(bytes, mark, kLatin1)) {
                i += 8;
                continue;
            }
        }
        const ByteKind kind = kinds[static_cast<unsigned char>(text[i])];
        if (kind == kAsIs) {
            ++i;
            continue;
        }
        out.append(text.substr(run, i - run));
        std::size_t taken = 1;
        if (kind == kWide) {
            const auto byte = static_cast<unsigned char>(text[i]);
            const char wide[] = {static_cast<char>(0xC0 | (byte >> 6)),
                                 static_cast<char>(0x80 | (byte & 0x3F))};
            out.append(wide, 2);
        } else {
            special = true;
            out += Special(text, i, style, taken);
        }
        i += taken;
        run = i;
    }
    out.append(text.substr(run));
    if (special && style != CellStyle::Plain) {
        out.insert(start, 1, '"');
        out += '"';
    }
}

} // namespace

void AppendUtf8Cell(std::string& out, std::string_view utf8, CellStyle style) {
    AppendCell<false>(out, utf8, style);
}

void AppendLatin1Cell(std::string& out, std::string_view latin1, CellStyle style) {
    AppendCell<true>(out, latin1, style);
}

} // namespace glyphora
