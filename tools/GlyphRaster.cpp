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

} // namespace

QImage RasterizeGlyph(const QPainterPath& outline, qreal scale) {
    const QPainterPath path = QTransform::fromScale(scale, scale).map(outline);
    const QRectF bounds = path.boundingRect();
    const int originX = kCanvasBorder - static_cast<int>(std::floor(bounds.left()));
    const int originY = kCanvasBorder - static_cast<int>(std::floor(bounds.top()));
    const int width = static_cast<int>(std::ceil(bounds.width())) + 2 * kCanvasBorder + 1;
    const int height = static_cast<int>(std::ceil(bounds.height())) + 2 * kCanvasBorder + 1;

    QImage canvas(width, height, QImage::Format_Grayscale8);
    canvas.fill(kWhite);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(originX, originY);
        painter.fillPath(path, Qt::black);
    }
    const QRect ink = InkBounds(canvas);
    if (ink.isNull()) {
        QImage blank(1 + 2 * kMargin, 1 + 2 * kMargin, QImage::Format_Grayscale8);
        blank.fill(kWhite);
        return blank;
    }
    return canvas.copy(ink.adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

} // namespace glyphora::tools
