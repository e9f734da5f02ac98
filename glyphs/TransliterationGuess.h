// The transliteration guess: the sound values of a word's glyphs, in slot order.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "glyphs/GlyphSlots.h"
#include "glyphs/TransliterationTables.h"

namespace glyphora {

/// The phonetic table looked up by code: the first row of each code wins, codes compare
/// exactly (letter case included). Refers to the tables, which must outlive it.
class PhoneticLookup {
public:
    explicit PhoneticLookup(const TransliterationTables& tables);
    /// The sound value of the first row with this code, or nullptr.
    const std::string* ValueOf(const std::string& code) const;

private:
    std::unordered_map<std::string, const std::string*> values_;
};

/// The Guess: for each filled slot from 0 to 20, the sound value of its code is appended
/// unless the text so far already holds it anywhere (also inside a longer value). Glyphs
/// without a value add nothing.
std::string GuessTransliteration(const GlyphSlots& slots, const PhoneticLookup& lookup);

/// The same with the lookup built on the spot, for a single word.
std::string GuessTransliteration(const GlyphSlots& slots, const TransliterationTables& tables);

} // namespace glyphora
