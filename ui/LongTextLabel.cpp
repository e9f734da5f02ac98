// Showing the start of a long text in a label.
#include "ui/LongTextLabel.h"

namespace glyphora {

void LongTextLabel::setText(const QString& text) {
    whole_ = text;
    QLabel::setText(text.size() <= kShownChars ? text : text.first(kShownChars) + "...");
}

} // namespace glyphora
