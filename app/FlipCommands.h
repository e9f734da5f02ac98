// The main window's flips: of the word shown (Word > Flip, the Flip button, the pop-up menu) and
// of every word (Tools > Flip All, with its progress window).
#pragma once

#include <QObject>
#include <QPointer>

#include "dialogs/CancelDialog.h"
#include "glyphs/FlipWord.h"

namespace glyphora {

class MainWindow;

/// The flip commands, a child of the main window.
class FlipCommands final : public QObject {
    Q_OBJECT

public:
    explicit FlipCommands(MainWindow& main);

    /// The word shown; a new word in progress is stored first, edits go with the flip.
    void FlipShown(FlipMode mode);
    /// Every word, with the progress window (cancellable).
    void FlipAll(FlipMode mode);

    /// The progress window of Flip All, once shown (nullptr before).
    frmCancelDialog* CancelDialog() const { return cancelDialog_; }

private:
    MainWindow& main_;
    QPointer<frmCancelDialog> cancelDialog_;
};

/// Creates the flip commands and registers them with the main window.
void RegisterFlipCommands(MainWindow& main);

} // namespace glyphora
