// The first row of each word: a table from key hashes to rows, built once per review or command
// and read once per card, in one block of memory with no allocation per entry.
#pragma once

#include <cstdint>
#include <vector>

namespace glyphora::review {

class FirstRows {
public:
    /// `rowHashes` as KeyHashesOfRows gives them (0 for a blank row).
    explicit FirstRows(const std::vector<std::uint64_t>& rowHashes);

    /// The first row whose key has `hash`, or -1.
    int Find(std::uint64_t hash) const;
    /// The number of different keys: the words of the dictionary.
    int Words() const { return words_; }

private:
    struct Slot {
        std::uint64_t hash = 0; ///< 0: empty
        int row = -1;
    };
    std::vector<Slot> slots_; ///< a power of two long, at most half full
    std::uint64_t mask_ = 0;
    int words_ = 0;
};

} // namespace glyphora::review
