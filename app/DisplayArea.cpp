// The display area's canvas, its scroll bars and the presses on it.
#include "app/DisplayArea.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

namespace glyphora {

DisplayArea::DisplayArea(QWidget* parent) : QScrollArea(parent) {
    setObjectName("DispAreaShp");
    // The canvas is at least as large as the area's inside: it carries the white.
    setStyleSheet("QFrame#DispAreaShp { background: white; border: 1px solid #8c8c8c; }"
                  "QWidget#DisplayCanvas { background: white; }");
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    auto* canvas = new QWidget;
    canvas->setObjectName("DisplayCanvas");
    setWidget(canvas);
    canvas->installEventFilter(this);
    viewport()->installEventFilter(this);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (startPending_)
            ScrollToTheStart();
    });
}

QSize DisplayArea::FitCanvas(QSize word, int margin, bool fromTheRight) {
    const QSize needed = word + QSize(2 * margin, 2 * margin);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize inside = size() - QSize(2 * frameWidth(), 2 * frameWidth());
    // A scroll bar along one edge takes room from the other direction.
    bool across = needed.width() > inside.width();
    const bool down = needed.height() > inside.height() - (across ? bar : 0);
    across = needed.width() > inside.width() - (down ? bar : 0);
    setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize view = inside - QSize(down ? bar : 0, across ? bar : 0);
    const QSize canvas = needed.expandedTo(view);
    if (widget()->size() != canvas) {
        widget()->resize(canvas);
        startAtTheRight_ = fromTheRight;
        startPending_ = true;
        ScrollToTheStart();
    }
    return canvas;
}

// The scroll bars learn their range when the canvas's new size reaches them, which for a window
// not shown yet is later: the start is shown then.
void DisplayArea::ScrollToTheStart() {
    QScrollBar* across = horizontalScrollBar();
    across->setValue(startAtTheRight_ ? across->maximum() : 0);
    verticalScrollBar()->setValue(0);
    const QSize view = viewport()->size();
    if (widget()->width() <= view.width() || across->maximum() > 0)
        startPending_ = false;
}

bool DisplayArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() || watched == viewport()) {
        if (event->type() == QEvent::MouseButtonPress && pressed) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pressed(mouse->button(), mouse->globalPosition().toPoint());
        } else if (event->type() == QEvent::MouseButtonDblClick && doubleClicked) {
            doubleClicked();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace glyphora
