// Splitting a typed notation into tokens, finding their glyphs, and lining the glyphs up.
#include "glyphs/NotationToGlyphs.h"

#include <algorithm>
#include <cmath>

namespace glyphora {
namespace {

void NotFound(Prompter& prompt, const std::string& what, const char* title) {
    prompt.Message(what + " was not found", title, Buttons::OK, Icon::Exclamation);
}

// A token as Get takes it: a sound value becomes its code, and the code must be listed. When
// either step fails, `missing` and `title` are what Get reports.
std::optional<FoundGlyph> LookUp(const std::string& token, const GlyphLibrary& library,
                                 const TransliterationTables& tables, std::string& missing,
                                 const char*& title) {
    std::string code = token == kCartoucheBegin ? "V11a" : token == kCartoucheEnd ? "V11b" : token;
    if (!IsGardinerCode(code)) {
        const std::string* fromTable = FindSoundValue(tables, code);
        if (!fromTable) {
            missing = code;
            title = "Phonetic Not Found";
            return std::nullopt;
        }
        code = *fromTable;
    }
    std::string listed;
    const int position = FindCode(library, code, listed);
    if (position == 0) {
        missing = code;
        title = "Glyph Not Found";
        return std::nullopt;
    }
    return FoundGlyph{listed, position};
}

int Round(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

std::optional<FoundGlyph> FindTokenGlyph(const std::string& token, const GlyphLibrary& library,
                                         const TransliterationTables& tables,
                                         std::string& missing) {
    const char* title = nullptr;
    return LookUp(token, library, tables, missing, title);
}

MdcReading WithoutMissingCartouches(MdcReading reading, const GlyphLibrary& library) {
    std::vector<MdcSign> kept;
    SignJoin pending = SignJoin::NewGroup;
    for (MdcSign& sign : reading.signs) {
        pending = StrongerJoin(pending, sign.join);
        std::string listed;
        const bool end = sign.text == kCartoucheBegin || sign.text == kCartoucheEnd;
        if (end && FindCode(library, sign.text == kCartoucheBegin ? "V11a" : "V11b", listed) == 0) {
            const char* note = "cartouches without their ends (the library has no V11a, V11b)";
            if (std::find(reading.approximations.begin(), reading.approximations.end(), note) ==
                reading.approximations.end())
                reading.approximations.emplace_back(note);
            continue;
        }
        sign.join = kept.empty() ? SignJoin::NewGroup : pending;
        kept.push_back(std::move(sign));
        pending = SignJoin::Beside;
    }
    reading.signs = std::move(kept);
    return reading;
}

std::optional<GroupedGlyphs> NotationToGroupedGlyphs(const std::string& text,
                                                     const GlyphLibrary& library,
                                                     const TransliterationTables& tables,
                                                     Prompter& prompt) {
    if (text.find_first_not_of(' ') == std::string::npos)
        return std::nullopt;
    const MdcReading reading = WithoutMissingCartouches(ReadMdc(text), library);
    if (reading.Refused()) {
        prompt.Message(UnreadableMessage(reading), "Notation Not Read", Buttons::OK,
                       Icon::Exclamation);
        return std::nullopt;
    }
    if (const std::string note = ApproximationMessage(reading); !note.empty())
        prompt.Message(note, "Notation", Buttons::OK, Icon::Information);
    const std::vector<MdcSign>& tokens = reading.signs;
    GroupedGlyphs found;
    // The strongest break since the last glyph found; the first glyph always opens a group.
    SignJoin pending = SignJoin::NewGroup;
    std::size_t t = 0;
    for (; t < tokens.size() && found.glyphs.size() < kSlotCount; ++t) {
        pending = StrongerJoin(pending, tokens[t].join);
        std::string missing;
        const char* title = nullptr;
        std::optional<FoundGlyph> glyph = LookUp(tokens[t].text, library, tables, missing, title);
        if (!glyph) {
            NotFound(prompt, missing, title);
            continue;
        }
        found.glyphs.push_back(std::move(*glyph));
        found.joins.push_back(found.joins.empty() ? SignJoin::NewGroup : pending);
        pending = SignJoin::Beside;
    }

    std::string leftOut;
    for (; t < tokens.size(); ++t)
        if (!tokens[t].text.empty())
            leftOut += (leftOut.empty() ? "" : " ") + tokens[t].text;
    if (!leftOut.empty())
        prompt.Message("A word holds at most 21 glyphs. These were left out: " + leftOut,
                       "Too Many Glyphs", Buttons::OK, Icon::Exclamation);
    return found;
}

std::optional<std::vector<FoundGlyph>> NotationToGlyphs(const std::string& text,
                                                        const GlyphLibrary& library,
                                                        const TransliterationTables& tables,
                                                        Prompter& prompt) {
    auto grouped = NotationToGroupedGlyphs(text, library, tables, prompt);
    if (!grouped)
        return std::nullopt;
    return std::move(grouped->glyphs);
}

Quadrats QuadratsOfJoins(const std::vector<std::string>& codes, std::span<const SignJoin> joins) {
    Quadrats quadrats;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const SignJoin join = i == 0 ? SignJoin::NewGroup : joins[i];
        if (join == SignJoin::NewGroup)
            quadrats.emplace_back();
        if (join != SignJoin::Beside)
            quadrats.back().rows.emplace_back();
        quadrats.back().rows.back().push_back(codes[i]);
    }
    return quadrats;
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

std::vector<SlotPoint> ArrangeGroups(const ComposeArea& area, std::span<const PictureSize> boxes,
                                     std::span<const SignJoin> joins, int placed,
                                     bool leftToRight) {
    bool grouped = false;
    for (int i = 1; i < placed; ++i)
        grouped = grouped || joins[i] != SignJoin::NewGroup;
    if (!grouped)
        return ArrangeInRow(area, boxes, placed);

    // The layout works on codes; here each sign is known by its slot, so the slot numbers stand
    // in for the codes.
    std::vector<std::string> signs;
    for (int i = 0; i < placed; ++i)
        signs.push_back(std::to_string(i));
    const Quadrats quadrats = QuadratsOfJoins(signs, joins.first(placed));
    QuadratPlacement placement = PlaceQuadrats(quadrats, boxes.first(placed));

    const double cx = area.left + area.width * 0.5;
    const double cy = std::nearbyint(area.top + area.height * 0.5);
    const int originLeft = Round(cx - placement.extent.width * 0.5);
    const int originTop = Round(cy - placement.extent.height * 0.5);
    std::vector<SlotPoint> points;
    if (!leftToRight)
        MirrorPlacement(placement, boxes.first(placed));
    for (const SlotPoint offset : placement.points)
        points.push_back({originLeft + offset.left, originTop + offset.top});
    return points;
}

} // namespace glyphora
