// The whole-word test, through the same wildcard matcher as the wildcard searches.
#include "search/WholeWord.h"

#include "search/WildcardMatch.h"

namespace glyphora {

namespace {

constexpr std::string_view kNonLetterThenAny = "[!A-z]*";
constexpr std::string_view kAnyThenNonLetter = "*[!A-z]";

std::string Joined(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string s;
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}

} // namespace

WholeWordPatterns::WholeWordPatterns(std::string_view pattern)
    : length(pattern.size()), begins(Joined(pattern, kNonLetterThenAny)),
      ends(Joined(kAnyThenNonLetter, pattern)),
      inside(Joined(kAnyThenNonLetter, pattern, kNonLetterThenAny)) {}

bool IsWholeWord(std::size_t pos, const WholeWordPatterns& patterns, std::string_view text) {
    if (pos == 0 || patterns.length > text.size())
        return false;
    const std::size_t end = pos + patterns.length - 1; // position of the occurrence's last byte
    if (pos == 1)
        return patterns.length == text.size() || WildcardMatch(text, patterns.begins);
    if (end == text.size())
        return WildcardMatch(text, patterns.ends);
    if (end < text.size())
        return WildcardMatch(text, patterns.inside);
    return false;
}

bool IsWholeWord(std::size_t pos, std::string_view pattern, std::string_view text) {
    return IsWholeWord(pos, WholeWordPatterns(pattern), text);
}

} // namespace glyphora
