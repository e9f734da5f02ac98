// The order of Gardiner notations: by category, number and variant letter, so that A2 sorts
// before A10, A1 before A1a, and the two-letter categories (Aa, NL, NU) number their signs the
// same way: Aa2 before Aa10.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glyphora {

/// Notations parsed once for many comparisons: each is kept with its spaces removed and ":"
/// and "*" turned into "-", split into pieces with their number and suffix.
class GardinerKeys {
public:
    /// Parses `notation` and returns its index.
    std::size_t Add(std::string_view notation);
    /// Room for `count` notations of `bytes` characters in all.
    void Reserve(std::size_t count, std::size_t bytes);

    /// `GardinerGreater` on two parsed notations: true when notation `a` sorts after `b`.
    bool Greater(std::size_t a, std::size_t b) const;

    /// What the sort compares before it asks Greater: the first character and the first piece
    /// packed into `head`, and the next pieces packed one by one, as far as they can be packed.
    struct Summary {
        static constexpr int kPieces = 4; ///< pieces held, the first one in `head`
        std::uint64_t head = 0;
        std::array<std::uint64_t, kPieces - 1> next{};
        std::uint16_t packed = 0;     ///< leading pieces whose numbers fit (at most kPieces)
        std::uint16_t pieceCount = 0; ///< pieces of the notation, at most 65535 counted
    };
    Summary Summarize(std::size_t key) const;
    /// The notation as compared last: spaces removed, ":" and "*" turned into "-".
    std::string_view Changed(std::size_t key) const {
        return Text(entries_[key].start, entries_[key].length);
    }

    /// Lays the notations out again in the order `keys` gives: afterwards notation k is the one
    /// that was keys[k], and neighbours in that order lie side by side in memory.
    void Reorder(const std::vector<std::uint32_t>& keys);

private:
    struct Piece {
        std::uint32_t start, length;      // in text_
        std::uint32_t digits, digitCount; // the number's digits in text_, leading zeros gone
        std::uint32_t categoryLetters;    // letters after the first character before the number
        int first;                        // first character, -1 for an empty piece
        int suffix;                       // last character when it is not a digit, else -1
        std::uint64_t packed;             // PieceHead, when the piece is Packable
    };
    struct Entry {
        int first; // first character of the notation as given, -1 when it is empty
        std::uint32_t start, length;          // the changed text in text_
        std::uint32_t firstPiece, pieceCount; // in pieces_
    };

    std::string_view Text(std::uint32_t start, std::uint32_t length) const {
        return std::string_view(text_).substr(start, length);
    }
    int CompareCategories(const Piece& a, const Piece& b) const;
    int CompareNumbers(const Piece& a, const Piece& b) const;
    int SecondCategoryLetter(const Piece& piece) const;
    std::uint64_t PieceHead(const Piece& piece, std::uint64_t above) const;
    static bool Packable(const Piece& piece) {
        return piece.digitCount <= 9 && piece.categoryLetters <= 1;
    }

    std::string text_;
    std::vector<Piece> pieces_;
    std::vector<Entry> entries_;
};

/// `GardinerGreater(a, b)`: true when notation `a` sorts after notation `b`. The first
/// characters decide when they differ; otherwise the pieces between "-" (":" and "*" count as
/// "-", spaces are ignored) compare by category, then number, then suffix, and the changed texts
/// decide when all compared pieces are equal. A piece's category is its first character and,
/// when that is a letter, the letters after it that a number follows: "Aa" in Aa13, "NL" in
/// NL5a, "A" in A14a. Categories with the same first character compare by the letters after it,
/// none first, so A70 < Aa1 < B1 and N42 < NL1 < NU1, as the glyph lists order them. Bytes
/// compare by value.
bool GardinerGreater(std::string_view a, std::string_view b);

} // namespace glyphora
