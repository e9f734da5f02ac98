// The progress window of the long commands (Sort, Flip All): what is running, how far it has
// gone, and the Cancel button that asks it to stop.
#pragma once

#include <QDialog>

#include "ui/AppContext.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace glyphora {

class frmCancelDialog final : public QDialog {
    Q_OBJECT

public:
    /// Shown without blocking; Cancel (and closing the window) sets CancelRequested and hides it.
    explicit frmCancelDialog(WindowState& state, QWidget* parent = nullptr);

    /// Shows the window for a run of long work: `process` in lblProcess and no progress yet.
    /// Until Finish the program's other windows take no input, so that no other command
    /// changes the dictionary meanwhile; Cancel stays usable.
    void Start(const QString& process);
    /// Shows `fraction` (0 to 1) of the work as done.
    void SetProgress(double fraction);
    /// The work is over: the window hides, or with `keepShown` stays up (unless Cancel hid it)
    /// without holding the other windows any longer.
    void Finish(bool keepShown);

    QLabel* lblProcess = nullptr;
    QLabel* Label1 = nullptr;
    QProgressBar* prgProgress = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    /// Cancel, Esc and the title bar's close button all come here.
    void reject() override;

private:
    WindowState& state_;
};

} // namespace glyphora
