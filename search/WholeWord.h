// The "Exact word" test of the search: an occurrence with no letter of "[A-z]" beside it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glyphora {

/// The wildcard patterns the whole-word test matches a text against, built once per search.
/// The search text goes in unchanged, so a "#" or "[" in it acts as a wildcard there.
struct WholeWordPatterns {
    explicit WholeWordPatterns(std::string_view pattern);

    std::size_t length; ///< length of the search text
    std::string begins; ///< P "[!A-z]*"
    std::string ends;   ///< "*[!A-z]" P
    std::string inside; ///< "*[!A-z]" P "[!A-z]*"
};

/// `IsWholeWord`: `pos` is the position, counted from 1, of the first occurrence of the
/// search text in `text`. At position 1 only that occurrence counts: the whole text, or the
/// search text followed by a non-letter. Further in, the text must end with a non-letter and
/// the search text, or hold the search text with a non-letter on both sides.
bool IsWholeWord(std::size_t pos, const WholeWordPatterns& patterns, std::string_view text);

/// The same for a single test; builds the patterns on the spot.
bool IsWholeWord(std::size_t pos, std::string_view pattern, std::string_view text);

} // namespace glyphora
