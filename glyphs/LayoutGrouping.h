// The grouping a word's arrangement shows: which glyphs stand on top of each other and which
// side by side, read back from their places.
#pragma once

#include <optional>
#include <string_view>

#include "glyphs/EnrichedNotation.h"
#include "glyphs/FlipWord.h"
#include "glyphs/GlyphSlots.h"
#include "glyphs/QuadratLayout.h"

namespace glyphora {

/// The quadrats of the filled slots, whatever their slot order. Glyphs whose widths overlap
/// (by more than a tenth of the narrower one) are stacked in one group, and so is everything
/// that overlaps them in turn; each group's glyphs fall into rows by their heights (a glyph
/// overlapping a row by more than half of the lower of the two belongs to it), rows are read from
/// the top and the glyphs of a row, like the groups, in the writing direction: from the left when
/// `leftToRight`, else from the right. Glyphs that merely touch or overlap by a twip, as Get lines
/// them up, stay groups of their own, so a group of one row ("A*B") reads back as groups of one
/// sign each ("A-B"), which look the same; glyphs laid over each other read as one row. Any other
/// grouping PlaceQuadrats lays out reads back as it was.
Quadrats GroupingOfLayout(const GlyphSlots& slots, const PictureSizeOf& sizeOf, bool leftToRight);

/// The grouping of a stored word from its enriched notation, with the pictures of its own
/// library and direction; nullopt when the notation cannot be read (the word shows no glyphs).
std::optional<Quadrats> WordGrouping(std::string_view enrichedNotation, std::string_view library,
                                     std::string_view direction,
                                     const FolderPictureSizeOf& sizes);

} // namespace glyphora
