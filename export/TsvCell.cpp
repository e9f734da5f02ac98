// Quoting, the formula guard and the escapes of a cell, in one pass over its bytes.
#include "export/TsvCell.h"

#include <algorithm>

namespace glyphora {

namespace {

bool StartsAFormula(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

bool NeedsQuotes(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == '"'; });
}

// Every byte as it goes out: as itself in UTF-8 text, as its Latin-1 character otherwise.
template <bool kLatin1> void AppendByte(std::string& out, char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (!kLatin1 || byte < 0x80) {
        out += c;
        return;
    }
    out += static_cast<char>(0xC0 | (byte >> 6));
    out += static_cast<char>(0x80 | (byte & 0x3F));
}

template <bool kLatin1> void AppendPlain(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            AppendByte<kLatin1>(out, c);
        }
    }
}

template <bool kLatin1> void AppendQuoted(std::string& out, std::string_view text, bool guard) {
    const bool quoted = NeedsQuotes(text);
    if (quoted)
        out += '"';
    if (guard && !text.empty() && StartsAFormula(text.front()))
        out += '\'';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            out += "\"\"";
        } else if (c == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            AppendByte<kLatin1>(out, c);
        }
    }
    if (quoted)
        out += '"';
}

template <bool kLatin1> void AppendCell(std::string& out, std::string_view text, CellStyle style) {
    if (style == CellStyle::Plain)
        AppendPlain<kLatin1>(out, text);
    else
        AppendQuoted<kLatin1>(out, text, style == CellStyle::Guarded);
}

} // namespace

void AppendUtf8Cell(std::string& out, std::string_view utf8, CellStyle style) {
    AppendCell<false>(out, utf8, style);
}

void AppendLatin1Cell(std::string& out, std::string_view latin1, CellStyle style) {
    AppendCell<true>(out, latin1, style);
}

} // namespace glyphora
