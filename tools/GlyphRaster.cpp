// Glyph outlines to cropped grey pictures.
#include "tools/GlyphRaster.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace glyphora::tools {
namespace {

constexpr int kMargin = 1;
constexpr int kCanvasBorder = kMargin + 2; // room for antialiased edges beyond the outline
constexpr uchar kWhite = 255;

QRect InkBounds(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == kWhite)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// `path` filled black on a white picture of `size` pixels, moved by `offset` and then scaled
// by `factor` (so `offset` is in the pixels of the library's scale).
QImage Fill(const QPainterPath& path, QSize size, QPointF offset, int factor) {
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(factor, factor);
    painter.translate(offset);
    painter.fillPath(path, Qt::black);
    return image;
}

QImage Blank(int factor) {
    QImage blank(QSize(1 + 2 * kMargin, 1 + 2 * kMargin) * factor, QImage::Format_Grayscale8);
    blank.fill(kWhite);
    return blank;
}

} // namespace

GlyphRaster RasterizeGlyph(const QPainterPath& outline, qreal scale, int sharpFactor) {
    const QPainterPath path = QTransform::fromScale(scale, scale).map(outline);
    const QRectF bounds = path.boundingRect();
    const int originX = kCanvasBorder - static_cast<int>(std::floor(bounds.left()));
    const int originY = kCanvasBorder - static_cast<int>(std::floor(bounds.top()));
    const int width = static_cast<int>(std::ceil(bounds.width())) + 2 * kCanvasBorder + 1;
    const int height = static_cast<int>(std::ceil(bounds.height())) + 2 * kCanvasBorder + 1;

    const QImage canvas = Fill(path, {width, height}, QPointF(originX, originY), 1);
    const QRect ink = InkBounds(canvas);
    const bool sharp = sharpFactor > 1;
    if (ink.isNull())
        return {Blank(1), sharp ? Blank(sharpFactor) : QImage()};
    const QRect crop = ink.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    GlyphRaster raster{canvas.copy(crop), {}};
    // The twin covers the same part of the sign: the crop's corner becomes its origin.
    if (sharp)
        raster.sharp = Fill(path, crop.size() * sharpFactor,
                            QPointF(originX - crop.left(), originY - crop.top()), sharpFactor);
    return raster;
}

} // namespace glyphora::tools
