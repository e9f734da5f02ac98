// Drawing a row of letters in equal cells.
#include "dialogs/LetterRow.h"

#include <QPainter>

namespace glyphora {

QStringList LetterRow::Letters() const {
    return text().split(' ', Qt::SkipEmptyParts);
}

QRect LetterRow::Cell(int index) const {
    const qsizetype count = std::max<qsizetype>(Letters().size(), 1);
    const int left = int(width() * index / count);
    const int right = int(width() * (index + 1) / count);
    return {left, 0, right - left, height()};
}

void LetterRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QStringList letters = Letters();
    for (int i = 0; i < int(letters.size()); ++i)
        painter.drawText(Cell(i), Qt::AlignCenter, letters[i]);
}

} // namespace glyphora
