// Reading Manuel de Codage text as the hieroglyph editors write it: the signs, how each stands
// to the one before, and what of the text the program can only approximate.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "glyphs/GlyphLibrary.h"
#include "glyphs/TransliterationTables.h"

namespace glyphora {

/// How a sign stands to the one before it, by the separator between them: "-" or a blank start
/// a new group, ":" puts it under the previous one, "*" beside it in the same row of the group.
enum class SignJoin { NewGroup, Below, Beside };

/// The join of two signs with these separators between them: "-" or a blank over ":" over "*".
SignJoin StrongerJoin(SignJoin a, SignJoin b);

/// Stands for the beginning and the end of a cartouche among the signs of a reading.
inline constexpr const char* kCartoucheBegin = "<";
inline constexpr const char* kCartoucheEnd = ">";

/// One sign of the text: a code or a sound value as written (or a cartouche's end), where it
/// begins (1 for the first character) and how it stands to the sign before it.
struct MdcSign {
    std::string text;
    std::size_t position = 0;
    SignJoin join = SignJoin::NewGroup;
};

struct MdcReading {
    std::vector<MdcSign> signs;
    /// What the program draws otherwise than the text asks, each said once, in the order met:
    /// "& (a ligature) as side by side".
    std::vector<std::string> approximations;
    /// The first piece of text that is no part of the notation, and where it begins (1 for the
    /// first character); empty when the whole text was read.
    std::string unreadable;
    std::size_t unreadablePosition = 0;

    bool Refused() const { return !unreadable.empty(); }
};

/// Reads MdC: codes and sound values of letters and digits; "-", blanks, tabs and line breaks
/// between groups; ":" stacking and "*" side by side; "&" (a ligature, drawn side by side); "!"
/// and "!!" (ends of line and page) and "." and ".." (spaces) as ends of groups; "(" and ")"
/// around a part of a group (the group drawn as if they were not there); "<" ... ">"
/// cartouches (also "<0", "<1", "<2" and the closing "0>" ... "2>");
/// shading "#b" ... "#e", "#1" to "#1234", also after a sign ("A1#12"); a sign's mirror "\"
/// and turn "\R90"; the editorial brackets "[[ ]]", "[& &]", "[{ }]", "[( )]", "[? ?]",
/// "[' ']", "[\" \"]"; lacunae "//", "h/", "v/"; colour marks "$r", "$b". Whatever of these
/// the program does not draw is named in `approximations`. Reading stops at the first
/// character that fits none of them.
MdcReading ReadMdc(std::string_view text);

/// The message for a refused text: "The notation cannot be read from position 4 on: \"#x\"".
std::string UnreadableMessage(const MdcReading& reading);

/// The one message that says what was approximated, or "" when nothing was.
std::string ApproximationMessage(const MdcReading& reading);

/// True when Get takes a token as a code: it begins with a letter, holds a digit, and is longer
/// than one character (A1, Aa1, A14a, V11A, US1A6BEXTU); a token of letters alone, or digits
/// alone, is a sound value.
bool IsGardinerCode(const std::string& token);

/// The GlyphList position (1 to GlyphCount) of a code as written: the code itself; else the
/// name another tool gives it (GlyphLibrary::CodeAliases, letter case ignored); else the code
/// with other letter case (A14A, aa1). 0 when none; `code` is then set to the list's code.
int FindCode(const GlyphLibrary& library, const std::string& written, std::string& code);

/// The first row's code of a sound value (never a classifier's word), or nullptr.
const std::string* FindSoundValue(const TransliterationTables& tables, const std::string& value);

} // namespace glyphora
