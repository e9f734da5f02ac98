// Get in the compose window: typed Gardiner codes and sound values turned into glyphs, lined up
// in a row or, where the text groups them, in quadrats.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Prompter.h"
#include "glyphs/EnrichedNotation.h"
#include "glyphs/GlyphLibrary.h"
#include "glyphs/GlyphSlots.h"
#include "glyphs/MdcReader.h"
#include "glyphs/QuadratLayout.h"
#include "glyphs/TransliterationTables.h"

namespace glyphora {

/// A glyph Get found: its code and its position in GlyphList (1 to GlyphCount).
struct FoundGlyph {
    std::string code;
    int position = 0;
    bool operator==(const FoundGlyph&) const = default;
};

/// The glyph of one sign of a reading, as Get finds it, but without a message: nullopt, with
/// `missing` the text Get would report (the sound value or the code), when it is not found. A
/// code is found as FindCode finds it; a cartouche's ends are the signs V11a and V11b.
std::optional<FoundGlyph> FindTokenGlyph(const std::string& token, const GlyphLibrary& library,
                                         const TransliterationTables& tables, std::string& missing);

/// The signs of a reading with the cartouche ends that `library` lacks left out, and the
/// reading's approximations with that one added.
MdcReading WithoutMissingCartouches(MdcReading reading, const GlyphLibrary& library);

/// The conversion of cmdGet: the glyphs named by `text` (read by ReadMdc), at most one per slot,
/// in typed order (glyph i goes to slot i). A sound value is looked up in the phonetic table
/// (first matching row) and replaced by its code; a code must then be in GlyphList.
///
/// A text that ReadMdc refuses places nothing: one message titled "Notation Not Read" names
/// the first piece it could not read and its position, and the result is nullopt. What the
/// reading approximates is said in one message titled "Notation" before the glyphs are found.
///
/// Each token that fails is reported through `prompt` as it comes, with the exclamation icon and
/// an OK button: title "Phonetic Not Found" for a sound value the phonetic table lacks, "Glyph
/// Not Found" for a code GlyphList lacks, the text being the token (or the code) followed by
/// " was not found". The token is dropped and the rest fill the slots without gaps.
///
/// Once 21 glyphs are found the remaining tokens are not looked up: one message titled "Too Many
/// Glyphs" names them all ("A word holds at most 21 glyphs. These were left out: X1 nfr").
///
/// nullopt when `text` is empty or blanks only: Get then does nothing at all (no slot changes,
/// TotSelected stays). An empty result (no token found) still counts as a Get of no glyphs.
///
/// The window then sets PickedGlyphPosition to the last glyph's position (0 when none) and
/// PickedGlyphCode to "", fills the slots with PlaceFoundGlyphs, loads the pictures into the boxes
/// and lines them up with ArrangeInRow. A glyph whose picture file is missing keeps its slot and
/// its code (its box stays empty at the size it has), so the word's notation is not lost.
std::optional<std::vector<FoundGlyph>> NotationToGlyphs(const std::string& text,
                                                        const GlyphLibrary& library,
                                                        const TransliterationTables& tables,
                                                        Prompter& prompt);

/// NotationToGlyphs with the grouping of the text: joins[i] says how glyph i stands to glyph i - 1.
/// Between two glyphs found, the strongest separator counts ("-" or a blank over ":" over "*"),
/// also across tokens that were dropped, so "A1:X-G17" without X gives two groups.
struct GroupedGlyphs {
    std::vector<FoundGlyph> glyphs;
    std::vector<SignJoin> joins; ///< one per glyph; joins[0] is NewGroup
};
std::optional<GroupedGlyphs> NotationToGroupedGlyphs(const std::string& text,
                                                     const GlyphLibrary& library,
                                                     const TransliterationTables& tables,
                                                     Prompter& prompt);

/// The groups that `joins` make of `codes` (as many of each).
Quadrats QuadratsOfJoins(const std::vector<std::string>& codes, std::span<const SignJoin> joins);

/// Puts glyph i into slot i (its GlyphList position and code); slots after the last glyph keep
/// what they held, so glyphs placed there before remain part of the word. Returns the number of
/// glyphs placed, which becomes TotSelected; the slot after them is the new active target.
int PlaceFoundGlyphs(const std::vector<FoundGlyph>& glyphs, GlyphSlots& slots);

/// A rectangle in twips (the composition area ComposeShp).
struct ComposeArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Get's one-row arrangement: the `placed` glyphs touch each other, the row is centred across
/// `area` and each glyph is centred on the area's middle line. `boxes` are the sizes of the boxes
/// of slots 0, 1, ... after their pictures were loaded (at least one entry, and at least
/// `placed`). Returns one point per placed glyph; when nothing was placed, one point for slot 0,
/// whose left edge then moves to the area's centre. The window writes each point into the slot's
/// Left and Top (GlyphSlots columns 2 and 3) and moves the box there.
std::vector<SlotPoint> ArrangeInRow(const ComposeArea& area, std::span<const PictureSize> boxes,
                                    int placed);

/// Get's arrangement of the `placed` glyphs with their joins: when no glyph stands below or
/// beside another, ArrangeInRow exactly; otherwise the quadrats of PlaceQuadrats with the box
/// sizes, the word centred on the area's middle, its groups read from the left when
/// `leftToRight` and from the right otherwise (each quadrat mirrored as its pictures are).
std::vector<SlotPoint> ArrangeGroups(const ComposeArea& area, std::span<const PictureSize> boxes,
                                     std::span<const SignJoin> joins, int placed, bool leftToRight);

} // namespace glyphora
