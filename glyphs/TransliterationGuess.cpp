// Proposing a transliteration from the phonetic table.
#include "glyphs/TransliterationGuess.h"

#include <algorithm>

namespace glyphora {
namespace {

// The stroke that marks the sign before it as a word written by itself.
constexpr const char* kLogogramStroke = "Z1";

} // namespace

PhoneticLookup::PhoneticLookup(const TransliterationTables& tables) {
    const int last = std::min(tables.PhoneticLast, kPhoneticRows - 1);
    for (int row = 0; row <= last; ++row) {
        const PhoneticRecord& record = tables.PhoneticTable[row];
        Sign& sign = signs_[record.code];
        if (IsClassifierValue(record.value))
            sign.classifier = true;
        else if (sign.sound == nullptr)
            sign.sound = &record.value;
    }
}

const PhoneticLookup::Sign* PhoneticLookup::SignOf(const std::string& code) const {
    const auto found = signs_.find(code);
    return found == signs_.end() ? nullptr : &found->second;
}

const std::string* PhoneticLookup::ValueOf(const std::string& code) const {
    const Sign* sign = SignOf(code);
    return sign == nullptr ? nullptr : sign->sound;
}

std::string GuessTransliteration(const GlyphSlots& slots, const PhoneticLookup& lookup) {
    std::string guess;
    // A sign of one sound before a classifier spells the word that the classifier ends (i-t-n
    // and the sun); a logogram before it does not (zA and the sun, "son of Re").
    bool spelled = false;
    for (std::size_t i = 0; i < slots.slot.size(); ++i) {
        const GlyphSlot& slot = slots.slot[i];
        if (!slot.Filled())
            continue;
        const PhoneticLookup::Sign* sign = lookup.SignOf(slot.code);
        if (sign == nullptr || sign->sound == nullptr)
            continue;
        if (sign->classifier && spelled) {
            const auto next =
                std::find_if(slots.slot.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                             slots.slot.end(), [](const GlyphSlot& s) { return s.Filled(); });
            if (next == slots.slot.end() || next->code != kLogogramStroke)
                continue;
        }
        spelled = spelled || sign->sound->size() == 1;
        if (guess.find(*sign->sound) == std::string::npos)
            guess += *sign->sound;
    }
    return guess;
}

std::string GuessTransliteration(const GlyphSlots& slots, const TransliterationTables& tables) {
    return GuessTransliteration(slots, PhoneticLookup(tables));
}

} // namespace glyphora
