// A word's signs and transliteration as Unicode text, and Unicode hieroglyphs read back as codes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TransliterationYod.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/QuadratLayout.h"
#include "glyphs/UnicodeTables.h"

namespace glyphora {

/// The format controls of Unicode 15 that join the signs of a quadrat.
inline constexpr char32_t kVerticalJoiner = 0x13430;
inline constexpr char32_t kHorizontalJoiner = 0x13431;

/// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t point);
/// The code points of a UTF-8 text; a byte that starts no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// How the signs of a group stand together in Unicode text.
enum class GroupJoining {
    /// The rows of a group joined by the vertical joiner, the signs of a row by the horizontal
    /// joiner, groups one after the other: for fonts that lay quadrats out.
    Joiners,
    /// The signs of a group one after the other, groups apart by a blank: for fonts that show
    /// the joiners as boxes.
    Blanks,
};

/// Appends signs given by their code points, in reading order, each with how it joins the one
/// before it (NewGroup for the first), joined as `joining` says.
void AppendHieroglyphs(std::string& out, std::span<const char32_t> points,
                       std::span<const SignJoin> joins, GroupJoining joining);

/// The quadrats as Unicode hieroglyphs in UTF-8, in reading order, joined as `joining` says.
/// nullopt, with `missing` the code, when a sign has no code point.
std::optional<std::string> HieroglyphText(const Quadrats& quadrats, const UnicodeTables& tables,
                                          std::string& missing,
                                          GroupJoining joining = GroupJoining::Joiners);

/// A transliteration of MdC letters in Unicode (UTF-8): each character as the letter table
/// gives it, the yod "i" as `yod`, characters the table lacks as themselves (their Latin-1
/// meaning).
std::string UnicodeTransliteration(std::string_view letters, const UnicodeTables& tables,
                                   YodLetter yod);
/// The same, appended to `out`.
void AppendUnicodeTransliteration(std::string& out, std::string_view letters,
                                  const UnicodeTables& tables, YodLetter yod);

/// True when the text holds a character of the hieroglyph blocks (a sign or a format control).
bool HoldsHieroglyphs(std::u32string_view text);

/// A text with hieroglyphs in it, as a typed notation.
struct HieroglyphReading {
    /// Every sign became its code, the vertical joiner ":" and the horizontal joiner "*"; a "-"
    /// stands between a sign and a letter, a digit or a sign right before or after it, so that
    /// each sign is a token of its own. Every other character is kept.
    std::u32string notation;
    /// Characters of the hieroglyph blocks that have no code (blanks, lost signs, signs beyond
    /// the Basic list), left out of the notation.
    std::vector<char32_t> unknown;
};

/// Reads hieroglyphs as Get and Paste take them, as MdC. The insertions and the overlay, which a
/// grouping of rows and columns cannot show, become "&" (drawn side by side); segments become
/// "(" ")", enclosures a cartouche "<" ">", mirroring and the variation selectors "\", damage
/// marks shading "#1234": the MdC reader then says once what it draws otherwise.
HieroglyphReading NotationOfHieroglyphs(std::u32string_view text, const UnicodeTables& tables);

/// "U+1308B" for a code point.
std::string CodePointName(char32_t point);

} // namespace glyphora
