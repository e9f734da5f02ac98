// What identifies a word for its review history: its glyph codes, transliteration and meaning,
// so that moving, sorting, flipping or reordering its glyphs never loses the history.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"

namespace glyphora::review {

struct WordKey {
    std::string gardiner; ///< the glyph codes of the Gardiner notation, sorted, one blank apart
    std::string transliteration;
    std::string meaning;

    /// A word with no codes, no transliteration and no meaning (a blank row) is not reviewed.
    bool Empty() const { return gardiner.empty() && transliteration.empty() && meaning.empty(); }
    bool operator==(const WordKey&) const = default;
};

/// The key of a word given by its fields. The Gardiner notation counts by its codes alone
/// (separators, blanks and the order of the codes do not matter: Sort Gardiner rewrites all
/// three); transliteration and meaning count without blanks at either end.
WordKey KeyOf(std::string_view gardinerNotation, std::string_view transliteration,
              std::string_view meaning);
WordKey KeyOf(const WordRecord& word);

/// The key of every row of the dictionary (rows 0 to WordCount; none when it is empty).
std::vector<WordKey> KeysOfRows(const Dictionary& dictionary);

struct WordKeyHash {
    std::size_t operator()(const WordKey& key) const;
};

} // namespace glyphora::review
