// Reading a GIF's logical screen size from its first ten bytes.
#include "glyphs/GifSize.h"

#include <fstream>

#include "glyphs/GlyphPicturePath.h"

namespace glyphora {
namespace {

constexpr int kTwipsPerPixel = 15; // 1440 twips per inch at 96 logical dots per inch

} // namespace

std::optional<PictureSize> ReadGifSizeTwips(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[10];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header))
        return std::nullopt;
    const std::string_view signature(reinterpret_cast<const char*>(header), 6);
    if (signature != "GIF87a" && signature != "GIF89a")
        return std::nullopt;
    const int width = header[6] | header[7] << 8;
    const int height = header[8] | header[9] << 8;
    if (width == 0 || height == 0)
        return std::nullopt;
    return PictureSize{width * kTwipsPerPixel, height * kTwipsPerPixel};
}

PictureSize GifSizeCache::Size(bool basicLibrary, bool leftDirection, const std::string& code) {
    auto& cache = cache_[basicLibrary][leftDirection];
    if (const auto found = cache.find(code); found != cache.end())
        return found->second;
    PictureSize size;
    if (const auto path = GlyphPicturePath(appFolder_, basicLibrary, leftDirection, code))
        size = ReadGifSizeTwips(*path).value_or(PictureSize{});
    cache.emplace(code, size);
    return size;
}

} // namespace glyphora
