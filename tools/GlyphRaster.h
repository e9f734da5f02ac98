// Drawing one font glyph as a grey picture cropped to its ink, and its sharp twin.
#pragma once

#include <QImage>
#include <QPainterPath>

namespace glyphora::tools {

struct GlyphRaster {
    QImage picture; ///< the picture at the library's scale
    QImage sharp;   ///< the same crop at `sharpFactor` times the resolution; null when not asked
};

/// Fills `outline` (font units scaled by `scale`) black on white, antialiased, and crops the
/// picture to the ink with a margin of one white pixel on every side. Format_Grayscale8.
/// With a `sharpFactor` above 1 the outline is drawn again at that many times the scale over
/// exactly the same crop, so that the twin is `sharpFactor` times as wide and as high.
GlyphRaster RasterizeGlyph(const QPainterPath& outline, qreal scale, int sharpFactor = 0);

} // namespace glyphora::tools
