// The transliteration letters and the other signs a transliteration may hold.
#pragma once

#include <string>
#include <string_view>

namespace glyphora::tools {

/// The 27 MdC letters in the classic Egyptological order.
inline constexpr std::string_view kClassicOrder = "AiyjawbpfmnrhHxXzsSqokgtTdD";
/// What the typewriter types besides the letters: the digits, the wildcards, the signs of
/// grammatical endings, and the blank of its Space key.
inline constexpr std::string_view kTypewriterSigns = "0123456789?/.,= ";

bool IsTransliterationLetter(char c);

/// "" when `text` holds only letters and typewriter signs, otherwise a message naming the
/// first other character.
std::string ForeignCharacterIn(const std::string& text);

} // namespace glyphora::tools
