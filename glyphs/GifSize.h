// The natural size of a GIF picture, read from its header without decoding it.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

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
    std::string appFolder_;
    std::unordered_map<std::string, PictureSize> cache_[2][2]; // [basic][left]
};

} // namespace glyphora
