// The grouping a word's arrangement shows: which glyphs stand on top of each other and which
// side by side, read back from their places.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "glyphs/EnrichedNotation.h"
#include "glyphs/FlipWord.h"
#include "glyphs/GlyphSlots.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/QuadratLayout.h"

namespace glyphora {

/// The quadrats of the filled slots, whatever their slot order. A group is a stretch of the
/// word that no glyph reaches across: glyphs that touch, or overlap by the twip Get's row may
/// leave, stand in different groups. A group's glyphs fall into rows by their heights (a glyph
/// overlapping a row by more than half of the lower of the two belongs to it); rows are read from
/// the top, the glyphs of a row and the groups in the writing direction: from the left when
/// `leftToRight`, else from the right. Each group is then laid out alone (PlaceQuadrats) and read
/// again until it reads as itself, so that what this returns lays out into an arrangement that
/// reads back the same (Copy as MdC, then Get, gives the same groups).
///
/// A grouping laid out by PlaceQuadrats reads back as it was where the glyphs of each group
/// reach across each other; where nothing reaches across, the parts read as groups of their own,
/// which is how they look: a group of one row ("A*B" reads "A-B"), or two columns with nothing
/// across them ("T*S:W*W" with T over one W and S over the other reads "T:W-S:W").
Quadrats GroupingOfLayout(const GlyphSlots& slots, const PictureSizeOf& sizeOf, bool leftToRight);

/// A grouping as the slots' numbers: the glyphs in reading order, each with how it joins the one
/// before it (NewGroup for the first of a group, Below for the first of a further row, Beside).
struct SlotReading {
    std::array<std::uint8_t, kSlotCount> slot{};
    std::array<SignJoin, kSlotCount> join{};
    int count = 0;
};

/// GroupingOfLayout without making a text: `sizes[i]` is the picture size of slot i. Allocates
/// nothing, for reading every word of a dictionary.
SlotReading ReadSlotGrouping(const GlyphSlots& slots,
                             std::span<const PictureSize, kSlotCount> sizes, bool leftToRight);

/// The grouping of a stored word from its enriched notation, with the pictures of its own
/// library and direction; nullopt when the notation cannot be read (the word shows no glyphs).
std::optional<Quadrats> WordGrouping(std::string_view enrichedNotation, std::string_view library,
                                     std::string_view direction, const FolderPictureSizeOf& sizes);

} // namespace glyphora
