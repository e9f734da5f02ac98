// Placing a control at a position and size given in twips, as the small windows are designed.
#pragma once

#include <QWidget>

#include "ui/Twips.h"

namespace glyphora {

inline void PlaceTwips(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                       TwipsToPixels(height));
}

} // namespace glyphora
