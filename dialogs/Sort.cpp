// The "Sort by" window.
#include "dialogs/Sort.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace glyphora {

namespace {

QRadioButton* Option(QGroupBox* frame, const char* name, const char* caption,
                     const char* toolTip = nullptr) {
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    if (toolTip != nullptr)
        option->setToolTip(toolTip);
    frame->layout()->addWidget(option);
    return option;
}

} // namespace

Sort::Sort(QWidget* parent) : QDialog(parent) {
    setObjectName("Sort");
    setWindowTitle("Sort by");
    setFont(QFont("Arial"));

    auto* frame = new QGroupBox("Sort By:", this);
    frame->setObjectName("Frame1");
    new QVBoxLayout(frame);
    // The tooltips only label the orders: the mdc order is plain character-code order.
    optTrClass = Option(frame, "optTrClass", "&Transliteration (classic)",
                        "A i y a w b p f m n r h H x X z s S q k g t T d D");
    optTranslit = Option(frame, "optTranslit", "Transliteration (m&dc)",
                         "A D H S T X a b d f g h i k q m n p r s t w x y z");
    optGardiner = Option(frame, "optGardiner", "&Gardiner's notation");
    optComment = Option(frame, "optComment", "Comm&ent");
    optMeaning = Option(frame, "optMeaning", "&Meaning");
    optMeaning->setChecked(true);

    chkCase = new QCheckBox("Case &sensitive", this);
    chkCase->setObjectName("chkCase");
    chkCase->setChecked(true);
    ChkReverse = new QCheckBox("&Reverse order", this);
    ChkReverse->setObjectName("ChkReverse");
    // Capitals and small letters are different letters of the transliteration (h and H), so the
    // classic order always tells them apart; the box keeps its tick for the other keys.
    connect(optTrClass, &QRadioButton::toggled, this, [this](bool classic) {
        chkCase->setEnabled(!classic);
        chkCase->setToolTip(classic ? "The classic order always tells capitals from small letters"
                                    : QString());
    });

    auto* cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &Sort::accept);
    auto* cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &Sort::reject);

    auto* checks = new QVBoxLayout;
    checks->addWidget(chkCase);
    checks->addWidget(ChkReverse);
    checks->addStretch();
    checks->addWidget(cmdOK);
    checks->addWidget(cmdCancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(checks);
    setFixedSize(sizeHint());
}

SortKey Sort::SelectedKey() const {
    if (optTrClass->isChecked())
        return SortKey::TransliterationClassic;
    if (optTranslit->isChecked())
        return SortKey::TransliterationMdc;
    if (optGardiner->isChecked())
        return SortKey::Gardiner;
    if (optComment->isChecked())
        return SortKey::Comment;
    return SortKey::Meaning;
}

SortOptions Sort::Options() const {
    return {sortKey_, chkCase->isChecked(), ChkReverse->isChecked()};
}

SortKey Sort::Ask() {
    exec();
    return sortKey_;
}

void Sort::accept() {
    sortKey_ = SelectedKey();
    QDialog::accept();
}

void Sort::reject() {
    sortKey_ = SortKey::Cancelled;
    QDialog::reject();
}

} // namespace glyphora
