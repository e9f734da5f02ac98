// Painting, sizing and mouse handling of a glyph picture box.
#include "compose/GlyphBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
        resize(picture_.size());
    update();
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
    if (!picture_.isNull()) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    if (!missingText_.isEmpty()) {
        painter.setPen(Qt::darkGray);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawText(rect(), Qt::AlignCenter, missingText_);
    }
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
