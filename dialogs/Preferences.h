// The preferences window: glyph library, direction of new words, print quality, start windows.
#pragma once

#include <QDialog>
#include <functional>

#include "dialogs/ReviewPreferenceHooks.h"
#include "ui/AppContext.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace glyphora {

/// What confirming the window does outside the dictionary core.
struct PreferencesHooks {
    std::function<void(int quality)> setPrinterQuality; ///< may be empty
    std::function<void()> destroyLookupWindow;          ///< may be empty
    std::function<void()> endProgram; ///< the glyph list of the chosen library is missing
    ReviewPreferenceHooks review;     ///< the review choices; unset: none are shown
};

/// Modal. The caller destroys it after Cancel (rejected) and keeps it hidden after OK
/// (accepted), so that it shows the choices as they were left the next time.
class Preferences final : public QDialog {
    Q_OBJECT

public:
    Preferences(AppContext& context, PreferencesHooks hooks, QWidget* parent = nullptr);

private:
    void Confirm();
    QGroupBox* ReviewFrame();
    void ConfirmReview();

    AppContext& context_;
    PreferencesHooks hooks_;
    QRadioButton* optBasic_;
    QRadioButton* optLeft_;
    QSpinBox* newWords_ = nullptr;
    QDoubleSpinBox* retention_ = nullptr;
    std::optional<review::ReviewSettings> reviewSettings_; ///< as read or last saved
};

} // namespace glyphora
