// Drawing one font glyph as a grey picture cropped to its ink.
#pragma once

#include <QImage>
#include <QPainterPath>

namespace glyphora::tools {

/// Fills `outline` (font units scaled by `scale`) black on white, antialiased, and crops the
/// picture to the ink with a margin of one white pixel on every side. Format_Grayscale8.
QImage RasterizeGlyph(const QPainterPath& outline, qreal scale);

} // namespace glyphora::tools
