// The search of the main window: preparation, matching and the scan over the rows.
#include "search/FindWord.h"

#include <algorithm>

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

bool SearchMatcher::Matches(std::string_view fieldText) {
    prepared_.clear();
    for (const char ch : fieldText)
        if (ch != ' ')
            prepared_.push_back(state_.CaseSensitive ? ch : UpperCaseByte(ch));
    if (state_.IgnoreVariants)
        StripVariantsInPlace(prepared_);

    const std::string& pattern = state_.Pattern;
    if (state_.HasWildcard)
        return WildcardMatch(prepared_, pattern);
    if (state_.ExactMatch)
        return prepared_ == pattern;
    if (prepared_.empty())
        return false;
    const std::size_t found = prepared_.find(pattern);
    if (found == std::string::npos)
        return false;
    return !state_.ExactWord || IsWholeWord(found + 1, wholeWord_, prepared_);
}

std::optional<int> FindWord(const DictionaryStore& store, int searchField, const SearchState& state,
                            int first, int last, int step, const SearchMissed& onMiss) {
    if (searchField < 0 || searchField >= kFieldCount || (step != 1 && step != -1))
        return std::nullopt;
    const int lastRow = std::min(store.WordCount, kLastRow);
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
        if (matcher.Matches(store.Words[row][searchField]))
            return row;
        if (reportMisses)
            onMiss(row);
    }
    return std::nullopt;
}

} // namespace glyphora
