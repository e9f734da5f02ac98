// The progress window: its labels, the progress bar and Cancel.
#include "dialogs/CancelDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace glyphora {

namespace {
constexpr int kProgressSteps = 1000;
}

frmCancelDialog::frmCancelDialog(WindowState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName("frmCancelDialog");
    setWindowTitle("Sorting Started");
    lblProcess = new QLabel("Sorting Started", this);
    lblProcess->setObjectName("lblProcess");
    lblProcess->setAlignment(Qt::AlignCenter);
    Label1 = new QLabel("Press \"Cancel\" to quit", this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    prgProgress = new QProgressBar(this);
    prgProgress->setObjectName("prgProgress");
    prgProgress->setRange(0, kProgressSteps);
    prgProgress->setTextVisible(false);
    CancelButton = new QPushButton("&Cancel", this);
    CancelButton->setObjectName("CancelButton");
    connect(CancelButton, &QPushButton::clicked, this, &frmCancelDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProcess);
    layout->addWidget(Label1);
    layout->addWidget(prgProgress);
    layout->addWidget(CancelButton, 0, Qt::AlignHCenter);
    setMinimumWidth(280);
}

void frmCancelDialog::Start(const QString& process) {
    // Modality only changes while the window is hidden.
    hide();
    setWindowModality(Qt::ApplicationModal);
    lblProcess->setText(process);
    prgProgress->setValue(0);
    show();
    raise();
}

void frmCancelDialog::Finish(bool keepShown) {
    // After Cancel the window is already gone and stays so.
    const bool shown = isVisible();
    hide();
    setWindowModality(Qt::NonModal);
    if (keepShown && shown)
        show();
}

void frmCancelDialog::SetProgress(double fraction) {
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    prgProgress->setValue(static_cast<int>(std::lround(clamped * kProgressSteps)));
}

void frmCancelDialog::reject() {
    state_.CancelRequested = true;
    hide();
}

} // namespace glyphora
