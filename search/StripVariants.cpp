// The variant-letter removal of the search.
#include "search/StripVariants.h"

namespace glyphora {

namespace {

bool HasDigitThenLetter(const std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] >= '0' && s[i] <= '9' && IsInAtoz(s[i + 1]))
            return true;
    return false;
}

} // namespace

void StripVariantsInPlace(std::string& s) {
    if (!HasDigitThenLetter(s))
        return;
    std::size_t out = 0;
    std::size_t pieceStart = 0;
    for (std::size_t in = 0; in <= s.size(); ++in) {
        const bool pieceEnds = in == s.size() || s[in] == '-';
        if (pieceEnds) {
            if (out > pieceStart && IsInAtoz(s[out - 1]))
                --out;
            if (in == s.size())
                break;
            s[out++] = '-';
            pieceStart = out;
        } else {
            s[out++] = s[in];
        }
    }
    s.resize(out);
}

std::string StripVariants(std::string_view s) {
    std::string result(s);
    StripVariantsInPlace(result);
    return result;
}

} // namespace glyphora
