// The word display area DispAreaShp: a white frame whose canvas holds the glyph boxes and
// scrolls when the word at its zoom is larger than the area, which the screen limits.
#pragma once

#include <QScrollArea>
#include <functional>

namespace glyphora {

class DisplayArea final : public QScrollArea {
public:
    explicit DisplayArea(QWidget* parent);

    /// Where the glyph boxes stand.
    QWidget* Canvas() const { return widget(); }
    /// Sizes the canvas for a word of `word` pixels with `margin` pixels around it: the area's
    /// own inside, or more where the word needs it, with scroll bars then. A word written from
    /// the right shows its start, the right end, first. Returns the canvas's size.
    QSize FitCanvas(QSize word, int margin, bool fromTheRight);
    /// The word last fitted needs a scroll bar.
    bool Scrolls() const {
        return horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
               verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    }

    /// A press of a mouse button on the canvas, at a point of the screen.
    std::function<void(Qt::MouseButton button, QPoint globalPos)> pressed;
    std::function<void()> doubleClicked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScrollToTheStart();
    bool startAtTheRight_ = false;
    bool startPending_ = false; ///< the start of a new word is still to be scrolled to
};

} // namespace glyphora
