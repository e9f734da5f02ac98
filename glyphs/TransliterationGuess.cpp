// Proposing a transliteration from the phonetic table.
#include "glyphs/TransliterationGuess.h"

#include <algorithm>

namespace glyphora {

PhoneticLookup::PhoneticLookup(const TransliterationTables& tables) {
    const int last = std::min(tables.PhoneticLast, kPhoneticRows - 1);
    for (int row = 0; row <= last; ++row)
        values_.try_emplace(tables.PhoneticTable[row].code, &tables.PhoneticTable[row].value);
}

const std::string* PhoneticLookup::ValueOf(const std::string& code) const {
    const auto found = values_.find(code);
    return found == values_.end() ? nullptr : found->second;
}

std::string GuessTransliteration(const GlyphSlots& slots, const PhoneticLookup& lookup) {
    std::string guess;
    for (const GlyphSlot& slot : slots.slot) {
        if (!slot.Filled())
            continue;
        const std::string* value = lookup.ValueOf(slot.code);
        if (value != nullptr && guess.find(*value) == std::string::npos)
            guess += *value;
    }
    return guess;
}

std::string GuessTransliteration(const GlyphSlots& slots, const TransliterationTables& tables) {
    return GuessTransliteration(slots, PhoneticLookup(tables));
}

} // namespace glyphora
