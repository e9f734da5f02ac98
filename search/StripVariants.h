// Removing the variant letters of Gardiner codes, so that A1a compares equal to A1.
#pragma once

#include <string>
#include <string_view>

namespace glyphora {

/// True for the codes 65 ("A") to 122 ("z"), the range "[A-z]" of the search patterns, which
/// also holds [ \ ] ^ _ and the grave accent.
inline bool IsInAtoz(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c >= 65 && c <= 122;
}

/// When `s` holds a digit directly followed by a character of "[A-z]", every piece between
/// "-" signs that ends in such a character loses that last character ("Z1-nfr-A1a" becomes
/// "Z1-nf-A1"); otherwise `s` is returned unchanged.
std::string StripVariants(std::string_view s);

/// StripVariants on a text in place, without allocating.
void StripVariantsInPlace(std::string& s);

} // namespace glyphora
