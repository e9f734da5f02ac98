// Reading glyph pictures and their sharp twins through the safe path rule, once per file.
#include "ui/GlyphPictureCache.h"

#include "glyphs/GlyphPicturePath.h"
#include "ui/Twips.h"

namespace glyphora {

const QImage& GlyphPictureCache::Load(std::map<Key, QImage>& pictures, bool sharp,
                                      bool basicLibrary, bool leftDirection,
                                      const std::string& code) {
    auto key = std::make_tuple(basicLibrary, leftDirection, code);
    auto found = pictures.find(key);
    if (found != pictures.end())
        return found->second;
    QImage image;
    if (const auto path =
            GlyphPicturePath(appFolder_, basicLibrary, leftDirection, code, sharp ? "@4x" : "")) {
        ++filesRead_;
        image.load(QString::fromLocal8Bit(path->c_str()), "GIF");
        if (sharp)
            image.setDevicePixelRatio(kSharpFactor);
    }
    return pictures.emplace(std::move(key), std::move(image)).first->second;
}

const QImage& GlyphPictureCache::Picture(bool basicLibrary, bool leftDirection,
                                         const std::string& code) {
    return Load(pictures_, false, basicLibrary, leftDirection, code);
}

const QImage& GlyphPictureCache::SharpPicture(bool basicLibrary, bool leftDirection,
                                              const std::string& code) {
    const QImage& picture = Picture(basicLibrary, leftDirection, code);
    if (picture.isNull())
        return picture;
    const QImage& twin = Load(sharpPictures_, true, basicLibrary, leftDirection, code);
    return twin.size() == picture.size() * kSharpFactor ? twin : picture;
}

int GlyphPictureCache::WidthTwips(bool basicLibrary, bool leftDirection, const std::string& code) {
    return PixelsToTwips(Picture(basicLibrary, leftDirection, code).width());
}

int GlyphPictureCache::HeightTwips(bool basicLibrary, bool leftDirection, const std::string& code) {
    return PixelsToTwips(Picture(basicLibrary, leftDirection, code).height());
}

QSize NaturalSize(const QImage& picture) {
    return (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
}

FolderPictureSizeOf FolderSizesOf(GlyphPictureCache& pictures) {
    return [&pictures](bool basic, bool left, const std::string& code) {
        return PictureSize{pictures.WidthTwips(basic, left, code),
                           pictures.HeightTwips(basic, left, code)};
    };
}

} // namespace glyphora
