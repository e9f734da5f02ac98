// The natural size of a GIF picture, read from its header without decoding it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "glyphs/EnrichedNotation.h"

namespace glyphora {

/// Width and height in twips (pixels x 15) of the GIF file's logical screen, or nullopt when it
/// is missing, not a GIF, or of zero size.
std::optional<PictureSize> ReadGifSizeTwips(const std::string& path);

/// Picture sizes of one library and direction of a program folder, each file read once.
class GifSizeCache {
public:
    explicit GifSizeCache(std::string appFolder) : appFolder_(std::move(appFolder)) {}
    /// The size of a code's picture; 0 x 0 for a missing picture or a code GlyphPicturePath
    /// refuses. Both are remembered like any other size.
    PictureSize Size(bool basicLibrary, bool leftDirection, const std::string& code);

private:
    // Codes of up to eight bytes (all real ones) are looked up by their bytes in one open table:
    // Flip All and Sort Gardiner ask for every glyph of every word. Longer codes go to a map.
    struct ShortEntry {
        std::uint64_t bytes = 0; // the code's bytes, zero-padded
        std::uint32_t tag = 0;   // 0 for a free place; else length, library and direction
        PictureSize size;
    };
    PictureSize Read(bool basicLibrary, bool leftDirection, const std::string& code) const;
    void GrowShort();

    std::string appFolder_;
    std::vector<ShortEntry> short_ = std::vector<ShortEntry>(1024);
    std::size_t shortCount_ = 0;
    std::unordered_map<std::string, PictureSize> long_[2][2]; // [basic][left]
};

} // namespace glyphora
