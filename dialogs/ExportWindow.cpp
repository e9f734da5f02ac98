// The Export window's choices and their first values.
#include "dialogs/ExportWindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace glyphora {

namespace {

QRadioButton* Option(const char* name, const QString& caption, QWidget* parent) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

// A line of explanation under an option, indented like the option's text.
QLabel* Note(const QString& text, QWidget* parent) {
    auto* note = new QLabel(text, parent);
    note->setWordWrap(true);
    note->setIndent(24);
    note->setEnabled(false);
    return note;
}

} // namespace

ExportWindow::ExportWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("frmExport");
    setWindowTitle(tr("Export"));

    auto* purpose = new QGroupBox(tr("Export for"), this);
    purpose->setObjectName("fraPurpose");
    auto* purposeLayout = new QVBoxLayout(purpose);
    optSpreadsheet =
        Option("optSpreadsheet", tr("&Spreadsheets (LibreOffice Calc, Excel)"), purpose);
    optAnki = Option("optAnki", tr("&Anki"), purpose);
    optPlain = Option("optPlain", tr("&Other programs, cells as they are"), purpose);
    optMdc = Option("optMdc", tr("&Hieroglyph editors (Manuel de Codage text)"), purpose);
    purposeLayout->addWidget(optSpreadsheet);
    purposeLayout->addWidget(Note(tr("Tab-separated text. A cell that would start a formula "
                                     "(=, +, -, @) begins with an apostrophe."),
                                  purpose));
    purposeLayout->addWidget(optAnki);
    purposeLayout->addWidget(Note(tr("Tab-separated text with the lines Anki reads: its note "
                                     "type \"Glyphora\", the deck and the columns."),
                                  purpose));
    purposeLayout->addWidget(optPlain);
    purposeLayout->addWidget(Note(tr("Tab-separated text without quotes; a tab, a line break "
                                     "and a backslash are written \\t, \\n and \\\\."),
                                  purpose));
    purposeLayout->addWidget(optMdc);
    optSpreadsheet->setChecked(true);

    chkJoiners = new QCheckBox(tr("&Join the signs of each group (for fonts that lay quadrats "
                                  "out)"),
                               this);
    chkJoiners->setObjectName("chkJoiners");
    chkJoiners->setChecked(true);
    chkJoiners->setToolTip(tr("Without the joiners, the signs of a group stand side by side and "
                              "groups are apart by blanks: for fonts that show the joiners as "
                              "boxes."));
    // MdC text has no joiners of its own.
    connect(optMdc, &QRadioButton::toggled, chkJoiners, &QCheckBox::setDisabled);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* exportButton = buttons->addButton(tr("&Export..."), QDialogButtonBox::AcceptRole);
    exportButton->setObjectName("cmdExport");
    exportButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("cmdCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(purpose);
    layout->addWidget(chkJoiners);
    layout->addWidget(buttons);
}

std::optional<ExportOptions> ExportWindow::Ask(const ExportOptions& base) {
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    ExportOptions chosen = base;
    chosen.format = optAnki->isChecked()    ? ExportFormat::Anki
                    : optPlain->isChecked() ? ExportFormat::TsvPlain
                    : optMdc->isChecked()   ? ExportFormat::Mdc
                                            : ExportFormat::Tsv;
    chosen.joining = chkJoiners->isChecked() ? GroupJoining::Joiners : GroupJoining::Blanks;
    return chosen;
}

ExportFileKind FileKindOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Anki:
        return {"Text for Anki (*.txt)|*.txt| All Files (*.*)|*.*", ".txt"};
    case ExportFormat::Mdc:
        return {"Manuel de Codage text (*.mdc)|*.mdc| All Files (*.*)|*.*", ".mdc"};
    case ExportFormat::Tsv:
    case ExportFormat::TsvPlain:
        break;
    }
    return {"Tab-separated text (*.tsv)|*.tsv| All Files (*.*)|*.*", ".tsv"};
}

} // namespace glyphora
