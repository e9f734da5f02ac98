// The Print Options window's controls, their first values and their events.
#include "print/PrintOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cfloat>
#include <cmath>
#include <limits>

#include "print/CardPrinter.h"
#include "print/NumericValue.h"
#include "print/PrintQuality.h"
#include "ui/Latin1.h"

namespace glyphora {

namespace {

template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

QLabel* Label(const char* name, const char* caption, QWidget* parent, QWidget* buddy = nullptr) {
    auto* label = Named(new QLabel(caption, parent), name);
    label->setBuddy(buddy);
    return label;
}

// The unit beside a margin box: the printer's own, which few users know by name.
QLabel* TwipsUnit(const char* name, QWidget* parent) {
    auto* unit = Label(name, "twips", parent);
    unit->setToolTip("1440 twips make an inch, 567 a centimetre");
    return unit;
}

QCheckBox* Check(const char* name, const char* caption, bool ticked, QWidget* parent) {
    auto* box = Named(new QCheckBox(caption, parent), name);
    box->setChecked(ticked);
    return box;
}

QLineEdit* Box(const char* name, const QString& text, QWidget* parent) {
    return Named(new QLineEdit(text, parent), name);
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = Named(new QPushButton(caption, parent), name);
    // Enter in a box does not press a button: the range rules run only when a box is left.
    button->setAutoDefault(false);
    return button;
}

std::string Text(const QLineEdit* box) {
    return FromQt(box->text());
}

// Margins are positions on the page, held in 16 bits once rounded.
bool IsMargin(double twips) {
    const double rounded = std::nearbyint(twips);
    return rounded >= std::numeric_limits<short>::min() &&
           rounded <= std::numeric_limits<short>::max();
}

} // namespace

frmPrintOptions::frmPrintOptions(PrintSettings& settings, int& printQuality,
                                 QString& currentPrinter, const Dictionary& dictionary,
                                 Prompter& prompt, std::vector<PrinterEntry> printers,
                                 QualityOf qualityOf, PageOf pageOf, PapersOf papersOf,
                                 QWidget* parent)
    : QDialog(parent), settings_(settings), printQuality_(printQuality),
      currentPrinter_(currentPrinter), dictionary_(dictionary), prompt_(prompt),
      printers_(std::move(printers)), qualityOf_(std::move(qualityOf)), pageOf_(std::move(pageOf)),
      papersOf_(std::move(papersOf)) {
    setObjectName("frmPrintOptions");
    setWindowTitle("Print Options");
    BuildControls();
    FillPrinters();
    settings_.PrintCancelled = true;
    printQuality_ = kDraftQuality;
}

void frmPrintOptions::BuildControls() {
    auto* printerRow = new QHBoxLayout;
    cboPrinters_ = Named(new QComboBox(this), "cboPrinters");
    printerRow->addWidget(Label("Label7", "Pr&inter", this, cboPrinters_));
    cboPrinters_->setEditable(true);
    cboPrinters_->setMinimumContentsLength(32);
    printerRow->addWidget(cboPrinters_, 1);
    cboPaper_ = Named(new QComboBox(this), "cboPaper");
    auto* paperLabel = Named(new QLabel(tr("Paper Si&ze"), this), "lblPaper");
    paperLabel->setBuddy(cboPaper_);
    printerRow->addWidget(paperLabel);
    printerRow->addWidget(cboPaper_);

    auto* fields = Named(new QGroupBox("Print", this), "Frame3");
    auto* fieldsLayout = new QVBoxLayout(fields);
    const PrintSettings first = FirstShownOptions();
    chkWord_ = Check("chkWord", "&Hieroglyphic Word", first.PrintGlyphs, fields);
    chkTrans_ = Check("chkTrans", "&Transliteration", first.PrintTransliteration, fields);
    chkMeaning_ = Check("chkMeaning", "M&eaning", first.PrintMeaning, fields);
    chkComment_ = Check("chkComment", "C&omment", first.PrintComment, fields);
    chkGardiner_ = Check("chkGardiner", "&Gardiner's notation", first.PrintGardiner, fields);
    for (QCheckBox* box : {chkWord_, chkTrans_, chkMeaning_, chkComment_, chkGardiner_})
        fieldsLayout->addWidget(box);

    // Cards, or a vocabulary sheet a teacher hands out, one of its columns left blank for a test.
    auto* layoutFrame = Named(new QGroupBox(tr("Layout"), this), "fraLayout");
    auto* layoutGrid = new QGridLayout(layoutFrame);
    optCards_ = Named(new QRadioButton(tr("Car&ds"), layoutFrame), "optCards");
    optSheet_ = Named(new QRadioButton(tr("&Vocabulary Sheet"), layoutFrame), "optSheet");
    optCards_->setChecked(true);
    cboHide_ = Named(new QComboBox(layoutFrame), "cboHide");
    for (const auto& [column, caption] :
         {std::pair{SheetColumn::None, QT_TR_NOOP("Nothing")},
          std::pair{SheetColumn::Hieroglyphs, QT_TR_NOOP("Hieroglyphs")},
          std::pair{SheetColumn::Transliteration, QT_TR_NOOP("Transliteration")},
          std::pair{SheetColumn::Meaning, QT_TR_NOOP("Meaning")}})
        cboHide_->addItem(tr(caption), int(column));
    cboHide_->setToolTip(tr("The column of the sheet printed empty, for the pupils to fill in"));
    auto* hideLabel = Named(new QLabel(tr("Leave &Blank"), layoutFrame), "lblHide");
    hideLabel->setBuddy(cboHide_);
    layoutGrid->addWidget(optCards_, 0, 0, 1, 2);
    layoutGrid->addWidget(optSheet_, 1, 0, 1, 2);
    layoutGrid->addWidget(hideLabel, 2, 0);
    layoutGrid->addWidget(cboHide_, 2, 1);

    auto* columns = Named(new QGroupBox("Col&umns", this), "Frame2");
    auto* columnsLayout = new QHBoxLayout(columns);
    optOneColumn_ = Named(new QRadioButton("One", columns), "optOneColumn");
    optTwoColumns_ = Named(new QRadioButton("Two", columns), "OptTwoColumns");
    (first.TwoColumns ? optTwoColumns_ : optOneColumn_)->setChecked(true);
    columnsLayout->addWidget(optOneColumn_);
    columnsLayout->addWidget(optTwoColumns_);
    // A sheet is one table across the page.
    const auto showLayout = [this, columns] {
        columns->setEnabled(optCards_->isChecked());
        cboHide_->setEnabled(optSheet_->isChecked());
    };
    connect(optSheet_, &QRadioButton::toggled, this, showLayout);
    showLayout();

    auto* qualityFrame = Named(new QGroupBox("Print &Quality", this), "Frame1");
    auto* qualityLayout = new QVBoxLayout(qualityFrame);
    quality_ = new QButtonGroup(this);
    const std::pair<const char*, const char*> qualities[] = {
        {"optDraft", "Draft"}, {"optLow", "Low"}, {"optMedium", "Medium"}, {"optHigh", "High"}};
    int code = kDraftQuality;
    for (const auto& [name, caption] : qualities) {
        auto* option = Named(new QRadioButton(caption, qualityFrame), name);
        qualityLayout->addWidget(option);
        // Button ids are the codes negated: QButtonGroup reserves -1 for "choose an id".
        quality_->addButton(option, -code);
        --code;
    }
    quality_->button(-kDraftQuality)->setChecked(true);
    connect(quality_, &QButtonGroup::idClicked, this, [this](int id) { printQuality_ = -id; });

    auto* numbers = new QGridLayout;
    txtSpacing_ = Box("txtSpacing", QString::number(first.LineSpacing), this);
    txtLeftMargin_ = Box("txtLeftMargin", QString::fromStdString(first.LeftMargin), this);
    txtTopMargin_ = Box("txtTopMargin", QString::number(first.TopMargin), this);
    spnGlyphSize_ = Named(new QSpinBox(this), "spnGlyphSize");
    spnGlyphSize_->setRange(kSmallestGlyphSize, kLargestGlyphSize);
    spnGlyphSize_->setSingleStep(25);
    spnGlyphSize_->setValue(first.GlyphSize);
    spnGlyphSize_->setSuffix(" %");
    spnGlyphSize_->setToolTip(tr("The glyphs' size on paper, in percent of their size on the "
                                 "screen: at 50 % a sign such as G17 is 5.6 mm high"));
    chkAll_ = Check("chkAll", "P&rint All", false, this);
    txtFromGlyph_ = Box("txtFromGlyph", "0", this);
    txtToGlyph_ = Box("txtToGlyph", "0", this);
    numbers->addWidget(Label("Label5", "Line &Spacing", this, txtSpacing_), 0, 0);
    numbers->addWidget(txtSpacing_, 0, 1);
    numbers->addWidget(Label("Label6", "%", this), 0, 2);
    numbers->addWidget(Label("Label8", "&Left Margin", this, txtLeftMargin_), 1, 0);
    numbers->addWidget(txtLeftMargin_, 1, 1);
    numbers->addWidget(TwipsUnit("lblLeftMarginUnit", this), 1, 2);
    numbers->addWidget(Label("Label9", "Top &Margin", this, txtTopMargin_), 2, 0);
    numbers->addWidget(txtTopMargin_, 2, 1);
    numbers->addWidget(TwipsUnit("lblTopMarginUnit", this), 2, 2);
    auto* glyphLabel = Named(new QLabel(tr("Gl&yph Size"), this), "lblGlyphSize");
    glyphLabel->setBuddy(spnGlyphSize_);
    numbers->addWidget(glyphLabel, 3, 0);
    numbers->addWidget(spnGlyphSize_, 3, 1, 1, 2);
    numbers->addWidget(chkAll_, 4, 0, 1, 3);
    numbers->addWidget(Label("Label1", "&From Word", this, txtFromGlyph_), 5, 0);
    numbers->addWidget(txtFromGlyph_, 5, 1);
    numbers->addWidget(Label("Label2", "To &Word", this, txtToGlyph_), 6, 0);
    numbers->addWidget(txtToGlyph_, 6, 1);
    connect(chkAll_, &QCheckBox::clicked, this, &frmPrintOptions::PrintAllClicked);
    txtFromGlyph_->installEventFilter(this);
    txtToGlyph_->installEventFilter(this);

    cmdPrint_ = Button("cmdPrint", "&Print", this);
    cmdApply_ = Button("cmdApply", "&Apply", this);
    cmdCancel_ = Button("cmdCancel", "&Cancel", this);
    connect(cmdPrint_, &QPushButton::clicked, this, &frmPrintOptions::PrintClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        settings_.PrintCancelled = true;
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {cmdPrint_, cmdApply_, cmdCancel_})
        buttons->addWidget(button);

    auto* middle = new QGridLayout;
    middle->addWidget(fields, 0, 0, 2, 1);
    middle->addWidget(columns, 0, 1);
    middle->addWidget(qualityFrame, 1, 1);
    middle->addLayout(numbers, 0, 2, 2, 1);
    middle->addWidget(layoutFrame, 2, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(printerRow);
    layout->addLayout(middle);
    layout->addLayout(buttons);
}

void frmPrintOptions::FillPrinters() {
    for (const PrinterEntry& printer : printers_)
        cboPrinters_->addItem(PrinterListText(printer));
    cboPrinters_->setCurrentIndex(-1);
    cboPrinters_->setEditText("Default Printer");
    for (const PrinterEntry& printer : printers_)
        if (printer.isDefault)
            cboPrinters_->setEditText(printer.name);
    connect(cboPrinters_, &QComboBox::activated, this, &frmPrintOptions::PrinterClicked);
    FillPapers();
}

void frmPrintOptions::FillPapers() {
    const QString chosen = cboPaper_->currentData().toString();
    cboPaper_->clear();
    for (const PaperChoice& paper : papersOf_(currentPrinter_))
        cboPaper_->addItem(paper.label, QString::fromStdString(paper.key));
    cboPaper_->setCurrentIndex(std::max(0, cboPaper_->findData(chosen)));
}

void frmPrintOptions::ShowModal() {
    exec();
}

void frmPrintOptions::showEvent(QShowEvent* event) {
    settings_.PrintCancelled = true;
    QDialog::showEvent(event);
}

void frmPrintOptions::PrinterClicked(int index) {
    if (index < 0 || index >= int(printers_.size()))
        return;
    currentPrinter_ = printers_[std::size_t(index)].name;
    printQuality_ = qualityOf_(currentPrinter_);
    SelectQuality(printQuality_);
    FillPapers();
}

void frmPrintOptions::SelectQuality(int quality) {
    if (QAbstractButton* option = quality_->button(-quality)) {
        option->setChecked(true);
        return;
    }
    // A resolution rather than a code: no option stands for it.
    quality_->setExclusive(false);
    for (QAbstractButton* option : quality_->buttons())
        option->setChecked(false);
    quality_->setExclusive(true);
}

void frmPrintOptions::PrintAllClicked(bool ticked) {
    if (!ticked)
        return;
    txtFromGlyph_->setText("0");
    txtToGlyph_->setText(QString::number(dictionary_.WordCount()));
}

bool frmPrintOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a menu does not leave the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == txtFromGlyph_)
                LeaveRangeBox(txtFromGlyph_, txtToGlyph_);
            else if (watched == txtToGlyph_)
                LeaveRangeBox(txtToGlyph_, txtFromGlyph_);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrintOptions::LeaveRangeBox(QLineEdit* left, QLineEdit* other) {
    if (NumericValue(Text(txtFromGlyph_)) > NumericValue(Text(txtToGlyph_)))
        other->setText(left->text());
    chkAll_->setChecked(false);
}

void frmPrintOptions::Refuse(QLineEdit* box, const std::string& message) {
    prompt_.Message(message, "Print Options", Buttons::OK, Icon::Exclamation);
    box->setFocus();
    box->selectAll();
}

void frmPrintOptions::PrintClicked() {
    const auto spacing = ParseNumber(Text(txtSpacing_));
    if (!spacing || std::abs(*spacing) > FLT_MAX) {
        Refuse(txtSpacing_, "The line spacing must be a number.");
        return;
    }
    const auto left = ParseNumber(Text(txtLeftMargin_));
    if (!left || !IsMargin(*left)) {
        Refuse(txtLeftMargin_, "The left margin must be a number of twips from -32768 to 32767.");
        return;
    }
    const auto top = ParseNumber(Text(txtTopMargin_));
    if (!top || !IsMargin(*top)) {
        Refuse(txtTopMargin_, "The top margin must be a number of twips from -32768 to 32767.");
        return;
    }

    PrintSettings chosen = settings_;
    chosen.TwoColumns = optTwoColumns_->isChecked();
    chosen.LeftMargin = Text(txtLeftMargin_);
    chosen.TopMargin = static_cast<short>(std::nearbyint(*top));
    chosen.Paper = cboPaper_->currentData().toString().toStdString();
    chosen.Layout = optSheet_->isChecked() ? PrintLayout::Sheet : PrintLayout::Cards;
    const PageArea page = pageOf_(currentPrinter_, chosen.Paper);
    if (const auto problem = NoRoomForACard(chosen, page.width, page.height)) {
        Refuse(problem->margin == NoRoom::Margin::Top ? txtTopMargin_ : txtLeftMargin_,
               problem->message);
        return;
    }

    settings_.PrintCancelled = false;
    settings_.FromWord = NumericValue(Text(txtFromGlyph_));
    settings_.ToWord = NumericValue(Text(txtToGlyph_));
    settings_.LineSpacing = static_cast<float>(*spacing);
    settings_.TwoColumns = optTwoColumns_->isChecked();
    settings_.PrintGlyphs = chkWord_->isChecked();
    settings_.PrintTransliteration = chkTrans_->isChecked();
    settings_.PrintMeaning = chkMeaning_->isChecked();
    settings_.PrintComment = chkComment_->isChecked();
    settings_.PrintGardiner = chkGardiner_->isChecked();
    settings_.LeftMargin = Text(txtLeftMargin_);
    settings_.TopMargin = static_cast<short>(std::nearbyint(*top));
    settings_.Paper = chosen.Paper;
    settings_.GlyphSize = spnGlyphSize_->value();
    settings_.Layout = chosen.Layout;
    settings_.HiddenColumn = static_cast<SheetColumn>(cboHide_->currentData().toInt());
    accept();
}

} // namespace glyphora
