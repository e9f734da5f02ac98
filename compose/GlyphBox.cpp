// Painting, sizing and mouse handling of a glyph picture box.
#include "compose/GlyphBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/GlyphPictureCache.h"
#include "ui/Twips.h"

namespace glyphora {

GlyphBox::GlyphBox(QWidget* parent, int leftTwips, int topTwips, int widthTwips, int heightTwips)
    : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setGeometry(TwipsToPixels(leftTwips), TwipsToPixels(topTwips), TwipsToPixels(widthTwips),
                TwipsToPixels(heightTwips));
}

void GlyphBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    if (!picture_.isNull())
        resize(NaturalSize(picture_));
    update();
}

const QImage& GlyphBox::ScaledForScreen() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (scaledFrom_ != picture_.cacheKey() || scaled_.size() != pixels) {
        scaled_ = picture_.size() == pixels
                      ? picture_
                      : picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
        scaledFrom_ = picture_.cacheKey();
    }
    return scaled_;
}

void GlyphBox::SetMissingText(const QString& text) {
    missingText_ = text;
    update();
}

void GlyphBox::SetBackground(const QColor& colour) {
    background_ = colour;
    update();
}

int GlyphBox::LeftTwips() const {
    return PixelsToTwips(x());
}
int GlyphBox::TopTwips() const {
    return PixelsToTwips(y());
}
int GlyphBox::WidthTwips() const {
    return PixelsToTwips(width());
}
int GlyphBox::HeightTwips() const {
    return PixelsToTwips(height());
}

void GlyphBox::MoveTwips(double left, double top) {
    move(TwipsToPixels(left), TwipsToPixels(top));
}

void GlyphBox::ResizeTwips(int width, int height) {
    resize(TwipsToPixels(width), TwipsToPixels(height));
}

void GlyphBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    if (!picture_.isNull()) {
        painter.drawImage(QPointF(0, 0), ScaledForScreen());
    } else if (!missingText_.isEmpty()) {
        painter.setPen(Qt::darkGray);
        painter.drawRect(edge);
        painter.drawText(rect(), Qt::AlignCenter, missingText_);
    } else if (isEnabled()) {
        // An empty box that takes a double-click (the active slot) shows where it is.
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        painter.drawRect(edge);
    }
    // The box the Delete key acts on.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void GlyphBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void GlyphBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void GlyphBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit doubleClicked();
}

// Follows the pointer from the press until the release, the way a system drag moves a window:
// the box keeps the offset at which it was grabbed.
void GlyphBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!draggable_)
        return;
    dragging_ = true;
    pressGlobal_ = event->globalPosition().toPoint();
    pressPos_ = pos();
    raise();
}

void GlyphBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (dragging_)
        move(pressPos_ + (event->globalPosition().toPoint() - pressGlobal_));
}

void GlyphBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!dragging_)
        return;
    move(pressPos_ + (event->globalPosition().toPoint() - pressGlobal_));
    dragging_ = false;
    emit dragFinished();
}

void GlyphBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        emit deleteKeyPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace glyphora
