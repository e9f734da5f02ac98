// Tokens to glyphs to quadrats to a word record.
#include "glyphs/NotationWord.h"

#include "glyphs/NotationToGlyphs.h"
#include "glyphs/QuadratLayout.h"

namespace glyphora {

std::optional<WordRecord> WordFromNotation(const std::string& notation, const GlyphLibrary& library,
                                           const TransliterationTables& tables, bool basicLibrary,
                                           bool leftDirection, const FolderPictureSizeOf& sizes,
                                           std::string& problem, std::string* approximated) {
    const MdcReading reading = WithoutMissingCartouches(ReadMdc(notation), library);
    if (reading.Refused()) {
        problem = UnreadableMessage(reading);
        return std::nullopt;
    }
    std::vector<std::string> codes;
    std::vector<SignJoin> joins;
    for (const MdcSign& token : reading.signs) {
        std::string missing;
        const std::optional<FoundGlyph> glyph =
            FindTokenGlyph(token.text, library, tables, missing);
        if (!glyph) {
            problem = missing + " at position " + std::to_string(token.position) + " was not found";
            return std::nullopt;
        }
        if (codes.size() == kSlotCount) {
            problem = "A word holds at most 21 glyphs";
            return std::nullopt;
        }
        codes.push_back(glyph->code);
        joins.push_back(token.join);
    }
    if (codes.empty())
        return std::nullopt;
    if (approximated)
        *approximated = ApproximationMessage(reading);

    const Quadrats quadrats = QuadratsOfJoins(codes, joins);
    std::vector<PictureSize> sizesInOrder;
    for (const std::string& code : codes)
        sizesInOrder.push_back(sizes(basicLibrary, leftDirection, code));
    QuadratPlacement placement = PlaceQuadrats(quadrats, sizesInOrder);
    if (!leftDirection)
        MirrorPlacement(placement, sizesInOrder);
    GlyphSlots slots;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        GlyphSlot& slot = slots.slot[i];
        slot.code = codes[i];
        slot.left = placement.points[i].left;
        slot.top = placement.points[i].top;
    }
    return WordRecord{leftDirection ? "L" : "R",
                      basicLibrary ? "B" : "E",
                      WriteEnrichedNotation(slots, NumberStyle::Bare),
                      GroupedNotationText(quadrats),
                      "",
                      "",
                      ""};
}

} // namespace glyphora
