// Checking transliterations against the alphabet.
#include "tools/TransliterationAlphabet.h"

#include <cstdio>

namespace glyphora::tools {

bool IsTransliterationLetter(char c) {
    return c != '\0' && kClassicOrder.find(c) != std::string_view::npos;
}

std::string ForeignCharacterIn(const std::string& text) {
    for (char c : text) {
        if (IsTransliterationLetter(c) || kTypewriterSigns.find(c) != std::string_view::npos)
            continue;
        char shown[32];
        const auto code = static_cast<unsigned char>(c);
        if (code > 32 && code < 127)
            std::snprintf(shown, sizeof shown, "'%c'", c);
        else
            std::snprintf(shown, sizeof shown, "character %u", code);
        return std::string("transliteration \"") + text + "\" holds " + shown +
               ", which is neither an MdC letter nor a sign of the typewriter";
    }
    return "";
}

} // namespace glyphora::tools
