// The screen's available area is the one without panels and docks.
#include "ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace glyphora {

QPoint PlaceInside(const QRect& frame, const QRect& available) {
    const auto along = [](int start, int size, int low, int length) {
        // Back from the far edge first, so that the near edge wins for a frame that is too big.
        start = std::min(start, low + length - size);
        return std::max(start, low);
    };
    return {along(frame.left(), frame.width(), available.left(), available.width()),
            along(frame.top(), frame.height(), available.top(), available.height())};
}

void KeepOnScreen(QWidget& window, const QWidget& near) {
    const QRect frame = window.frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = near.screen();
    if (!screen)
        return;
    const QPoint place = PlaceInside(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window.move(place);
}

void ScrollWhenLargerThanScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QSize frame =
        window.isVisible() ? window.frameGeometry().size() - window.geometry().size() : QSize(0, 0);
    const QSize room = screen->availableGeometry().size() - frame;
    auto* scroll = window.findChild<QScrollArea*>("ScrollingContent", Qt::FindDirectChildrenOnly);
    const QSize design = scroll ? scroll->widget()->size() : window.size();
    if (!scroll && design.width() <= room.width() && design.height() <= room.height())
        return;
    if (!scroll) {
        scroll = new QScrollArea(&window);
        scroll->setObjectName("ScrollingContent");
        scroll->setFrameShape(QFrame::NoFrame);
        auto* content = new QWidget;
        content->setObjectName("ScrollingCanvas");
        content->resize(design);
        // Each control keeps its place, now on the canvas.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == scroll || child->isWindow())
                continue;
            const QRect place = child->geometry();
            const bool hidden = child->isHidden();
            child->setParent(content);
            child->setGeometry(place);
            child->setVisible(!hidden);
        }
        scroll->setWidget(content);
        auto* fill = new QVBoxLayout(&window);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(scroll);
    }
    // A scroll bar along one edge takes room from the other: the window is that much larger.
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    const QSize wanted(design.width() + (design.height() > room.height() ? bar : 0),
                       design.height() + (design.width() > room.width() ? bar : 0));
    window.resize(wanted.boundedTo(room));
}

} // namespace glyphora
