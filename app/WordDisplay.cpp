// Drawing the word shown: glyph pictures centred in the display area, the window width rule,
// the fields, the row number, the position bar and the hidden picture of the whole word.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

#include "app/MainLayout.h"
#include "app/MainWindow.h"
#include "glyphs/EnrichedNotation.h"
#include "ui/Latin1.h"
#include "ui/ProgressBar.h"
#include "ui/Twips.h"

namespace glyphora {

namespace L = layout;

void MainWindow::ShowWord() {
    const int row = store_.CurrentWord;
    if (row < 0 || row > store_.WordCount) {
        ShowEmptyScreen();
        return;
    }
    const WordRecord& word = store_.Words[static_cast<std::size_t>(row)];

    // A notation that does not parse shows the word without glyphs.
    ReadEnrichedNotation(word[EnrichedNotation], slots_);
    const bool basic = word[Library] == "B";
    const bool left = word[Direction] == "L";
    ComputeComposedSize(slots_, [&](const std::string& code) {
        return PictureSize{pictures_.WidthTwips(basic, left, code),
                           pictures_.HeightTwips(basic, left, code)};
    });
    TakeSlots(basic, left);
    FitWidthToWord();
    PlaceGlyphs();

    SetShownTexts({word[EnrichedNotation], word[GardinerNotation], word[Transliteration],
                   word[Meaning], word[Comment]});
    txtNumber_->setText(QString::number(row));
    // 0 / 0 for a dictionary of one word: SetProgress shows an empty bar.
    SetProgressBar(static_cast<double>(row) / store_.WordCount);
    PaintWordPicture();
}

void MainWindow::ShowEmptyScreen() {
    slots_.Clear();
    slots_.ComposedWidth = 0;
    slots_.ComposedHeight = 0;
    ShowSlots(store_.LibraryIsBasic, store_.DirectionIsLeft);
    SetShownTexts(ShownWord{});
    txtNumber_->setText("0");
    SetProgressBar(0);
}

void MainWindow::ShowSlots(bool basicLibrary, bool leftDirection) {
    TakeSlots(basicLibrary, leftDirection);
    FitWidthToWord();
    PlaceGlyphs();
    PaintWordPicture();
}

// A word wider than the display area widens the window until the area is 120 twips wider than
// the word; a narrow word brings the window back to its smallest width.
void MainWindow::FitWidthToWord() {
    int width = WidthTwips();
    if (slots_.ComposedWidth > width - L::kDisplayWidthLess)
        width = slots_.ComposedWidth + L::kDisplayLeft + L::kDisplayWidthLess;
    if (slots_.ComposedWidth < L::kMinimumWidth - L::kDisplayWidthLess)
        width = L::kMinimumWidth;
    if (width != WidthTwips())
        SetWidthTwips(width);
}

void MainWindow::TakeSlots(bool basicLibrary, bool leftDirection) {
    for (int i = 0; i < kSlotCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const GlyphSlot& slot = slots_.slot[index];
        QLabel* box = glyphPics_[index];
        PlacedGlyph& placed = placed_[index];
        placed = {};
        if (!slot.Filled())
            continue;
        // A missing picture leaves its slot empty; the rest of the word is still shown.
        const QImage& picture = pictures_.Picture(basicLibrary, leftDirection, slot.code);
        if (picture.isNull())
            continue;
        shownPictures_[index] = picture;
        box->setPixmap(QPixmap::fromImage(picture));
        placed = {true, slot.left, slot.top};
    }
    placedWidth_ = slots_.ComposedWidth;
    placedHeight_ = slots_.ComposedHeight;
    shownSlots_ = slots_;
}

QPointF MainWindow::GlyphOrigin() const {
    const double cx = L::kDisplayLeft + (WidthTwips() - L::kDisplayWidthLess) / 2.0;
    const double cy = L::kDisplayTop + L::kDisplayHeight / 2.0;
    return {cx - placedWidth_ / 2.0, std::nearbyint(cy - placedHeight_ / 2.0)}; // halves to even
}

QPoint MainWindow::GlyphOriginTwips() const {
    return GlyphOrigin().toPoint();
}

void MainWindow::PlaceGlyphs() {
    const QPointF origin = GlyphOrigin();
    const double leftOrigin = origin.x();
    const double topOrigin = origin.y();
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        QLabel* box = glyphPics_[i];
        if (!placed_[i].shown) {
            box->hide();
            continue;
        }
        // A border (Show Borders) goes around the picture, which keeps its natural size.
        const int frame = 2 * box->frameWidth();
        box->setGeometry(TwipsToPixels(leftOrigin + placed_[i].left),
                         TwipsToPixels(topOrigin + placed_[i].top),
                         shownPictures_[i].width() + frame, shownPictures_[i].height() + frame);
        box->show();
        box->raise();
    }
}

