// Position and progress bars drawn as a rectangle whose width shows a fraction.
#pragma once

class QWidget;

namespace glyphora {

/// SetProgress: the rectangle's width becomes `fraction` x `maxWidthTwips`; a maximum of 0 stands
/// for the width of the window holding the rectangle minus 400 twips. A fraction that is not a
/// number (0 / 0) or below 0 gives an empty bar; above 1 a full one.
void SetProgress(QWidget& rectangle, double fraction, int maxWidthTwips);

} // namespace glyphora
