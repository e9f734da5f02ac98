// Placing controls at positions and sizes given in twips, as the windows are designed.
#pragma once

#include <QWidget>
#include <utility>

#include "ui/Twips.h"

namespace glyphora {

inline void PlaceTwips(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                       TwipsToPixels(height));
}

inline void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    PlaceTwips(*widget, left, top, width, height);
}

/// A new control of type W (built from `args` and `parent`), named and placed in twips.
template <typename W, typename... Args>
W* MakeAt(QWidget* parent, const char* name, int left, int top, int width, int height,
          Args&&... args) {
    auto* widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    PlaceTwips(widget, left, top, width, height);
    return widget;
}

} // namespace glyphora
