// Keeping windows on the screen: a window opened beside another one may not fit there, above
// all with the large scale factors of high-resolution screens.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace glyphora {

/// Where a window frame `frame` goes so that it lies inside `available`: moved back as little as
/// needed from any edge it crosses; a frame larger than the screen starts at its left or top.
QPoint PlaceInside(const QRect& frame, const QRect& available);

/// Moves a shown top-level window so that its frame lies inside the available area of the
/// screen that holds the frame's centre (the screen of `near` when no screen does).
void KeepOnScreen(QWidget& window, const QWidget& near);

/// For a window whose controls stand at fixed places: when it is larger than the available area
/// of its screen (its frame counted once it is shown), its controls move onto a canvas that
/// scrolls inside it and the window takes the room there is; a window that fits is left as it
/// is. Called before each showing, as the screen may have changed.
void ScrollWhenLargerThanScreen(QWidget& window);

} // namespace glyphora
