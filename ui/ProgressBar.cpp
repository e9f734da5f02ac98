// Position and progress bars.
#include "ui/ProgressBar.h"

#include <QWidget>
#include <cmath>

#include "ui/Twips.h"

namespace glyphora {

void SetProgress(QWidget& rectangle, double fraction, int maxWidthTwips) {
    if (maxWidthTwips == 0) {
        const QWidget* holder = rectangle.parentWidget() ? rectangle.parentWidget() : &rectangle;
        maxWidthTwips = PixelsToTwips(holder->width()) - 400;
    }
    if (!(fraction > 0)) // also NaN
        fraction = 0;
    if (fraction > 1)
        fraction = 1;
    const int width = std::max(0, TwipsToPixels(maxWidthTwips * fraction));
    rectangle.resize(width, rectangle.height());
    rectangle.setVisible(width > 0);
}

} // namespace glyphora
