// Whether the texts of a window fit the controls that show them, by the metrics of their fonts:
// what the tour of the windows checks in every language.
#pragma once

#include <QStringList>

class QWidget;

namespace glyphora::testing {

/// One line per text of `window` that its control cuts (a caption wider than its button, a label
/// wider than its room) and per option that stands on its frame's caption line or edge.
QStringList CutTexts(QWidget& window);

} // namespace glyphora::testing
