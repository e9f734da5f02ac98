// A frieze of well-known signs, drawn faintly so that the texts above it stay easy to read.
#include "ui/GlyphFrieze.h"

#include <QPainter>
#include <QRect>
#include <array>
#include <utility>
#include <vector>

#include "ui/GlyphPictureCache.h"

namespace glyphora {

namespace {

// Ankh, sun, falcon, reed, owl, mouth, god, water, bread, horned viper, sceptre, house, seat.
constexpr std::array kFriezeCodes{"S34", "N5", "G5",  "M17", "G17", "D21", "R8", "N35",
                                  "X1",  "I9", "S40", "O1",  "Q1",  "A1",  "D4", "G1"};

const QColor kGround(0xf5, 0xf0, 0xe4);
const QColor kRule(0xb8, 0xa2, 0x74);
constexpr int kGap = 12;

} // namespace

void PaintWindowGround(QPainter& painter, const QRect& area) {
    painter.fillRect(area, kGround);
}

void PaintGlyphFrieze(QPainter& painter, const QRect& band, GlyphPictureCache& pictures) {
    painter.save();
    painter.setPen(QPen(kRule, 1));
    painter.drawLine(band.left(), band.top(), band.right(), band.top());
    painter.drawLine(band.left(), band.bottom(), band.right(), band.bottom());

    const int height = band.height() - 8;
    if (height > 0) {
        // Small pictures keep their size; tall ones are scaled down into the band. The row is
        // centred and holds as many signs as fit.
        std::vector<std::pair<const QImage*, QSize>> row;
        int width = 0;
        for (const char* code : kFriezeCodes) {
            const QImage& picture = pictures.Picture(true, true, code);
            if (picture.isNull())
                continue;
            QSize size = picture.size();
            if (size.height() > height)
                size = size.scaled(size.width(), height, Qt::KeepAspectRatio);
            const int needed = width + (row.empty() ? 0 : kGap) + size.width();
            if (needed > band.width() - 16)
                break;
            width = needed;
            row.emplace_back(&picture, size);
        }
        // Multiplied onto the ground, so that a picture's white background leaves no box.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setOpacity(0.35);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        int x = band.left() + (band.width() - width) / 2;
        for (const auto& [picture, size] : row) {
            const int y = band.top() + (band.height() - size.height()) / 2;
            painter.drawImage(QRect(QPoint(x, y), size), *picture);
            x += size.width() + kGap;
        }
    }
    painter.restore();
}

} // namespace glyphora
