// The screen's available area is the one without panels and docks.
#include "ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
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

} // namespace glyphora
