// Glyph pictures, each file read once and kept, keyed by library, direction and code.
#pragma once

#include <QImage>
#include <map>
#include <string>
#include <tuple>

namespace glyphora {

class GlyphPictureCache {
public:
    explicit GlyphPictureCache(std::string appFolder) : appFolder_(std::move(appFolder)) {}

    /// The picture of a glyph; a null image when the file is missing, unreadable or the code
    /// could lead outside the glyph folders. Misses are remembered too.
    const QImage& Picture(bool basicLibrary, bool leftDirection, const std::string& code);

    /// Natural size of the picture in twips (pixels x 15); 0 x 0 for a missing picture.
    int WidthTwips(bool basicLibrary, bool leftDirection, const std::string& code);
    int HeightTwips(bool basicLibrary, bool leftDirection, const std::string& code);

    /// Number of picture files read so far (each file at most once).
    int FilesRead() const { return filesRead_; }
    const std::string& AppFolder() const { return appFolder_; }

private:
    std::string appFolder_;
    std::map<std::tuple<bool, bool, std::string>, QImage> pictures_;
    int filesRead_ = 0;
};

} // namespace glyphora
