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
    /// What the table says of a sign.
    struct Sign {
        const std::string* sound = nullptr; ///< the first value that is no classifier's word
        bool classifier = false;            ///< a row gives it a classifier's word
    };

    explicit PhoneticLookup(const TransliterationTables& tables);
    /// The sound value of the first row with this code that is no classifier's word, or nullptr.
    const std::string* ValueOf(const std::string& code) const;
    /// The sign of a code; nullptr when the table has no row for it.
    const Sign* SignOf(const std::string& code) const;

private:
    std::unordered_map<std::string, Sign> signs_;
};

/// The Guess: for each filled slot from 0 to 20, the sound value of its code is appended
/// unless the text so far already holds it anywhere (also inside a longer value). Glyphs
/// without a value add nothing, nor do classifiers: a sign with a classifier's word that
/// follows a sign of one sound (the word spelled out) ends the word unread, unless the stroke
/// Z1 after it makes it a logogram.
std::string GuessTransliteration(const GlyphSlots& slots, const PhoneticLookup& lookup);

/// The same with the lookup built on the spot, for a single word.
std::string GuessTransliteration(const GlyphSlots& slots, const TransliterationTables& tables);

} // namespace glyphora
