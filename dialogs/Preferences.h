// The preferences window: glyph library, direction of new words, print quality, start windows.
#pragma once

#include <QDialog>
#include <functional>

#include "dialogs/ReviewPreferenceHooks.h"
#include "ui/AppContext.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace glyphora {

/// What confirming the window does outside the dictionary core.
struct PreferencesHooks {
    ReviewPreferenceHooks review; ///< the review choices; unset: none are shown
};

/// Modal. The caller destroys it after Cancel (rejected) and keeps it hidden after OK
/// (accepted). Each showing reads the settings in force again (the Compose window may have
/// changed the library meanwhile); the print quality keeps the choice last made here.
class Preferences final : public QDialog {
    Q_OBJECT

public:
    Preferences(AppContext& context, PreferencesHooks hooks, QWidget* parent = nullptr);

signals:
    /// OK was pressed: the glyph list in use may be another one now, and a lookup window built
    /// from the old one is to be built again.
    void GlyphListChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Confirm();
    QGroupBox* ReviewFrame();
    void ShowReviewChoices(); ///< reads them afresh at every showing
    void ConfirmReview();

    AppContext& context_;
    PreferencesHooks hooks_;
    QRadioButton* optBasic_;
    QRadioButton* optExtended_;
    QRadioButton* optLeft_;
    QRadioButton* optRight_;
    QCheckBox* chkShowAbout_;
    QCheckBox* chkShowInfo_;
    QComboBox* cboYod_;
    QComboBox* cboLanguage_;
    QGroupBox* reviewFrame_ = nullptr;
    QSpinBox* newWords_ = nullptr;
    QSpinBox* reviews_ = nullptr;
    QDoubleSpinBox* retention_ = nullptr;
    QLineEdit* steps_ = nullptr;
    QSpinBox* rollover_ = nullptr;
    QComboBox* directions_ = nullptr;
    QCheckBox* loadBalance_ = nullptr;
    std::optional<review::ReviewSettings> reviewSettings_; ///< as read or last saved
};

} // namespace glyphora
