// The preferences window. Library and direction apply at OK; the two show options apply at the
// click (Cancel does not undo them); Save writes the settings in force.
#include "dialogs/Preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "core/SettingsFile.h"
#include "glyphs/GlyphListFile.h"

namespace glyphora {

namespace {

QRadioButton* Option(QGroupBox* frame, const char* name, const char* caption) {
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    frame->layout()->addWidget(option);
    return option;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    new QVBoxLayout(frame);
    return frame;
}

// The letter and its code point, as the user meets them in other programs.
QString YodCaption(YodLetter yod) {
    const QString letter = QString::fromUtf8(YodText(yod).data(), qsizetype(YodText(yod).size()));
    switch (yod) {
    case YodLetter::IWithHookAbove:
        return letter + "  (U+1EC9)";
    case YodLetter::GlottalI:
        return letter + "  (U+A7BD)";
    case YodLetter::IWithRightHalfRing:
        return letter + "  (i + U+0357)";
    }
    return letter;
}

} // namespace

Preferences::Preferences(AppContext& context, PreferencesHooks hooks, QWidget* parent)
    : QDialog(parent), context_(context), hooks_(std::move(hooks)) {
    setObjectName("Preferences");
    setWindowTitle("Preferences");

    auto* library = Frame(this, "Frame1", "&Library");
    optBasic_ = Option(library, "OptBasic", "Basic");
    optExtended_ = Option(library, "OptExtended", "Extended");

    auto* direction = Frame(this, "Frame2", "&Direction");
    optLeft_ = Option(direction, "optLeft", "Left");
    optRight_ = Option(direction, "optRight", "Right");

    // The quality options start at Draft, whatever PrintQuality holds.
    auto* quality = Frame(this, "Frame3", "Print &Quality");
    for (const auto& [name, caption, code] :
         {std::tuple{"optHigh", "High", -4}, std::tuple{"optMedium", "Medium", -3},
          std::tuple{"optLow", "Low", -2}, std::tuple{"optDraft", "Draft", -1}}) {
        auto* option = Option(quality, name, caption);
        option->setChecked(code == -1);
        connect(option, &QRadioButton::clicked, this,
                [this, code = code] { context_.state.PrintQuality = code; });
    }

    chkShowAbout_ = new QCheckBox("Show &About Screen", this);
    chkShowAbout_->setObjectName("chkShowAbout");
    connect(chkShowAbout_, &QCheckBox::clicked, this,
            [this](bool ticked) { context_.settings.ShowAbout = ticked; });
    chkShowInfo_ = new QCheckBox("Show Dictionary &Info", this);
    chkShowInfo_->setObjectName("chkShowInfo");
    connect(chkShowInfo_, &QCheckBox::clicked, this,
            [this](bool ticked) { context_.settings.ShowDictionaryInfo = ticked; });

    // The yod of Copy as Unicode transliteration, the exports and printed cards.
    cboYod_ = new QComboBox(this);
    cboYod_->setObjectName("cboYod");
    for (const YodLetter yod :
         {YodLetter::IWithHookAbove, YodLetter::GlottalI, YodLetter::IWithRightHalfRing})
        cboYod_->addItem(YodCaption(yod), static_cast<int>(yod));
    cboYod_->setToolTip(tr("The letter the transliteration's i becomes in Unicode text: many "
                           "fonts have only \u1EC9; \uA7BD is Unicode's own Egyptological yod"));
    auto* yodRow = new QFormLayout;
    yodRow->addRow(tr("&Yod in Unicode text"), cboYod_);

    auto* cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &Preferences::Confirm);
    auto* cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("CmdCancel");
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* cmdSave = new QPushButton("&Save", this);
    cmdSave->setObjectName("cmdSave");
    cmdSave->setAutoDefault(false);
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { WriteSettings(context_.settings, context_.settings.SettingsFile); });

    auto* frames = new QHBoxLayout;
    frames->addWidget(library);
    frames->addWidget(direction);
    frames->addWidget(quality);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdSave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    if (hooks_.review.read)
        layout->addWidget(ReviewFrame());
    layout->addLayout(yodRow);
    layout->addWidget(chkShowAbout_);
    layout->addWidget(chkShowInfo_);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
}

void Preferences::showEvent(QShowEvent* event) {
    const ProgramSettings& settings = context_.settings;
    (settings.LibraryIsBasic ? optBasic_ : optExtended_)->setChecked(true);
    (settings.DirectionIsLeft ? optLeft_ : optRight_)->setChecked(true);
    chkShowAbout_->setChecked(settings.ShowAbout);
    chkShowInfo_->setChecked(settings.ShowDictionaryInfo);
    cboYod_->setCurrentIndex(cboYod_->findData(static_cast<int>(settings.Remembered.Yod)));
    if (reviewFrame_)
        ShowReviewChoices();
    QDialog::showEvent(event);
}

// The review choices, kept in the review database rather than the settings file.
QGroupBox* Preferences::ReviewFrame() {
    auto* frame = new QGroupBox("Review", this);
    frame->setObjectName("fraReview");
    auto* form = new QFormLayout(frame);
    newWords_ = new QSpinBox(frame);
    newWords_->setObjectName("spnNewWords");
    newWords_->setRange(0, 9999);
    retention_ = new QDoubleSpinBox(frame);
    retention_->setObjectName("spnRetention");
    retention_->setRange(0.70, 0.99);
    retention_->setSingleStep(0.01);
    retention_->setDecimals(2);
    retention_->setToolTip("The share of words you want to recall when they come due: higher "
                           "means more reviews");
    form->addRow("&New words a day", newWords_);
    form->addRow("Desired re&tention", retention_);
    reviewFrame_ = frame;
    return frame;
}

void Preferences::ShowReviewChoices() {
    reviewSettings_ = hooks_.review.read();
    reviewFrame_->setEnabled(reviewSettings_.has_value());
    reviewFrame_->setToolTip(reviewSettings_ ? QString() : "The review database cannot be used");
    if (reviewSettings_) {
        newWords_->setValue(reviewSettings_->newWordsPerDay);
        retention_->setValue(reviewSettings_->desiredRetention);
    }
}

void Preferences::ConfirmReview() {
    if (!reviewSettings_ || !hooks_.review.write)
        return;
    review::ReviewSettings chosen = *reviewSettings_;
    chosen.newWordsPerDay = newWords_->value();
    chosen.desiredRetention = retention_->value();
    if (chosen.newWordsPerDay == reviewSettings_->newWordsPerDay &&
        chosen.desiredRetention == reviewSettings_->desiredRetention)
        return;
    if (hooks_.review.write(chosen))
        reviewSettings_ = chosen;
}

// A library whose glyph list is missing is not taken: the message says so and the library in
// use stays, with the program and its work.
void Preferences::Confirm() {
    ConfirmReview();
    ProgramSettings& settings = context_.settings;
    settings.DirectionIsLeft = optLeft_->isChecked();
    settings.Remembered.Yod = static_cast<YodLetter>(cboYod_->currentData().toInt());
    const bool basic = optBasic_->isChecked();
    if (SwitchGlyphList(context_.glyphs, settings.AppFolder, basic, settings.LibraryIsBasic,
                        context_.prompt))
        settings.LibraryIsBasic = basic;
    if (hooks_.destroyLookupWindow)
        hooks_.destroyLookupWindow();
    accept();
}

} // namespace glyphora
