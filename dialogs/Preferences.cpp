// The preferences window. Library and direction apply at OK; the two show options apply at the
// click (Cancel does not undo them); Save writes the settings in force.
#include "dialogs/Preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "core/SettingsFile.h"
#include "glyphs/GlyphListFile.h"
#include "ui/Latin1.h"
#include "ui/Translations.h"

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

    // The languages there are translations of, each in its own language.
    cboLanguage_ = new QComboBox(this);
    cboLanguage_->setObjectName("cboLanguage");
    cboLanguage_->addItem(tr("The desktop's language"), QString());
    cboLanguage_->addItem("English", "en");
    for (const QString& language :
         TranslatedLanguages(TranslationsFolder(context_.settings.AppFolder))) {
        QString name = QLocale(language).nativeLanguageName();
        name[0] = name[0].toUpper();
        cboLanguage_->addItem(name, language);
    }
    cboLanguage_->setToolTip(tr("The windows speak it from the next start of Glyphora"));
    yodRow->addRow(tr("Lang&uage"), cboLanguage_);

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
    // A language without a translation any more shows as the desktop's, which it falls back to.
    cboLanguage_->setCurrentIndex(
        std::max(0, cboLanguage_->findData(QString::fromStdString(settings.Remembered.Language))));
    if (reviewFrame_)
        ShowReviewChoices();
    QDialog::showEvent(event);
}

// The review choices, kept in the review database rather than the settings file.
QGroupBox* Preferences::ReviewFrame() {
    auto* frame = new QGroupBox(tr("Review"), this);
    frame->setObjectName("fraReview");
    auto* form = new QFormLayout(frame);
    newWords_ = new QSpinBox(frame);
    newWords_->setObjectName("spnNewWords");
    newWords_->setRange(0, 9999);
    reviews_ = new QSpinBox(frame);
    reviews_->setObjectName("spnReviewsPerDay");
    reviews_->setRange(0, 99999);
    reviews_->setSpecialValueText(tr("No limit"));
    reviews_->setToolTip(tr("At most this many words in review a day; the words missed come back "
                            "all the same"));
    retention_ = new QDoubleSpinBox(frame);
    retention_->setObjectName("spnRetention");
    retention_->setRange(0.70, 0.99);
    retention_->setSingleStep(0.01);
    retention_->setDecimals(2);
    retention_->setToolTip(tr("The share of words you want to recall when they come due: higher "
                              "means more reviews"));
    steps_ = new QLineEdit(frame);
    steps_->setObjectName("txtLearningSteps");
    steps_->setPlaceholderText(tr("none"));
    steps_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(R"(\s*(\d{1,4}(\s+\d{1,4})?)?\s*)"), steps_));
    steps_->setToolTip(tr("Minutes a new word waits before it is asked again on its first day, "
                          "e.g. 1 10; none: the first rating gives days at once"));
    rollover_ = new QSpinBox(frame);
    rollover_->setObjectName("spnRolloverHour");
    rollover_->setRange(0, 23);
    rollover_->setSuffix(tr(":00"));
    rollover_->setToolTip(tr("A review day begins at this hour: a review after midnight counts "
                             "with the evening before"));
    directions_ = new QComboBox(frame);
    directions_->setObjectName("cboDirections");
    directions_->addItems(
        {tr("Writing \u2192 meaning"), tr("Meaning \u2192 writing"), tr("Both ways")});
    loadBalance_ = new QCheckBox(tr("S&pread the words due over the days around"), frame);
    loadBalance_->setObjectName("chkLoadBalance");
    loadBalance_->setToolTip(tr("So that the words learnt on one day do not all come back on the "
                                "same later day"));
    form->addRow(tr("&New words a day"), newWords_);
    form->addRow(tr("&Reviews a day"), reviews_);
    form->addRow(tr("Desired re&tention"), retention_);
    form->addRow(tr("Learnin&g steps (minutes)"), steps_);
    form->addRow(tr("A day &begins at"), rollover_);
    form->addRow(tr("As&k"), directions_);
    form->addRow(loadBalance_);
    reviewFrame_ = frame;
    return frame;
}

void Preferences::ShowReviewChoices() {
    reviewSettings_ = hooks_.review.read();
    reviewFrame_->setEnabled(reviewSettings_.has_value());
    reviewFrame_->setToolTip(reviewSettings_ ? QString()
                                             : tr("The review database cannot be used"));
    if (reviewSettings_) {
        const review::ReviewSettings& s = *reviewSettings_;
        newWords_->setValue(s.newWordsPerDay);
        reviews_->setValue(s.reviewsPerDay);
        retention_->setValue(s.desiredRetention);
        steps_->setText(ToQt(review::FormatLearningSteps(s.learningSteps)));
        rollover_->setValue(s.rolloverHour);
        directions_->setCurrentIndex(s.meaningToWriting ? (s.writingToMeaning ? 2 : 1) : 0);
        loadBalance_->setChecked(s.loadBalance);
    }
}

void Preferences::ConfirmReview() {
    if (!reviewSettings_ || !hooks_.review.write)
        return;
    review::ReviewSettings chosen = *reviewSettings_;
    chosen.newWordsPerDay = newWords_->value();
    chosen.reviewsPerDay = reviews_->value();
    chosen.desiredRetention = retention_->value();
    chosen.learningSteps = review::ParseLearningSteps(steps_->text().toStdString());
    chosen.rolloverHour = rollover_->value();
    chosen.writingToMeaning = directions_->currentIndex() != 1;
    chosen.meaningToWriting = directions_->currentIndex() != 0;
    chosen.loadBalance = loadBalance_->isChecked();
    if (chosen == *reviewSettings_)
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
    settings.Remembered.Language = cboLanguage_->currentData().toString().toStdString();
    const bool basic = optBasic_->isChecked();
    if (SwitchGlyphList(context_.glyphs, settings.AppFolder, basic, settings.LibraryIsBasic,
                        context_.prompt))
        settings.LibraryIsBasic = basic;
    emit GlyphListChanged();
    accept();
}

} // namespace glyphora
