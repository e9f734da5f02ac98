// The character-code table Trans2Code.csv that gives the classic transliteration order.
#pragma once

#include <string>

namespace glyphora::tools {

/// 225 records for the characters 31 to 255: forward entries put the 27 letters in the
/// classic order under plain byte comparison, backward entries restore every character.
std::string Trans2CodeText();

} // namespace glyphora::tools
