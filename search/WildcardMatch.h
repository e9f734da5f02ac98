// Wildcard patterns of the search: "*", "?", "#", "[list]" and "[!list]" with ranges.
#pragma once

#include <string_view>

namespace glyphora {

/// True when the whole `text` matches the whole `pattern`. "*" matches any run of characters,
/// "?" one character, "#" one digit 0-9, "[list]" one character of the list and "[!list]" one
/// character not in it; "x-y" in a list stands for every code from x to y. Everything else
/// matches itself. Comparisons are by byte value, without case folding. A pattern with a "["
/// that is never closed matches nothing.
bool WildcardMatch(std::string_view text, std::string_view pattern);

} // namespace glyphora
