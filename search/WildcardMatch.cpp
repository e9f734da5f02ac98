// Wildcard matching with one remembered star, so that no pattern takes more than
// text length x pattern length steps.
#include "search/WildcardMatch.h"

#include <cstddef>

namespace glyphora {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The "]" that closes a list opened at `open`, or kNone. A "!" right after "[" negates the
// list and is not its first member.
std::size_t ListEnd(std::string_view pattern, std::size_t open) {
    std::size_t first = open + 1;
    if (first < pattern.size() && pattern[first] == '!')
        ++first;
    return pattern.find(']', first);
}

bool HasUnclosedList(std::string_view pattern) {
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] != '[')
            continue;
        const std::size_t end = ListEnd(pattern, p);
        if (end == kNone)
            return true;
        p = end;
    }
    return false;
}

bool InList(std::string_view list, unsigned char c) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto from = static_cast<unsigned char>(list[i]);
        // A "-" first or last in the list stands for itself.
        if (i + 2 < list.size() && list[i + 1] == '-') {
            const auto to = static_cast<unsigned char>(list[i + 2]);
            if (c >= from && c <= to)
                return true;
            i += 2;
        } else if (c == from) {
            return true;
        }
    }
    return false;
}

// Matches one character against the token at pattern[p] (not a "*"); on success `next` is
// the position after the token.
bool MatchOne(std::string_view pattern, std::size_t p, unsigned char c, std::size_t& next) {
    switch (pattern[p]) {
    case '?':
        next = p + 1;
        return true;
    case '#':
        next = p + 1;
        return c >= '0' && c <= '9';
    case '[': {
        const std::size_t end = ListEnd(pattern, p);
        const bool negated = pattern[p + 1] == '!';
        const std::size_t first = p + 1 + (negated ? 1 : 0);
        next = end + 1;
        return InList(pattern.substr(first, end - first), c) != negated;
    }
    default:
        next = p + 1;
        return static_cast<unsigned char>(pattern[p]) == c;
    }
}

} // namespace

bool WildcardMatch(std::string_view text, std::string_view pattern) {
    if (HasUnclosedList(pattern))
        return false;
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starPattern = kNone; // pattern position after the last "*" seen
    std::size_t starText = 0;        // text position that star currently stands before
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starText = t;
            continue;
        }
        std::size_t next = 0;
        if (p < pattern.size() && MatchOne(pattern, p, static_cast<unsigned char>(text[t]), next)) {
            p = next;
            ++t;
            continue;
        }
        if (starPattern == kNone)
            return false;
        // Let the last star swallow one more character and retry from there.
        p = starPattern;
        t = ++starText;
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace glyphora
