// What an export needs of each sign, asked for once per sign however many words use it: its
// Unicode code point and the sizes of its pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "glyphs/FlipWord.h"
#include "glyphs/UnicodeTables.h"

namespace glyphora {

class SignCache {
public:
    SignCache(const UnicodeTables& tables, FolderPictureSizeOf sizes);

    /// The sign's code point; 0 when the block has none.
    char32_t Point(std::string_view code);
    /// The size of the sign's picture in a library and direction folder.
    PictureSize Size(bool basicLibrary, bool leftDirection, const std::string& code);

private:
    struct Entry {
        std::uint64_t bytes = 0; ///< the code's bytes, zero-padded
        std::uint8_t length = 0; ///< 0 for a free place
        bool pointKnown = false;
        std::uint8_t sizesKnown = 0; ///< a bit per library and direction
        char32_t point = 0;
        std::array<PictureSize, 4> sizes{};
    };
    Entry& Find(std::string_view code);
    void Grow();

    const UnicodeTables& tables_;
    FolderPictureSizeOf sizes_;
    // Codes of up to eight bytes (all real ones) by their bytes in one open table; longer ones
    // in a map.
    std::vector<Entry> short_ = std::vector<Entry>(512);
    std::size_t shortCount_ = 0;
    std::unordered_map<std::string, Entry> long_;
};

} // namespace glyphora
