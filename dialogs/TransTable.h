// The transliteration table: the 27 letters in the "Transliteration" font above the plain letters
// that type them, in the Egyptological or the alphabetical order.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "dialogs/LetterRow.h"

class QAction;
class QLabel;

namespace glyphora {

class frmTransTable final : public QMainWindow {
    Q_OBJECT

public:
    /// The window first shows its design captions in the Egyptological order.
    explicit frmTransTable(QWidget* parent = nullptr);

    LetterRow* Label1 = nullptr; ///< the plain letters
    LetterRow* Label2 = nullptr; ///< the same letters in the transliteration font, above them
    QAction* mnuEgypt = nullptr;
    QAction* mnuLatin = nullptr;

private:
    void ShowOrder(bool egyptological);
};

/// The main window's Transliteration Table command: creates the window on first use (a tool
/// window of `main`, standing at `main`'s left), places it right above the main window, or right
/// below it when there is no room above, and shows it without blocking. `table` is the window
/// kept between calls; its horizontal position does not change once it exists.
frmTransTable& OpenTransTable(QPointer<frmTransTable>& table, QWidget& main);

} // namespace glyphora
