// The Print Options window: printer, quality, range, fields, columns, spacing and margins.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "core/Dictionary.h"
#include "core/Prompter.h"
#include "print/Paper.h"
#include "print/PrintDestination.h"
#include "print/PrintSettings.h"
#include "print/Printers.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace glyphora {

/// Built once and afterwards only hidden, so its boxes keep what the user typed. Print copies
/// the boxes into PrintSettings; every showing that ends otherwise leaves PrintCancelled true.
/// Clicking a printer makes it `currentPrinter` and reads its quality into `printQuality`.
class frmPrintOptions final : public QDialog {
    Q_OBJECT

public:
    using QualityOf = std::function<int(const QString& printerName)>;
    /// The printable page of a printer on a paper, in twips (the page printing will use).
    using PageOf = std::function<PageArea(const QString& printerName, const std::string& paper)>;
    /// The papers offered for a document on a printer ("" for the one printing will choose).
    using PapersOf = std::function<std::vector<PaperChoice>(const QString& printerName)>;

    frmPrintOptions(PrintSettings& settings, int& printQuality, QString& currentPrinter,
                    const Dictionary& dictionary, Prompter& prompt,
                    std::vector<PrinterEntry> printers, QualityOf qualityOf = PrinterQuality,
                    PageOf pageOf = PrintablePage, PapersOf papersOf = PaperChoices,
                    QWidget* parent = nullptr);

    /// Shows the window modally until Print, Cancel or the close box.
    void ShowModal();

    QComboBox* cboPrinters() const { return cboPrinters_; }
    QComboBox* cboPaper() const { return cboPaper_; }
    QCheckBox* chkAll() const { return chkAll_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FillPrinters();
    /// The papers of the printer that printing will use, the one chosen kept where offered.
    void FillPapers();
    void PrinterClicked(int index);
    void SelectQuality(int quality);
    void PrintAllClicked(bool ticked);
    void LeaveRangeBox(QLineEdit* left, QLineEdit* other);
    void PrintClicked();
    void Refuse(QLineEdit* box, const std::string& message);

    PrintSettings& settings_;
    int& printQuality_;
    QString& currentPrinter_;
    const Dictionary& dictionary_;
    Prompter& prompt_;
    std::vector<PrinterEntry> printers_;
    QualityOf qualityOf_;
    PageOf pageOf_;
    PapersOf papersOf_;

    QComboBox* cboPrinters_ = nullptr;
    QComboBox* cboPaper_ = nullptr;
    QSpinBox* spnGlyphSize_ = nullptr;
    QRadioButton* optCards_ = nullptr;
    QRadioButton* optSheet_ = nullptr;
    QComboBox* cboHide_ = nullptr;
    QCheckBox* chkWord_ = nullptr;
    QCheckBox* chkTrans_ = nullptr;
    QCheckBox* chkMeaning_ = nullptr;
    QCheckBox* chkComment_ = nullptr;
    QCheckBox* chkGardiner_ = nullptr;
    QRadioButton* optOneColumn_ = nullptr;
    QRadioButton* optTwoColumns_ = nullptr;
    QLineEdit* txtSpacing_ = nullptr;
    QLineEdit* txtLeftMargin_ = nullptr;
    QLineEdit* txtTopMargin_ = nullptr;
    QCheckBox* chkAll_ = nullptr;
    QLineEdit* txtFromGlyph_ = nullptr;
    QLineEdit* txtToGlyph_ = nullptr;
    QButtonGroup* quality_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdApply_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

} // namespace glyphora
