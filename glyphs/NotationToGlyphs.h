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
#include "glyphs/QuadratLayout.h"
#include "glyphs/TransliterationTables.h"

namespace glyphora {

/// The tokens of a typed notation, in order. Letters and digits make up a token; "-", " ", "*"
/// and ":" end one, but only once the first letter or digit has been read, so leading
/// separators vanish while two separators in a row later give an empty token. Every other
/// character is skipped and the token runs on across it ("A1#G17" is the one token "A1G17").
/// A text of blanks only has no token.
std::vector<std::string> TokenizeNotation(const std::string& text);

/// How a sign stands to the one before it, by the separator between them: "-" or a blank start
/// a new group, ":" puts it under the previous one, "*" beside it in the same row of the group.
enum class SignJoin { NewGroup, Below, Beside };

/// The join of two signs with these separators between them: "-" or a blank over ":" over "*".
SignJoin StrongerJoin(SignJoin a, SignJoin b);

/// A token of TokenizeNotation with the separator that came before it (NewGroup for the first).
struct NotationToken {
    std::string text;
    SignJoin join = SignJoin::NewGroup;
};

/// TokenizeNotation's tokens, each with its separator.
std::vector<NotationToken> TokenizeGroupedNotation(const std::string& text);

/// True when Get takes a token as a Gardiner code (it begins with a letter and ends with a
/// digit, and is longer than one character); otherwise it is a sound value.
bool IsGardinerCode(const std::string& token);

/// A glyph Get found: its code and its position in GlyphList (1 to GlyphCount).
struct FoundGlyph {
    std::string code;
    int position = 0;
    bool operator==(const FoundGlyph&) const = default;
};

/// The glyph of one token, as Get finds it, but without a message: nullopt, with `missing` the
/// text Get would report (the sound value or the code), when it is not found.
std::optional<FoundGlyph> FindTokenGlyph(const std::string& token, const GlyphLibrary& library,
                                         const TransliterationTables& tables, std::string& missing);

/// The conversion of cmdGet: the glyphs named by `text`, at most one per slot, in typed order
/// (glyph i goes to slot i). A sound value is looked up in the phonetic table (first matching
/// row) and replaced by its code; a code must then be in GlyphList.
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
