// A row of the transliteration table: its letters one to a cell, so that two rows in different
// fonts keep every letter above the same letter of the other.
#pragma once

#include <QLabel>
#include <QStringList>

namespace glyphora {

/// A label whose text is letters separated by blanks (how many blanks does not matter). Each
/// letter is drawn centred in its own cell; the cells share the label's width equally.
class LetterRow final : public QLabel {
public:
    using QLabel::QLabel;

    /// The letters of the text, in order.
    QStringList Letters() const;
    /// The cell of letter `index`, in the label's coordinates.
    QRect Cell(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace glyphora
