// The letter a transliteration's yod ("i") becomes when it leaves the program as Unicode text:
// Copy as Unicode transliteration, the exports and the text of printed cards.
#pragma once

#include <optional>
#include <string_view>

namespace glyphora {

enum class YodLetter {
    IWithHookAbove,     ///< ỉ U+1EC9, which most fonts have
    GlottalI,           ///< ꞽ U+A7BD, Unicode's own Egyptological yod
    IWithRightHalfRing, ///< i͗: i and U+0357 COMBINING RIGHT HALF RING ABOVE
};

/// The letter in UTF-8.
std::string_view YodText(YodLetter yod);

/// The name the settings file and glyphora-cli use: "hook", "glottal" or "ring".
std::string_view YodName(YodLetter yod);
/// The yod a name stands for (case ignored); nullopt for any other text.
std::optional<YodLetter> YodNamed(std::string_view name);

} // namespace glyphora
