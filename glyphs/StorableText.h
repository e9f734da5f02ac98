// What a text typed or pasted into a field becomes in a dictionary, whose texts are 8-bit bytes
// shown through Latin-1: the screen must show what the file will hold, and nothing may turn
// into "?" on the way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "glyphs/UnicodeTables.h"

namespace glyphora {

/// A text made ready for a field.
struct StorableText {
    std::string bytes;             ///< the field's text: Latin-1
    std::vector<char32_t> refused; ///< the characters it has no form for, each once, in order
};

/// The text a field holds for `text` (composed code points, as NFC leaves them): Latin-1
/// characters as they are, but a double quote, which the file cannot hold, as a single quote.
/// In the transliteration (`transliteration` true) the Egyptological letters of Unicode become
/// the letters the program writes them in, as Copy as Unicode transliteration maps them back
/// (ḥ → H, ꜣ → A, also capitals and the older forms: Ḥ → H, ȝ → A, ʿ → a); `tables` (may be
/// nullptr) adds the letters of its own table. Every other character is refused.
StorableText ToStorableText(std::u32string_view text, bool transliteration,
                            const UnicodeTables* tables);

/// A paste of plain text, as words: every line one paste item (its fields joined by "|"), each
/// field made storable as ToStorableText makes it (the transliteration as a transliteration).
/// Empty lines are left out, so line ends never reach a field.
struct PastedLines {
    std::vector<std::string> items; ///< the lines as storable bytes
    std::vector<char32_t> refused;  ///< characters no field can hold, each once
};
PastedLines ReadPastedLines(std::u32string_view text, const UnicodeTables* tables);

} // namespace glyphora
