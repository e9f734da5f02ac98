// The main window's layout during a review, and the normal one it gives way to.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "app/MainLayout.h"
#include "app/MainWindow.h"

namespace glyphora {

void MainWindow::EnterReviewLayout() {
    if (InReviewLayout())
        return;
    reviewWidth_ = WidthTwips();
    for (QWidget* widget : navigationRow_)
        widget->hide();
    // Guess and the hide boxes would show what is being asked.
    cmdTransGuess_->hide();
    for (const auto& [field, box] : hideChecks_)
        box->setEnabled(false);
    for (QLineEdit* box : {gardinerTxt_, transLitTxt_, meaningTxt_, commentTxt_})
        box->setReadOnly(true);
}

void MainWindow::LeaveReviewLayout() {
    if (!InReviewLayout())
        return;
    const int width = reviewWidth_;
    reviewWidth_ = 0;
    for (QWidget* widget : navigationRow_)
        widget->show();
    for (const auto& [field, box] : hideChecks_)
        box->setEnabled(true);
    for (QLineEdit* box : {gardinerTxt_, transLitTxt_, meaningTxt_, commentTxt_})
        box->setReadOnly(false);
    const std::pair<Field, QWidget*> shown[] = {{GardinerNotation, gardinerTxt_},
                                                {Transliteration, transLitTxt_},
                                                {Meaning, meaningTxt_},
                                                {Comment, commentTxt_},
                                                {EnrichedNotation, richGardinerlbl_}};
    for (const auto& [field, widget] : shown)
        widget->setVisible(!HideCheck(field)->isChecked());
    cmdTransGuess_->setVisible(!HideCheck(Transliteration)->isChecked());
    // A wide word of the review may have widened the window: it gets the width the user had,
    // or what the word shown needs beyond it.
    const auto shownWidth = static_cast<int>(std::lround(placedWidth_ * ZoomFactor()));
    const int target = shownWidth > width - layout::kDisplayWidthLess
                           ? std::max(width, std::min(shownWidth + layout::kDisplayLeft +
                                                          layout::kDisplayWidthLess,
                                                      WidthRoom()))
                           : width;
    if (target != WidthTwips())
        SetWidthTwips(target);
}

} // namespace glyphora
