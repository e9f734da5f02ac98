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

    /// Shows `fraction` (0 to 1) of the work as done.
    void SetProgress(double fraction);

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
