// Reading glyph pictures through the safe path rule, once per file.
#include "ui/GlyphPictureCache.h"

#include "glyphs/GlyphPicturePath.h"
#include "ui/Twips.h"

namespace glyphora {

const QImage& GlyphPictureCache::Picture(bool basicLibrary, bool leftDirection,
                                         const std::string& code) {
    auto key = std::make_tuple(basicLibrary, leftDirection, code);
    auto found = pictures_.find(key);
    if (found != pictures_.end())
        return found->second;
    QImage image;
    if (const auto path = GlyphPicturePath(appFolder_, basicLibrary, leftDirection, code)) {
        ++filesRead_;
        image.load(QString::fromLocal8Bit(path->c_str()), "GIF");
    }
    return pictures_.emplace(std::move(key), std::move(image)).first->second;
}

int GlyphPictureCache::WidthTwips(bool basicLibrary, bool leftDirection, const std::string& code) {
    return PixelsToTwips(Picture(basicLibrary, leftDirection, code).width());
}

int GlyphPictureCache::HeightTwips(bool basicLibrary, bool leftDirection,
                                   const std::string& code) {
    return PixelsToTwips(Picture(basicLibrary, leftDirection, code).height());
}

} // namespace glyphora
