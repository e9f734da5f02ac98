// Sort Gardiner: every word's glyphs put into reading order and its notations written anew.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "glyphs/EnrichedNotation.h"
#include "glyphs/FlipWord.h"
#include "glyphs/GlyphSlots.h"

namespace glyphora {

/// The overlap factor f = (100 - p) / 100 in single precision, p being the number the answer
/// to "How much % overlap do you want to allow?" begins with (0 when it begins with none).
float OverlapFactor(std::string_view answer);

/// `OrderWordGlyphs(f)`: reorders the filled slots up to the first empty one. Glyphs that
/// overlap horizontally (right edges scaled by f) go upper first; others by Left, increasing
/// for a left-to-right word and decreasing otherwise. The widths are those of each slot's
/// picture and move with it.
void OrderWordGlyphs(GlyphSlots& slots, const PictureSizeOf& sizeOf, bool leftToRight, float f);

/// The two texts written from the slots in their order.
struct GardinerTexts {
    std::string enrichedNotation; ///< "A1( 0, 0) - A2( 612, 0) "
    std::string gardinerNotation; ///< "A1 - A2 "
};
GardinerTexts SortGardinerTexts(const GlyphSlots& slots);

/// The two texts of a word given by its fields, or nullopt when it has no glyphs (or a notation
/// that cannot be read), as SortGardinerWord applies them.
std::optional<GardinerTexts> SortGardinerFields(std::string_view direction,
                                                std::string_view library,
                                                std::string_view enrichedNotation, float f,
                                                const FolderPictureSizeOf& sizes);

/// SortGardinerFields's two texts appended to `enriched` and `gardiner` (Sort Gardiner on many
/// rows gathers them in blocks). `slots` is room the caller keeps from word to word. Returns
/// false, with both texts as they were, when the word has no glyphs or a notation that cannot
/// be read.
bool AppendSortGardinerTexts(std::string& enriched, std::string& gardiner,
                             std::string_view direction, std::string_view library,
                             std::string_view enrichedNotation, float f,
                             const FolderPictureSizeOf& sizes, GlyphSlots& slots);

/// Sort Gardiner on one row: a row without glyphs (or with a notation that cannot be read) is
/// left as it is and false returned; otherwise its glyphs are ordered and its enriched and
/// Gardiner notations rewritten. No other field changes.
bool SortGardinerWord(WordRecord& word, float f, const FolderPictureSizeOf& sizes);

/// Sort Gardiner over rows 0 to WordCount in order, `afterWord` after each one (its answer is
/// not consulted: the command cannot be cancelled). The rows whose texts change do so as one
/// change of the dictionary, after the loop; when none does, the dictionary stays unchanged. A
/// word in progress must have been stored first. Does not touch CurrentWord.
void SortGardinerWords(Dictionary& dictionary, float f, const FolderPictureSizeOf& sizes,
                       const WordDone& afterWord = {});

} // namespace glyphora
