// Splitting a typed notation into tokens, finding their glyphs, and lining the glyphs up.
#include "glyphs/NotationToGlyphs.h"

#include <cmath>

namespace glyphora {
namespace {

bool IsLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsSeparator(char c) {
    return c == '-' || c == ' ' || c == '*' || c == ':';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

const std::string* FindPhonetic(const TransliterationTables& tables, const std::string& value) {
    for (int r = 0; r <= tables.PhoneticLast && r < kPhoneticRows; ++r)
        if (tables.PhoneticTable[r].value == value)
            return &tables.PhoneticTable[r].code;
    return nullptr;
}

// Position 0 of GlyphList is never a glyph, so an empty code can never be found.
int FindGlyph(const GlyphLibrary& library, const std::string& code) {
    for (int p = 1; p <= library.GlyphCount && p < kGlyphListSize; ++p)
        if (library.GlyphList[p] == code)
            return p;
    return 0;
}

void NotFound(Prompter& prompt, const std::string& what, const char* title) {
    prompt.Message(what + " was not found", title, Buttons::OK, Icon::Exclamation);
}

int Round(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

std::vector<std::string> TokenizeNotation(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // The text without its outer blanks, followed by one blank that ends the last token.
    std::string s = text.substr(first, text.find_last_not_of(' ') - first + 1);
    s += ' ';

    std::vector<std::string> tokens;
    std::string token;
    bool started = false; // never reset: after the first token every separator ends one
    for (const char c : s) {
        if (IsLetterOrDigit(c)) {
            token += c;
            started = true;
        } else if (IsSeparator(c) && started) {
            tokens.push_back(std::move(token));
            token.clear();
        }
    }
    return tokens;
}

bool IsGardinerCode(const std::string& token) {
    return token.size() > 1 && Upper(token.front()) >= 'A' && Upper(token.back()) <= '9';
}

std::optional<std::vector<FoundGlyph>> NotationToGlyphs(const std::string& text,
                                                        const GlyphLibrary& library,
                                                        const TransliterationTables& tables,
                                                        Prompter& prompt) {
    if (text.find_first_not_of(' ') == std::string::npos)
        return std::nullopt;
    const std::vector<std::string> tokens = TokenizeNotation(text);
    std::vector<FoundGlyph> found;
    std::size_t t = 0;
    for (; t < tokens.size() && found.size() < kSlotCount; ++t) {
        std::string code = tokens[t];
        if (!IsGardinerCode(code)) {
            const std::string* fromTable = FindPhonetic(tables, code);
            if (!fromTable) {
                NotFound(prompt, code, "Phonetic Not Found");
                continue;
            }
            code = *fromTable;
        }
        const int position = FindGlyph(library, code);
        if (position == 0) {
            NotFound(prompt, code, "Glyph Not Found");
            continue;
        }
        found.push_back({code, position});
    }

    std::string leftOut;
    for (; t < tokens.size(); ++t)
        if (!tokens[t].empty())
            leftOut += (leftOut.empty() ? "" : " ") + tokens[t];
    if (!leftOut.empty())
        prompt.Message("A word holds at most 21 glyphs. These were left out: " + leftOut,
                       "Too Many Glyphs", Buttons::OK, Icon::Exclamation);
    return found;
}

int PlaceFoundGlyphs(const std::vector<FoundGlyph>& glyphs, GlyphSlots& slots) {
    int s = 0;
    for (const FoundGlyph& glyph : glyphs) {
        if (s == kSlotCount)
            break;
        slots.slot[s].position = glyph.position;
        slots.slot[s].code = glyph.code;
        ++s;
    }
    return s;
}

std::vector<SlotPoint> ArrangeInRow(const ComposeArea& area, std::span<const PictureSize> boxes,
                                    int placed) {
    const double cx = area.left + area.width * 0.5;
    const double cy = std::nearbyint(area.top + area.height * 0.5);
    double total = 0;
    for (int i = 0; i < placed; ++i)
        total += boxes[i].width;

    // Each glyph follows the one before it, so the row is computed exactly and only the points
    // handed out are rounded to whole twips.
    std::vector<SlotPoint> points;
    double left = cx - total * 0.5;
    double top = cy - boxes[0].height / 2.0;
    points.push_back({Round(left), Round(top)});
    for (int i = 1; i < placed; ++i) {
        left += boxes[i - 1].width;
        top += boxes[i - 1].height * 0.5 - boxes[i].height * 0.5;
        points.push_back({Round(left), Round(top)});
    }
    return points;
}

} // namespace glyphora
