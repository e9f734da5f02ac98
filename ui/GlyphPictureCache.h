// Glyph pictures, each file read once and kept, keyed by library, direction and code.
#pragma once

#include <QImage>
#include <map>
#include <string>
#include <tuple>

#include "glyphs/FlipWord.h"

namespace glyphora {

/// How much finer a glyph picture's sharp twin is drawn (the "@4x" direction folders).
inline constexpr int kSharpFactor = 4;

class GlyphPictureCache {
public:
    explicit GlyphPictureCache(std::string appFolder) : appFolder_(std::move(appFolder)) {}

    /// The picture of a glyph; a null image when the file is missing, unreadable or the code
    /// could lead outside the glyph folders. Misses are remembered too.
    const QImage& Picture(bool basicLibrary, bool leftDirection, const std::string& code);

    /// The sharpest picture of a glyph: its twin from the "@4x" folder, with a device pixel
    /// ratio of 4 so that its device-independent size is the picture's natural size, when that
    /// twin is exactly four times as wide and as high as the picture; otherwise (no twin, or a
    /// twin that belongs to another picture, as after a user replaced the picture) the picture
    /// itself. Sizes always come from Picture().
    const QImage& SharpPicture(bool basicLibrary, bool leftDirection, const std::string& code);

    /// Natural size of the picture in twips (pixels x 15); 0 x 0 for a missing picture.
    int WidthTwips(bool basicLibrary, bool leftDirection, const std::string& code);
    int HeightTwips(bool basicLibrary, bool leftDirection, const std::string& code);

    /// Number of picture files read so far (each file at most once).
    int FilesRead() const { return filesRead_; }
    const std::string& AppFolder() const { return appFolder_; }

private:
    using Key = std::tuple<bool, bool, std::string>;
    const QImage& Load(std::map<Key, QImage>& pictures, bool sharp, bool basicLibrary,
                       bool leftDirection, const std::string& code);

    std::string appFolder_;
    std::map<Key, QImage> pictures_;
    std::map<Key, QImage> sharpPictures_;
    int filesRead_ = 0;
};

/// The size a picture is drawn at, in logical pixels: its pixel size divided by its device
/// pixel ratio (the natural size for a sharp twin as for the picture itself).
QSize NaturalSize(const QImage& picture);

/// The natural sizes of the pictures of `pictures`, as the commands that lay out or flip words
/// ask for them; the cache must outlive the function.
FolderPictureSizeOf FolderSizesOf(GlyphPictureCache& pictures);

} // namespace glyphora
