// What identifies a word for its review history: its glyph codes, transliteration and meaning,
// so that moving, sorting, flipping or reordering its glyphs never loses the history.
#pragma once

#include <cstddef>
#include <cstdint>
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

/// A 64-bit hash of a key that every build and every run computes alike, never 0. The review
/// store keeps it beside the key, so that a review can find each card's row without reading
/// the card's texts.
std::uint64_t StableKeyHash(const WordKey& key);
/// StableKeyHash(KeyOf(...)) without building the key.
std::uint64_t StableKeyHash(std::string_view gardinerNotation, std::string_view transliteration,
                            std::string_view meaning);
/// StableKeyHash of a row's fields, or 0 for a blank row (whose key is Empty()).
std::uint64_t RowKeyHash(std::string_view gardinerNotation, std::string_view transliteration,
                         std::string_view meaning);
/// The hash of every row of the dictionary, 0 for a row whose key is Empty().
std::vector<std::uint64_t> KeyHashesOfRows(const Dictionary& dictionary);

/// Which way a word is asked: from its glyphs to its meaning (and transliteration), or from its
/// meaning to its writing. Each way is a card of its own with its own schedule.
enum class CardDirection { WritingToMeaning = 0, MeaningToWriting = 1 };
inline constexpr CardDirection kBothDirections[] = {CardDirection::WritingToMeaning,
                                                    CardDirection::MeaningToWriting};

/// The card of one word asked one way.
struct CardKey {
    WordKey word;
    CardDirection direction = CardDirection::WritingToMeaning;
    bool operator==(const CardKey&) const = default;
};

/// The seed of a card's load balance: the same for the same word and direction everywhere.
std::uint64_t CardSeed(std::uint64_t keyHash, CardDirection direction);

} // namespace glyphora::review
