// Laying out a word's glyph pictures from its grouped Gardiner notation.
#pragma once

#include <string>

#include "glyphs/EnrichedNotation.h"
#include "glyphs/GlyphSlots.h"

namespace glyphora::tools {

/// Fills `slots` in reading order from an MdC notation: "-" separates groups, which stand side
/// by side, each centred on the line; ":" stacks the parts of a group, each centred on the
/// group; "*" puts signs side by side inside a part, each centred on the part. Offsets are
/// twips from (0, 0). False (and `error`) for an empty part or more than 21 signs.
bool LayOutNotation(const std::string& notation, const PictureSizeOf& sizeOf, GlyphSlots& slots,
                    std::string& error);

} // namespace glyphora::tools
