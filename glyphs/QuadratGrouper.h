// Quadrats for a word written as a plain row of signs, found from the signs' proportions.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "glyphs/EnrichedNotation.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/QuadratLayout.h"

namespace glyphora {

/// How each sign of a row joins the one before it when the row is grouped as a scribe would:
/// flat signs stack (":"), small low signs pair side by side ("*") under a wider one, tall signs
/// stand alone, and the order of reading is kept. `sizes` are the signs' picture sizes in reading
/// order; `quadratHeight` is the height of a full sign square in the same unit (the seated man
/// A1 of the library), so that the rule holds for pictures of any scale. A group has at most two
/// rows, or three when all of them are as flat as the water sign, and is never much taller than
/// one and a half squares. joins[0] is NewGroup; a sign of no size stands alone.
std::vector<SignJoin> GroupingJoins(std::span<const PictureSize> sizes, int quadratHeight);

/// The quadrats of `codes` (one size per code) as GroupingJoins groups them.
Quadrats GroupSigns(const std::vector<std::string>& codes, std::span<const PictureSize> sizes,
                    int quadratHeight);

/// The joins that give `quadrats` back through QuadratsOfJoins.
std::vector<SignJoin> JoinsOfQuadrats(const Quadrats& quadrats);

} // namespace glyphora