void MainWindow::PaintWordPicture() {
    constexpr int kMargin = 32;
    wordPicture_ =
        QImage(std::max(1, TwipsToPixels(placedWidth_ + 2 * kMargin)),
               std::max(1, TwipsToPixels(placedHeight_ + 2 * kMargin)), QImage::Format_RGB32);
    wordPicture_.fill(Qt::white);
    QPainter painter(&wordPicture_);
    for (std::size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i].shown)
            painter.drawImage(TwipsToPixels(placed_[i].left + kMargin),
                              TwipsToPixels(placed_[i].top + kMargin), shownPictures_[i]);
}

void MainWindow::SetProgressBar(double fraction) {
    progressFraction_ = fraction;
    SetProgress(*shpProgress_, fraction, WidthTwips() - 400);
}

ShownWord MainWindow::CurrentShownWord() const {
    return {FromQt(richGardinerlbl_->text()), FromQt(gardinerTxt_->text()),
            FromQt(transLitTxt_->text()), FromQt(meaningTxt_->text()), FromQt(commentTxt_->text())};
}

void MainWindow::SetShownTexts(const ShownWord& shown) {
    fillingFields_ = true;
    richGardinerlbl_->setText(ToQt(shown.enrichedNotation));
    gardinerTxt_->setText(ToQt(shown.gardinerNotation));
    transLitTxt_->setText(ToQt(shown.transliteration));
    meaningTxt_->setText(ToQt(shown.meaning));
    commentTxt_->setText(ToQt(shown.comment));
    // Every box shows the beginning of its text, also one wider than the box.
    for (QLineEdit* box : {gardinerTxt_, transLitTxt_, meaningTxt_, commentTxt_})
        box->setCursorPosition(0);
    fillingFields_ = false;
    // The texts now on screen are the word's own: nothing is pending in the focused box.
    changed_ = false;
}

bool MainWindow::IsFieldBox(const QObject* object) const {
    return object == gardinerTxt_ || object == transLitTxt_ || object == meaningTxt_ ||
           object == commentTxt_;
}

void MainWindow::WatchFieldBox(QLineEdit* box) {
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        if (fillingFields_)
            return;
        // Typing in the box counts once the box is left; a change that does not come from the
        // box's own keyboard (the typewriter, Guess) is an edit at once.
        if (box->hasFocus())
            changed_ = true;
        else
            store_.EditWordFlag = true;
    });
}

void MainWindow::FieldFocusChanged(QObject* box, bool gained, Qt::FocusReason reason) {
    // Switching windows or opening a menu leaves the box its focus, as far as edits go.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (gained) {
        changed_ = false;
        if (box == transLitTxt_)
            state_.TypewriterTarget = transLitTxt_;
    } else {
        CommitPendingEdit();
    }
}

// Whichever window has the focus now: what was typed is an edit of the word shown.
void MainWindow::CommitPendingEdit() {
    if (changed_)
        store_.EditWordFlag = true;
    changed_ = false;
}

} // namespace glyphora
