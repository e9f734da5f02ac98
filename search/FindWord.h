// Finding a word by the text of one field: preparing the search, matching a row, and the
// forward and backward scan of the table.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "search/WholeWord.h"

namespace glyphora {

/// What the Search window holds when it is confirmed.
struct SearchOptions {
    std::string text;            ///< txtSearch
    bool exactMatch = false;     ///< ChkExact
    bool exactWord = false;      ///< chkExactWord
    bool caseSensitive = true;   ///< chkCase
    bool ignoreVariants = false; ///< chkIgnoreVariants, counted whether or not it is enabled
};

/// The prepared search that Find Next and Find Previous repeat. Before the first search every
/// member is empty or false, which finds every row whose field is not empty.
struct SearchState {
    std::string Pattern;
    bool ExactMatch = false;
    bool ExactWord = false;
    bool HasWildcard = false;
    bool CaseSensitive = false;
    bool IgnoreVariants = false;
};

/// Prepares a new search as the Search window does: "/" becomes "*", spaces go, the wildcard
/// test is made, then upper case (unless case sensitive) and StripVariants (when asked).
SearchState PrepareSearch(const SearchOptions& options);

/// Decides whether field texts match one prepared search. Holds the buffer that a row's text is
/// prepared in when it must change, so a scan of the table allocates nothing per row.
class SearchMatcher {
public:
    explicit SearchMatcher(const SearchState& state);

    /// The field text with its spaces removed, upper-cased and stripped of variants as the
    /// search asks, then matched: by wildcards, exactly, or by containment (with the whole-word
    /// test when asked). An empty pattern is contained in every text but the empty one.
    bool Matches(std::string_view fieldText);

private:
    std::string_view Prepared(std::string_view fieldText);

    const SearchState& state_;
    WholeWordPatterns wholeWord_;
    std::string prepared_;
};

/// Called after each row that does not match, in the searches without wildcards (the main
/// window moves its position bar); row is the row just examined.
using SearchMissed = std::function<void(int row)>;

/// `FindWord`: examines field `searchField` of rows `first`, `first` + `step`, ... up to and
/// including `last` (`step` is +1 or -1) and returns the first row that matches, or nullopt.
/// Rows outside 0 to WordCount are never examined; neither is a field number outside 0 to 6.
std::optional<int> FindWord(const Dictionary& dictionary, int searchField, const SearchState& state,
                            int first, int last, int step, const SearchMissed& onMiss = {});

} // namespace glyphora
