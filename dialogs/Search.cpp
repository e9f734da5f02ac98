// The Search window's controls and the rules that tie its options together.
#include "dialogs/Search.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "core/WordRecord.h"
#include "dialogs/Typewriter.h"
#include "ui/Latin1.h"
#include "ui/PlaceTwips.h"

namespace glyphora {

namespace {

constexpr int kDesignWidth = 5400;
constexpr int kDesignHeight = 3420;
constexpr int kMinimumWidth = 4488;
constexpr int kSearchBoxLeft = 120;
constexpr int kSearchBoxWidthLess = 400;

template <typename W>
W* Make(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
        int height) {
    auto* widget = new W(caption, parent);
    widget->setObjectName(name);
    PlaceTwips(*widget, left, top, width, height);
    return widget;
}

} // namespace

Search::Search(AppContext& context, QLineEdit* transLitTxt, QWidget* parent)
    : QDialog(parent), context_(context), transLitTxt_(transLitTxt) {
    setObjectName("Search");
    setWindowTitle("Search");
    setFont(QFont("Arial"));

    txtSearch = Make<QLineEdit>(this, "txtSearch", "", kSearchBoxLeft, 120,
                                kDesignWidth - kSearchBoxWidthLess, 375);
    SetTextColor(Qt::blue);
    txtSearch->installEventFilter(this);

    auto* frame = Make<QGroupBox>(this, "Frame1", "Search By:", 120, 600, 2400, 1800);
    optMeaning = Make<QRadioButton>(frame, "optMeaning", "&Meaning", 120, 300, 2160, 300);
    optTranslit = Make<QRadioButton>(frame, "optTranslit", "&Transliteration", 120, 660, 2160, 300);
    optGardiner =
        Make<QRadioButton>(frame, "optGardiner", "&Gardiner's notation", 120, 1020, 2160, 300);
    optComment = Make<QRadioButton>(frame, "optComment", "Comm&ent", 120, 1380, 2160, 300);
    optMeaning->setChecked(true);

    ChkExact = Make<QCheckBox>(this, "ChkExact", "E&xact match", 2760, 660, 2400, 300);
    chkExactWord = Make<QCheckBox>(this, "chkExactWord", "Exact &word", 2760, 1020, 2400, 300);
    chkCase = Make<QCheckBox>(this, "chkCase", "Case &sensitive", 2760, 1380, 2400, 300);
    chkCase->setChecked(true);
    chkIgnoreVariants =
        Make<QCheckBox>(this, "chkIgnoreVariants", "Ignore &Variants", 2760, 1740, 2400, 300);
    chkIgnoreVariants->setToolTip("Consider variants same as base glyph: A1 = A1a = A1b etc.");
    chkIgnoreVariants->setEnabled(false);

    cmdTypewriter = Make<QPushButton>(this, "cmdTypewriter", "T&ypewriter", 2760, 2100, 1500, 420);
    cmdTypewriter->setIcon(QIcon::fromTheme("input-keyboard"));
    cmdTypewriter->setToolTip("Show Typewriter");
    cmdTypewriter->setAutoDefault(false);
    cmdTypewriter->setEnabled(false);

    Label1 =
        Make<QLabel>(this, "Label1", "Wildcards: / = 0 or more characters; ? = any one character",
                     120, 2580, kDesignWidth - 240, 255);
    cmdOK = Make<QPushButton>(this, "cmdOK", "&OK", 1320, 2940, 1200, 372);
    cmdOK->setDefault(true);
    cmdCancel = Make<QPushButton>(this, "cmdCancel", "&Cancel", 2880, 2940, 1200, 372);
    cmdCancel->setAutoDefault(false);

    // Each option acts when it becomes the selected one.
    const auto onSelected = [this](QRadioButton* option, auto action) {
        connect(option, &QRadioButton::toggled, this, [action](bool on) {
            if (on)
                action();
        });
    };
    const auto plainField = [this] {
        UseFieldFont(false);
        chkIgnoreVariants->setEnabled(false);
    };
    onSelected(optMeaning, plainField);
    onSelected(optComment, plainField);
    onSelected(optGardiner, [this] {
        UseFieldFont(false);
        chkIgnoreVariants->setEnabled(true);
    });
    onSelected(optTranslit, [this] { UseFieldFont(true); });
    connect(ChkExact, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkExactWord->setChecked(false);
    });
    connect(chkExactWord, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            ChkExact->setChecked(false);
    });
    connect(cmdTypewriter, &QPushButton::clicked, this,
            [this] { OpenTypewriterBeside(context_, *this); });
    connect(cmdOK, &QPushButton::clicked, this, &Search::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &Search::reject);

    setMinimumWidth(TwipsToPixels(kMinimumWidth));
    resize(TwipsToPixels(kDesignWidth), TwipsToPixels(kDesignHeight));

    context_.state.TypewriterTarget = txtSearch;
    searchConfirmed_ = false;
}

SearchOptions Search::Options() const {
    SearchOptions options;
    options.text = FromQt(txtSearch->text());
    options.exactMatch = ChkExact->isChecked();
    options.exactWord = chkExactWord->isChecked();
    options.caseSensitive = chkCase->isChecked();
    options.ignoreVariants = chkIgnoreVariants->isChecked();
    return options;
}

void Search::SetTextColor(const QColor& color) {
    QPalette palette = txtSearch->palette();
    palette.setColor(QPalette::Text, color);
    txtSearch->setPalette(palette);
}

// The transliteration font shows the signs the typewriter types; the other fields are plain.
void Search::UseFieldFont(bool transliteration) {
    txtSearch->setFont(transliteration ? QFont("Transliteration", 10) : QFont("MS Sans Serif", 8));
    SetTextColor(transliteration ? Qt::blue : Qt::black);
    txtSearch->setFocus();
    cmdTypewriter->setEnabled(transliteration);
}

int Search::SelectedField() const {
    if (optTranslit->isChecked())
        return Transliteration;
    if (optGardiner->isChecked())
        return GardinerNotation;
    if (optComment->isChecked())
        return Comment;
    return Meaning;
}

void Search::TargetTransLitTxt() {
    context_.state.TypewriterTarget = transLitTxt_.data();
}

void Search::accept() {
    searchConfirmed_ = true;
    if (txtSearch->text().isEmpty()) {
        context_.prompt.Message("You must write something in the search box", "Null String",
                                Buttons::OK, Icon::Exclamation);
        return;
    }
    searchField_ = SelectedField();
    TargetTransLitTxt();
    hide();
}

// The search box is about to go away with its settings: the typewriter serves the main
// window's transliteration box again.
void Search::reject() {
    searchConfirmed_ = false;
    TargetTransLitTxt();
    hide();
}

void Search::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QRect box = txtSearch->geometry();
    txtSearch->setGeometry(box.x(), box.y(), width() - TwipsToPixels(kSearchBoxWidthLess),
                           box.height());
}

bool Search::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch && event->type() == QEvent::FocusIn)
        context_.state.TypewriterTarget = txtSearch;
    return QDialog::eventFilter(watched, event);
}

} // namespace glyphora
