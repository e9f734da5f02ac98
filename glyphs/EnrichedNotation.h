// The enriched notation text of a word and the glyph slots it describes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "glyphs/GlyphSlots.h"

namespace glyphora {

/// Fills `slots` from a word's enriched notation: slot i gets the i-th code with its Left and
/// Top, GlyphList position 0. Blanks around codes, numbers and the joining hyphens are ignored,
/// so both number styles read alike; a fraction is rounded to whole twips. A text that breaks
/// the syntax (an item without "(", "," or ")", an offset that is no number or lies beyond
/// 100000000, no hyphen between items, more than 21 items) leaves every slot empty and returns
/// false: the word is shown without glyphs. ComposedWidth and ComposedHeight are left to
/// ComputeComposedSize.
bool ReadEnrichedNotation(std::string_view text, GlyphSlots& slots);

/// How numbers are written: the compose window writes them bare ("A1(0,0)"), flipping and
/// Sort Gardiner put one blank before a number that is not negative ("A1( 500, 0)").
enum class NumberStyle { Bare, LeadingBlank };

/// The text of the filled slots in slot order; "" for an empty arrangement.
std::string WriteEnrichedNotation(const GlyphSlots& slots, NumberStyle style);

/// WriteEnrichedNotation's text appended to `out`, for callers that gather many texts in one
/// block.
void AppendEnrichedNotation(std::string& out, const GlyphSlots& slots, NumberStyle style);

/// Picture size in twips of a glyph code (0 x 0 when missing).
struct PictureSize {
    int width = 0;
    int height = 0;
};
using PictureSizeOf = std::function<PictureSize(const std::string& code)>;

/// Sets ComposedWidth and ComposedHeight from the filled slots and their picture sizes.
void ComputeComposedSize(GlyphSlots& slots, const PictureSizeOf& sizeOf);

} // namespace glyphora
