// Typed and pasted texts as the 8-bit fields hold them.
#include "glyphs/StorableText.h"

#include <algorithm>
#include <utility>

#include "core/WordRecord.h"
#include "glyphs/UnicodeText.h"

namespace glyphora {
namespace {

constexpr char32_t kCombiningMacronBelow = 0x331;

// The Egyptological letters of Unicode and the program letters they stand for: the small letters
// Copy as Unicode transliteration writes, their capitals, and the forms older texts use (the
// yogh for the alef, the half rings for the ain, the Unicode yod).
constexpr std::pair<char32_t, char> kLetters[] = {
    {0xA723, 'A'}, {0xA722, 'A'}, {0x021D, 'A'}, {0x021C, 'A'}, // ꜣ Ꜣ ȝ Ȝ
    {0xA725, 'a'}, {0xA724, 'a'}, {0x02BF, 'a'}, {0x02BD, 'a'}, // ꜥ Ꜥ ʿ ʽ
    {0x1EC9, 'i'}, {0x1EC8, 'i'}, {0xA7BD, 'i'}, {0xA7BC, 'i'}, // ỉ Ỉ ꞽ Ꞽ
    {0x1E25, 'H'}, {0x1E24, 'H'},                               // ḥ Ḥ
    {0x1E2B, 'x'}, {0x1E2A, 'x'},                               // ḫ Ḫ
    {0x1E96, 'X'},                                              // ẖ (H̱ below)
    {0x0161, 'S'}, {0x0160, 'S'},                               // š Š
    {0x1E33, 'q'}, {0x1E32, 'q'},                               // ḳ Ḳ
    {0x1E6F, 'T'}, {0x1E6E, 'T'},                               // ṯ Ṯ
    {0x1E0F, 'D'}, {0x1E0E, 'D'},                               // ḏ Ḏ
};

// The program letter of an Egyptological letter of Unicode, or 0.
char ProgramLetter(char32_t point, const UnicodeTables* tables) {
    for (const auto& [unicode, letter] : kLetters)
        if (unicode == point)
            return letter;
    if (tables)
        for (int c = 1; c < 256; ++c) {
            const std::string& letter = tables->Letter(static_cast<unsigned char>(c));
            const std::u32string points = DecodeUtf8(letter);
            if (points.size() == 1 && points[0] == point && points[0] > 0xFF)
                return static_cast<char>(c);
        }
    return 0;
}

void Refuse(std::vector<char32_t>& refused, char32_t point) {
    if (std::find(refused.begin(), refused.end(), point) == refused.end())
        refused.push_back(point);
}

void AppendStorable(StorableText& out, std::u32string_view text, bool transliteration,
                    const UnicodeTables* tables) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t point = text[i];
        // H with a line below has no composed form of its own: it is the capital of ẖ.
        if (transliteration && point == 'H' && i + 1 < text.size() &&
            text[i + 1] == kCombiningMacronBelow) {
            out.bytes += 'X';
            ++i;
        } else if (point == '"') {
            out.bytes += '\'';
        } else if (point <= 0xFF) {
            out.bytes += static_cast<char>(point);
        } else if (const char letter = transliteration ? ProgramLetter(point, tables) : 0) {
            out.bytes += letter;
        } else {
            Refuse(out.refused, point);
        }
    }
}

} // namespace

StorableText ToStorableText(std::u32string_view text, bool transliteration,
                            const UnicodeTables* tables) {
    StorableText out;
    out.bytes.reserve(text.size());
    AppendStorable(out, text, transliteration, tables);
    return out;
}

PastedLines ReadPastedLines(std::u32string_view text, const UnicodeTables* tables) {
    PastedLines pasted;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = begin;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        const std::u32string_view line = text.substr(begin, end - begin);
        // A line of blanks alone (what an editor leaves at the end) is no word either.
        if (line.find_first_not_of(U" \t") != std::u32string_view::npos) {
            StorableText item;
            std::size_t field = 0;
            std::size_t start = 0;
            for (;;) {
                const std::size_t bar = std::min(line.find(U'|', start), line.size());
                AppendStorable(item, line.substr(start, bar - start), field == Transliteration,
                               tables);
                if (bar == line.size())
                    break;
                item.bytes += '|';
                start = bar + 1;
                ++field;
            }
            pasted.items.push_back(std::move(item.bytes));
            for (const char32_t point : item.refused)
                Refuse(pasted.refused, point);
        }
        begin = end + 1;
    }
    return pasted;
}

} // namespace glyphora
