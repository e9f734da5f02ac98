// Sizes from the headers, pictures decoded on demand and let go the least recently used first.
#include "print/PrintPictures.h"

#include "glyphs/GifSize.h"
#include "glyphs/GlyphPicturePath.h"

namespace glyphora {

namespace {

// The sharp twins are drawn this many times finer (ui/GlyphPictureCache.h: kSharpFactor).
constexpr int kSharpFactor = 4;

std::string KeyOf(bool basicLibrary, bool leftDirection, const std::string& code) {
    return std::string(1, basicLibrary ? 'B' : 'E') + (leftDirection ? 'L' : 'R') + code;
}

} // namespace

PrintPictures::PrintPictures(std::string appFolder, std::size_t budget)
    : appFolder_(std::move(appFolder)), budget_(budget) {}

PrintPictures::Sign& PrintPictures::Find(bool basicLibrary, bool leftDirection,
                                         const std::string& code) {
    const std::string key = KeyOf(basicLibrary, leftDirection, code);
    if (const auto found = signs_.find(key); found != signs_.end())
        return found->second;
    Sign sign;
    const auto path = GlyphPicturePath(appFolder_, basicLibrary, leftDirection, code, "");
    const auto size = path ? ReadGifSizeTwips(*path) : std::nullopt;
    if (size) {
        sign.size = *size;
        sign.path = *path;
        const auto twin = GlyphPicturePath(appFolder_, basicLibrary, leftDirection, code, "@4x");
        const auto twinSize = twin ? ReadGifSizeTwips(*twin) : std::nullopt;
        if (twinSize && twinSize->width == kSharpFactor * size->width &&
            twinSize->height == kSharpFactor * size->height)
            sign.path = *twin;
    }
    sign.use = uses_.end();
    return signs_.emplace(key, std::move(sign)).first->second;
}

void PrintPictures::Hold(const std::string& key, Sign& sign) {
    QImage image(QString::fromLocal8Bit(sign.path.c_str()), "GIF");
    if (image.isNull())
        return;
    // Glyph pictures are grey: one byte a pixel instead of four.
    if (image.allGray())
        image = image.convertToFormat(QImage::Format_Grayscale8);
    sign.picture = std::move(image);
    held_ += std::size_t(sign.picture.sizeInBytes());
    sign.use = uses_.insert(uses_.begin(), key);
    while (held_ > budget_ && uses_.size() > 1) {
        Sign& oldest = signs_.at(uses_.back());
        held_ -= std::size_t(oldest.picture.sizeInBytes());
        oldest.picture = QImage();
        oldest.use = uses_.end();
        uses_.pop_back();
    }
}

CardPicture PrintPictures::Picture(bool basicLibrary, bool leftDirection, const std::string& code) {
    Sign& sign = Find(basicLibrary, leftDirection, code);
    if (sign.path.empty())
        return {};
    if (sign.use != uses_.end()) {
        uses_.splice(uses_.begin(), uses_, sign.use);
    } else {
        Hold(KeyOf(basicLibrary, leftDirection, code), sign);
        if (sign.picture.isNull())
            return {};
    }
    return {sign.picture, sign.size.width, sign.size.height};
}

} // namespace glyphora
