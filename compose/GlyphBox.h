// A picture box of the compose and lookup windows: one glyph picture, double-click, drag, Delete.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace glyphora {

class GlyphBox : public QWidget {
    Q_OBJECT
public:
    /// A box of `widthTwips` x `heightTwips` at its design place.
    GlyphBox(QWidget* parent, int leftTwips, int topTwips, int widthTwips, int heightTwips);

    /// Shows `picture`; the box takes the picture's size (its device-independent size, so a
    /// sharp twin of device pixel ratio 4 gives the natural size and is drawn from its finer
    /// pixels on a high-density screen). A null picture empties the box and leaves its size
    /// unchanged. The picture fills the box: a box made smaller afterwards shows it smaller.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    /// A text drawn in an empty box, so that a glyph whose picture file is missing still shows.
    void SetMissingText(const QString& text);

    void SetBackground(const QColor& colour);
    QColor Background() const { return background_; }

    /// Geometry in twips, the unit of every window coordinate.
    int LeftTwips() const;
    int TopTwips() const;
    int WidthTwips() const;
    int HeightTwips() const;
    void MoveTwips(double left, double top);
    void ResizeTwips(int width, int height);

    /// When set, a mouse button held down on the box drags it until the button is released.
    void SetDraggable(bool draggable) { draggable_ = draggable; }

signals:
    void doubleClicked();
    /// The button was released after a press on a draggable box; the box is at its new place.
    void dragFinished();
    void deleteKeyPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QImage& ScaledForScreen();

    QImage picture_;
    QImage scaled_; ///< picture_ in the screen's pixels, made when first painted
    qint64 scaledFrom_ = 0;
    QString missingText_;
    QColor background_;
    bool draggable_ = false;
    bool dragging_ = false;
    QPoint pressGlobal_;
    QPoint pressPos_;
};

} // namespace glyphora
