// The search of the main window: preparation, matching and the scan over the rows.
#include "search/FindWord.h"

#include <algorithm>
#include <cstring>

#include "search/StripVariants.h"
#include "search/UpperCase.h"
#include "search/WildcardMatch.h"

namespace glyphora {

namespace {

void RemoveSpaces(std::string& s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
}

} // namespace

SearchState PrepareSearch(const SearchOptions& options) {
    SearchState state;
    state.Pattern = options.text;
    state.ExactMatch = options.exactMatch;
    state.ExactWord = options.exactWord;
    std::replace(state.Pattern.begin(), state.Pattern.end(), '/', '*');
    RemoveSpaces(state.Pattern);
    state.HasWildcard = state.Pattern.find_first_of("*?") != std::string::npos;
    state.CaseSensitive = options.caseSensitive;
    state.IgnoreVariants = options.ignoreVariants;
    if (!state.CaseSensitive)
        UpperCaseInPlace(state.Pattern);
    if (state.IgnoreVariants)
        StripVariantsInPlace(state.Pattern);
    return state;
}

SearchMatcher::SearchMatcher(const SearchState& state) : state_(state), wholeWord_(state.Pattern) {}

std::string_view SearchMatcher::Prepared(std::string_view fieldText) {
    // Most fields need no change at all: they are matched where they lie.
    if (state_.CaseSensitive && !state_.IgnoreVariants && fieldText.find(' ') == fieldText.npos)
        return fieldText;
    prepared_.clear();
    for (std::size_t from = 0;;) {
        const std::size_t space = fieldText.find(' ', from);
        prepared_.append(fieldText.substr(from, space - from));
        if (space == fieldText.npos)
            break;
        from = space + 1;
    }
    if (!state_.CaseSensitive)
        UpperCaseInPlace(prepared_);
    if (state_.IgnoreVariants)
        StripVariantsInPlace(prepared_);
    return prepared_;
}

namespace {

// Whether `pattern` occurs in `field` once the field's spaces are gone (and, with `foldCase`,
// its letters upper-cased), as a search by containment decides it, without building that text.
// A field of spaces only holds nothing, not even the empty pattern.
bool ContainsSkippingSpaces(std::string_view field, std::string_view pattern, bool foldCase) {
    const auto fold = [foldCase](char c) { return foldCase ? UpperCaseByte(c) : c; };
    const auto matchesFrom = [&](std::size_t start) {
        std::size_t f = start;
        for (const char wanted : pattern) {
            while (f < field.size() && field[f] == ' ')
                ++f;
            if (f == field.size() || fold(field[f]) != wanted)
                return false;
            ++f;
        }
        return true;
    };
    if (!foldCase && !pattern.empty() && pattern.front() != ' ') {
        // Every occurrence begins with the pattern's first byte: jump from one to the next.
        const char* const data = field.data();
        for (std::size_t start = 0; start < field.size(); ++start) {
            const void* hit = std::memchr(data + start, pattern.front(), field.size() - start);
            if (!hit)
                return false;
            start = static_cast<std::size_t>(static_cast<const char*>(hit) - data);
            if (matchesFrom(start))
                return true;
        }
        return false;
    }
    for (std::size_t start = 0; start < field.size(); ++start)
        if (field[start] != ' ' && matchesFrom(start))
            return true;
    return false;
}

} // namespace

bool SearchMatcher::Matches(std::string_view fieldText) {
    // The plain containment search, the most common one, needs no prepared copy of the text.
    if (!state_.HasWildcard && !state_.ExactMatch && !state_.ExactWord && !state_.IgnoreVariants)
        return ContainsSkippingSpaces(fieldText, state_.Pattern, !state_.CaseSensitive);
    const std::string_view text = Prepared(fieldText);
    const std::string_view pattern = state_.Pattern;
    if (state_.HasWildcard)
        return WildcardMatch(text, pattern);
    if (state_.ExactMatch)
        return text == pattern;
    if (text.empty())
        return false;
    const std::size_t found = text.find(pattern);
    if (found == std::string_view::npos)
        return false;
    return !state_.ExactWord || IsWholeWord(found + 1, wholeWord_, text);
}

std::optional<int> FindWord(const Dictionary& dictionary, int searchField, const SearchState& state,
                            int first, int last, int step, const SearchMissed& onMiss) {
    if (searchField < 0 || searchField >= kFieldCount || (step != 1 && step != -1))
        return std::nullopt;
    const int lastRow = dictionary.WordCount();
    // Only the rows of the dictionary: a scan that starts beyond them begins at its edge.
    if (step > 0) {
        first = std::max(first, 0);
        last = std::min(last, lastRow);
    } else {
        first = std::min(first, lastRow);
        last = std::max(last, 0);
    }
    SearchMatcher matcher(state);
    const bool reportMisses = onMiss && !state.HasWildcard;
    for (int row = first; step > 0 ? row <= last : row >= last; row += step) {
        if (matcher.Matches(dictionary.Word(row)[searchField]))
            return row;
        if (reportMisses)
            onMiss(row);
    }
    return std::nullopt;
}

} // namespace glyphora
