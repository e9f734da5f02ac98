// UTF-8, the joiners, and the letter table.
#include "glyphs/UnicodeText.h"

#include <cstdio>

namespace glyphora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool InHieroglyphBlocks(char32_t c) {
    return (c >= 0x13000 && c <= 0x1345F) || (c >= 0x13460 && c <= 0x143FF);
}

// Controls that put a sign into another's room (the insertions at a corner, in the middle, the
// overlay): side by side is the nearest the rows and columns of a quadrat come, and MdC's "&"
// says so when it is read.
bool IsInsertion(char32_t c) {
    return (c >= 0x13432 && c <= 0x13436) || (c >= 0x13439 && c <= 0x1343B);
}

// The MdC mark that stands for a control or a modifier, which the reader then approximates:
// segments are parts of a group, enclosures cartouches, mirroring and the variation selectors
// that turn a sign "\", damage shading.
const char32_t* MarkOf(char32_t c) {
    switch (c) {
    case 0x13437:
        return U"(";
    case 0x13438:
        return U")";
    case 0x1343C:
    case 0x1343E:
        return U"<";
    case 0x1343D:
    case 0x1343F:
        return U">";
    case 0x13440:
        return U"\\";
    default:
        break;
    }
    if (c >= 0x13447 && c <= 0x13455)
        return U"#1234";
    if (c >= 0xFE00 && c <= 0xFE0F)
        return U"\\";
    return nullptr;
}

} // namespace

void AppendUtf8(std::string& out, char32_t point) {
    if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        point = kReplacement;
    char bytes[4];
    std::size_t length = 0;
    if (point < 0x80) {
        bytes[length++] = static_cast<char>(point);
    } else if (point < 0x800) {
        bytes[length++] = static_cast<char>(0xC0 | (point >> 6));
        bytes[length++] = static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        bytes[length++] = static_cast<char>(0xE0 | (point >> 12));
        bytes[length++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (point & 0x3F));
    } else {
        bytes[length++] = static_cast<char>(0xF0 | (point >> 18));
        bytes[length++] = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (point & 0x3F));
    }
    out.append(bytes, length);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            point = lead & 0x07;
        }
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points beyond U+10FFFF are no characters either.
        valid = valid && !(length == 3 && point < 0x800) && !(length == 4 && point < 0x10000) &&
                point <= 0x10FFFF && !(point >= 0xD800 && point <= 0xDFFF);
        if (!valid) {
            points += kReplacement;
            ++i;
            continue;
        }
        points += point;
        i += static_cast<std::size_t>(length);
    }
    return points;
}

void AppendHieroglyphs(std::string& out, std::span<const char32_t> points,
                       std::span<const SignJoin> joins, GroupJoining joining) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            if (joining == GroupJoining::Blanks) {
                if (joins[i] == SignJoin::NewGroup)
                    out += ' ';
            } else if (joins[i] != SignJoin::NewGroup) {
                AppendUtf8(out, joins[i] == SignJoin::Below ? kVerticalJoiner : kHorizontalJoiner);
            }
        }
        AppendUtf8(out, points[i]);
    }
}

std::optional<std::string> HieroglyphText(const Quadrats& quadrats, const UnicodeTables& tables,
                                          std::string& missing, GroupJoining joining) {
    std::vector<char32_t> points;
    std::vector<SignJoin> joins;
    for (const Quadrat& quadrat : quadrats)
        for (std::size_t r = 0; r < quadrat.rows.size(); ++r)
            for (std::size_t s = 0; s < quadrat.rows[r].size(); ++s) {
                const UnicodeSign* sign = tables.SignOfCode(quadrat.rows[r][s]);
                if (!sign) {
                    missing = quadrat.rows[r][s];
                    return std::nullopt;
                }
                points.push_back(sign->point);
                joins.push_back(s > 0   ? SignJoin::Beside
                                : r > 0 ? SignJoin::Below
                                        : SignJoin::NewGroup);
            }
    std::string text;
    AppendHieroglyphs(text, points, joins, joining);
    return text;
}

std::string UnicodeTransliteration(std::string_view letters, const UnicodeTables& tables,
                                   YodLetter yod) {
    std::string text;
    AppendUnicodeTransliteration(text, letters, tables, yod);
    return text;
}

void AppendUnicodeTransliteration(std::string& out, std::string_view letters,
                                  const UnicodeTables& tables, YodLetter yod) {
    for (const char c : letters) {
        const auto byte = static_cast<unsigned char>(c);
        const std::string& letter = tables.Letter(byte);
        if (c == 'i')
            out += YodText(yod);
        else if (letter.empty())
            AppendUtf8(out, byte);
        else
            out += letter;
    }
}

bool HoldsHieroglyphs(std::u32string_view text) {
    for (const char32_t c : text)
        if (InHieroglyphBlocks(c))
            return true;
    return false;
}

HieroglyphReading NotationOfHieroglyphs(std::u32string_view text, const UnicodeTables& tables) {
    HieroglyphReading reading;
    std::u32string& out = reading.notation;
    bool afterSign = false; // the last thing written was a sign's code
    for (const char32_t c : text) {
        const UnicodeSign* sign = tables.SignOfPoint(c);
        if (sign) {
            // Signs without a joiner between them are groups of their own.
            if (!out.empty() && (IsAsciiLetterOrDigit(out.back()) || afterSign))
                out += U'-';
            for (const char letter : sign->code)
                out += static_cast<char32_t>(static_cast<unsigned char>(letter));
            afterSign = true;
            continue;
        }
        if (c == kVerticalJoiner) {
            out += U':';
        } else if (c == kHorizontalJoiner) {
            out += U'*';
        } else if (IsInsertion(c)) {
            out += U'&';
        } else if (const char32_t* mark = MarkOf(c)) {
            // A mark after a sign belongs to it; one before a sign stands apart from it.
            out += mark;
            if (*mark == U'<' || *mark == U'>')
                out += U'-';
            afterSign = *mark == U'\\' || *mark == U'#' || *mark == U')';
            continue;
        } else if (InHieroglyphBlocks(c)) {
            reading.unknown.push_back(c);
            continue;
        } else {
            if (afterSign && IsAsciiLetterOrDigit(c))
                out += U'-';
            out += c;
        }
        afterSign = false;
    }
    return reading;
}

std::string CodePointName(char32_t point) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(point));
    return text;
}

} // namespace glyphora
