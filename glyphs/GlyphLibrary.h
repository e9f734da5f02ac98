// The glyph list of the current library and its Gardiner category index.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace glyphora {

inline constexpr int kGlyphListSize = 7001; ///< positions 0 to 7000; position 0 unused
inline constexpr int kCategoryRows = 28;    ///< row = character code of the letter - 63

/// One row of the category index: column 1 the count, column 2 the first position.
struct CategoryRow {
    int unused = 0;
    int count = 0;
    int start = 0;
};

struct GlyphLibrary {
    GlyphLibrary() : GlyphList(kGlyphListSize) {}

    std::vector<std::string> GlyphList; ///< codes at positions 1 to GlyphCount
    int GlyphCount = 0;
    int MonoliteralCount = 0; ///< entries before "A1"
    std::array<CategoryRow, kCategoryRows> CategoryIndex{};
    /// Other tools' codes for our signs (Lists/CodeAliases.csv), in lower case, to our codes:
    /// "z2a" (Z2A) is our Z2c.
    std::unordered_map<std::string, std::string> CodeAliases;

    /// Row of the category index for a code's first character ("@" 1, "A" 2 ... "Z" 27), or -1.
    static int CategoryRowOf(char first);
};

} // namespace glyphora
