// Sorting the dictionary by one field with the comb sort, cancellable between passes.
#pragma once

#include <functional>
#include <vector>

#include "core/Dictionary.h"
#include "core/DictionaryFile.h"
#include "glyphs/TransliterationTables.h"

namespace glyphora {

/// The choice of the Sort window: field numbers, and 9 for the classic transliteration order.
enum class SortKey : int {
    Cancelled = -1,
    Gardiner = 3,
    TransliterationMdc = 4,
    Meaning = 5,
    Comment = 6,
    TransliterationClassic = 9,
};

struct SortOptions {
    SortKey key = SortKey::Meaning;
    /// chkCase; when false both sides are upper-cased, except in the classic transliteration
    /// order, which always tells capitals from small letters (they are different letters there)
    bool caseSensitive = true;
    bool reverse = false; ///< ChkReverse
};

/// How far a sort has gone, reported after each pass.
struct SortProgress {
    int passes = 0;        ///< passes run so far
    int gap = 0;           ///< gap of the pass just run
    bool finished = false; ///< the pass just run was the last
    double fraction = 0;   ///< estimate of the work done, 0 to 1
};

/// Called after every pass; returning false stops the sort at once (the progress window's
/// Cancel). The main window lets pending events run here.
using SortPassDone = std::function<bool(const SortProgress&)>;

enum class SortOutcome { Sorted, Cancelled };

/// `SortWords`: orders rows 0 to WordCount by the key with the comb sort (shrink factor 1.3,
/// gaps of 9 and 10 become 11, passes of gap 1 until one swaps nothing). Rows move whole.
/// Each row's key is prepared once (upper-cased, mapped through the forward character-code
/// table for the classic order, Gardiner notations parsed), and the comb sort runs on the keys
/// with the same comparisons and exchanges it would make on the rows. The classic order never
/// rewrites a transliteration. A cancelled sort leaves the order it had reached. The new order
/// is one change of the dictionary (also when it is the old one); a key that is not one of the
/// five sort keys changes nothing and counts as cancelled.
SortOutcome SortWords(Dictionary& dictionary, const SortOptions& options,
                      const TransliterationTables& tables, const SortPassDone& afterPass = {});

/// The same sort on rows 0 to `lastRow` of records held as views (the command-line tool reads
/// a dictionary without copying it).
SortOutcome SortRecords(std::vector<RecordView>& rows, int lastRow, const SortOptions& options,
                        const TransliterationTables& tables, const SortPassDone& afterPass = {});

/// The gap of the next pass after `gap`: the integer part of gap / 1.3, with 9 and 10 made
/// 11; a gap of 1 stays 1.
int NextCombGap(int gap);

/// True for the five keys the Sort window offers.
bool IsSortKey(SortKey key);

} // namespace glyphora
