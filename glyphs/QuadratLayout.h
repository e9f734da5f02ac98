// The grouping of the Manuel de Codage and the quadrat layout it gives a word's glyph pictures.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "glyphs/EnrichedNotation.h"
#include "glyphs/GlyphSlots.h"

namespace glyphora {

/// One group of signs, laid out as a quadrat: its rows stand on top of each other (":" in the
/// notation, the first on top), the signs of a row side by side ("*", in reading order).
struct Quadrat {
    std::vector<std::vector<std::string>> rows;
    bool operator==(const Quadrat&) const = default;
};

/// A word's signs in groups, in reading order ("-" between groups).
using Quadrats = std::vector<Quadrat>;

/// The number of signs of all groups.
int SignCount(const Quadrats& quadrats);

/// The codes of all groups in reading order: row by row, sign by sign.
std::vector<std::string> CodesInOrder(const Quadrats& quadrats);

/// Reads a grouped notation such as "N35:D21-X1*Z1": "-" separates groups, ":" rows and "*"
/// signs; "*" binds more tightly than ":", so "X1*Z1:N35" is X1 and Z1 above N35. nullopt, with
/// `error` naming the notation, when a group, a row or a code is empty.
std::optional<Quadrats> ParseGroupedNotation(std::string_view notation, std::string& error);

/// The grouped notation of `quadrats`: the reverse of ParseGroupedNotation.
std::string GroupedNotationText(const Quadrats& quadrats);

/// Left and Top of a box in twips.
struct SlotPoint {
    int left = 0;
    int top = 0;
    bool operator==(const SlotPoint&) const = default;
};

/// Where each sign goes, in reading order, and the extent of the whole word.
struct QuadratPlacement {
    std::vector<SlotPoint> points;
    PictureSize extent;
};

/// The quadrat layout, in twips from (0, 0): groups stand side by side from left to right, each
/// centred on the line, which is as high as the tallest group; the rows of a group are stacked,
/// each centred across the group; the signs of a row touch, each centred on the row's height.
/// Pictures are never scaled. `sizes` holds one size per sign in reading order (as many as
/// SignCount); a half twip left over by centring goes to the left and the top.
QuadratPlacement PlaceQuadrats(const Quadrats& quadrats, std::span<const PictureSize> sizes);

/// Where PlaceQuadrats puts the signs of one group laid out alone, without allocating:
/// `rowLengths` holds the number of signs of each row from the top, `sizes` and `points` one
/// entry per sign in reading order.
void PlaceGroupAlone(std::span<const int> rowLengths, std::span<const PictureSize> sizes,
                     std::span<SlotPoint> points);

/// The placement read from the right: mirrored inside its extent, as a word's pictures are
/// mirrored in the Right folders. `sizes` as for PlaceQuadrats.
void MirrorPlacement(QuadratPlacement& placement, std::span<const PictureSize> sizes);

/// Fills `slots` in reading order from a grouped notation, with the sizes `sizeOf` gives, as
/// PlaceQuadrats lays them out. False (and `error`) for a notation ParseGroupedNotation refuses
/// or one of more than 21 signs.
bool LayOutNotation(std::string_view notation, const PictureSizeOf& sizeOf, GlyphSlots& slots,
                    std::string& error);

} // namespace glyphora
