// A word of the dictionary: its seven text fields, and the size of the word table.
#pragma once

#include <array>
#include <string>

namespace glyphora {

/// Number of rows of the word table (rows 0 to 100000).
inline constexpr int kTableRows = 100001;
/// Index of the last row of the word table.
inline constexpr int kLastRow = kTableRows - 1;
/// Number of text fields of a word and of a dictionary header.
inline constexpr int kFieldCount = 7;

/// The seven fields of a word, by their number in the table and in the dictionary file.
enum Field : int {
    Direction = 0,
    Library = 1,
    EnrichedNotation = 2,
    GardinerNotation = 3,
    Transliteration = 4,
    Meaning = 5,
    Comment = 6,
};

using WordRecord = std::array<std::string, kFieldCount>;
using HeaderTexts = std::array<std::string, kFieldCount>;

/// True when `row` addresses a row of the table.
inline bool IsTableRow(long long row) {
    return row >= 0 && row <= kLastRow;
}

} // namespace glyphora
