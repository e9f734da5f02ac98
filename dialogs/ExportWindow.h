// The Export window: what the exported file is for, and how its hieroglyphs are joined.
#pragma once

#include <QDialog>
#include <optional>

#include "export/DictionaryExport.h"

class QCheckBox;
class QRadioButton;

namespace glyphora {

/// Modal; Export and Cancel hide it, and it keeps its choices for the next export in the run.
class ExportWindow final : public QDialog {
    Q_OBJECT

public:
    /// Load: spreadsheets chosen, groups joined.
    explicit ExportWindow(QWidget* parent = nullptr);

    /// Shows the window modally; `base` with the format and the joining chosen at Export,
    /// nullopt after Cancel or closing.
    std::optional<ExportOptions> Ask(const ExportOptions& base);

    QRadioButton* optSpreadsheet = nullptr;
    QRadioButton* optAnki = nullptr;
    QRadioButton* optPlain = nullptr;
    QRadioButton* optMdc = nullptr;
    QCheckBox* chkJoiners = nullptr;
};

/// The save dialog's filter and the extension offered for a format: ".tsv" for spreadsheets
/// and other programs, ".txt" for Anki, ".mdc" for Manuel de Codage.
struct ExportFileKind {
    const char* filter;
    const char* extension;
};
ExportFileKind FileKindOf(ExportFormat format);

} // namespace glyphora
