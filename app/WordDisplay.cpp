// Drawing the word shown: glyph pictures centred in the display area, the window width rule,
// the fields, the row number, the position bar and the hidden picture of the whole word.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

#include "app/DisplayArea.h"
#include "app/MainLayout.h"
#include "app/MainWindow.h"
#include "glyphs/EnrichedNotation.h"
#include "ui/GlyphPictureCache.h"
#include "ui/Latin1.h"
#include "ui/ProgressBar.h"
#include "ui/Twips.h"

namespace glyphora {

namespace L = layout;

void MainWindow::ShowWord() {
    const int row = dictionary_.CurrentWord();
    if (row < 0 || row > dictionary_.WordCount()) {
        ShowEmptyScreen();
        return;
    }
    const WordRecord& word = dictionary_.Word(row);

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
    SetProgressBar(static_cast<double>(row) / dictionary_.WordCount());
    PaintWordPicture();
}

void MainWindow::ShowEmptyScreen() {
    slots_.Clear();
    slots_.ComposedWidth = 0;
    slots_.ComposedHeight = 0;
    ShowSlots(settings_.LibraryIsBasic, settings_.DirectionIsLeft);
    SetShownTexts(ShownWord{});
    txtNumber_->setText("0");
    SetProgressBar(0);
}

// The window widens for a word wider than the display area, until the area is 120 twips wider
// than the word, and springs back for one narrower than 6460: the word taken as drawn, at the
// zoom. It widens only as far as the screen has room: a wider word then scrolls.
int MainWindow::WidthForWord(int composedWidth) const {
    const auto shownWidth = static_cast<int>(std::lround(composedWidth * ZoomFactor()));
    int width = WidthTwips();
    if (shownWidth > width - L::kDisplayWidthLess)
        width = std::min(shownWidth + L::kDisplayLeft + L::kDisplayWidthLess, WidthRoom());
    if (shownWidth < L::kMinimumWidth - L::kDisplayWidthLess)
        width = L::kMinimumWidth;
    // A review keeps the window as wide as the user had it.
    return std::max(width, reviewWidth_);
}

void MainWindow::ShowSlots(bool basicLibrary, bool leftDirection) {
    TakeSlots(basicLibrary, leftDirection);
    FitWidthToWord();
    PlaceGlyphs();
    PaintWordPicture();
}

void MainWindow::FitWidthToWord() {
    const int width = WidthForWord(slots_.ComposedWidth);
    if (width != WidthTwips())
        SetWidthTwips(width);
}

void MainWindow::TakeSlots(bool basicLibrary, bool leftDirection) {
    for (int i = 0; i < kSlotCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const GlyphSlot& slot = slots_.slot[index];
        PlacedGlyph& placed = placed_[index];
        placed = {};
        if (!slot.Filled())
            continue;
        // A missing picture leaves its slot empty; the rest of the word is still shown.
        const QImage& picture = pictures_.Picture(basicLibrary, leftDirection, slot.code);
        if (picture.isNull())
            continue;
        shownPictures_[index] = picture;
        sharpPictures_[index] = pictures_.SharpPicture(basicLibrary, leftDirection, slot.code);
        placed = {true, slot.left, slot.top};
    }
    placedWidth_ = slots_.ComposedWidth;
    placedHeight_ = slots_.ComposedHeight;
    shownSlotsLeft_ = leftDirection;
    shownSlots_ = slots_;
    drawnFor_ = 0;
}

// Each glyph at the zoom, in the pixels of the screen: from its sharp picture when it has one,
// and from the picture itself where that is already the right size.
void MainWindow::ScaleGlyphPictures() {
    const double zoom = ZoomFactor();
    const double ratio = devicePixelRatioF();
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        if (!placed_[i].shown)
            continue;
        const QImage& natural = shownPictures_[i];
        const QSize pixels = (QSizeF(natural.size()) * zoom * ratio).toSize();
        QImage drawn =
            pixels == natural.size()
                ? natural
                : sharpPictures_[i].scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        drawn.setDevicePixelRatio(ratio);
        drawnPictures_[i] = QPixmap::fromImage(drawn);
        glyphPics_[i]->setPixmap(drawnPictures_[i]);
    }
    drawnFor_ = zoom * ratio;
}

void MainWindow::PlaceGlyphs() {
    const double zoom = ZoomFactor();
    if (drawnFor_ != zoom * devicePixelRatioF())
        ScaleGlyphPictures();
    // Centred on the canvas, which is the display area's inside unless the word needs more.
    constexpr int kWordMargin = 60;
    const QSize word(TwipsToPixels(placedWidth_ * zoom), TwipsToPixels(placedHeight_ * zoom));
    auto* display = static_cast<DisplayArea*>(dispAreaShp_);
    const QSize canvas = display->FitCanvas(word, TwipsToPixels(kWordMargin), !shownSlotsLeft_);
    // A word that fits stands at the area's centre in twips, as the printed word does.
    const bool fits = !display->Scrolls();
    const int frame = PixelsToTwips(dispAreaShp_->frameWidth());
    const double cx = fits ? (WidthTwips() - L::kDisplayWidthLess) / 2.0 - frame
                           : PixelsToTwips(canvas.width()) / 2.0;
    const double cy =
        fits ? DisplayHeightTwips() / 2.0 - frame : PixelsToTwips(canvas.height()) / 2.0;
    const double leftOrigin = cx - placedWidth_ * zoom / 2.0;
    const double topOrigin = std::nearbyint(cy - placedHeight_ * zoom / 2.0); // halves to even
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        QLabel* box = glyphPics_[i];
        if (!placed_[i].shown) {
            box->hide();
            continue;
        }
        // A border (Show Borders) goes around the picture, which keeps its size.
        const QSize size = (QSizeF(shownPictures_[i].size()) * zoom).toSize();
        const int frame = 2 * box->frameWidth();
        box->setGeometry(TwipsToPixels(leftOrigin + placed_[i].left * zoom),
                         TwipsToPixels(topOrigin + placed_[i].top * zoom), size.width() + frame,
                         size.height() + frame);
        box->show();
        box->raise();
    }
}

MainWindow::ShownGlyph MainWindow::ShownGlyphAt(int index) const {
    const auto i = static_cast<std::size_t>(index);
    ShownGlyph glyph;
    if (i >= placed_.size() || !placed_[i].shown)
        return glyph;
    glyph.shown = true;
    glyph.left = placed_[i].left;
    glyph.top = placed_[i].top;
    glyph.width = PixelsToTwips(shownPictures_[i].width());
    glyph.height = PixelsToTwips(shownPictures_[i].height());
    glyph.picture = sharpPictures_[i];
    // Step 9 of the display at the normal zoom, in whole twips from one origin, so that the
    // glyphs keep their exact offsets whatever the zoom and the window's width.
    const double cx = L::kDisplayLeft + (WidthTwips() - L::kDisplayWidthLess) / 2.0;
    const double cy = L::kDisplayTop + L::kDisplayHeight / 2.0;
    const auto leftOrigin = static_cast<int>(std::lround(cx - placedWidth_ / 2.0));
    const auto topOrigin = static_cast<int>(std::nearbyint(cy - placedHeight_ / 2.0));
    glyph.box = {leftOrigin + glyph.left, topOrigin + glyph.top};
    return glyph;
}

// The word's picture is four times finer than the screen, drawn from the sharp pictures, and
// says so in its resolution: in twips it has the size of the word on screen.
void MainWindow::PaintWordPicture() {
    constexpr int kMargin = 32;
    constexpr int kFiner = kSharpFactor;
    wordPicture_ = QImage(std::max(1, kFiner * TwipsToPixels(placedWidth_ + 2 * kMargin)),
                          std::max(1, kFiner * TwipsToPixels(placedHeight_ + 2 * kMargin)),
                          QImage::Format_RGB32);
    wordPicture_.fill(Qt::white);
    wordPicture_.setDotsPerMeterX(kFiner * kScreenDotsPerMetre);
    wordPicture_.setDotsPerMeterY(kFiner * kScreenDotsPerMetre);
    // A picture without a twin is enlarged pixel by pixel: it looks as it does on screen.
    QPainter painter(&wordPicture_);
    for (std::size_t i = 0; i < placed_.size(); ++i)
        if (placed_[i].shown)
            painter.drawImage(QRect(kFiner * TwipsToPixels(placed_[i].left + kMargin),
                                    kFiner * TwipsToPixels(placed_[i].top + kMargin),
                                    kFiner * shownPictures_[i].width(),
                                    kFiner * shownPictures_[i].height()),
                              sharpPictures_[i]);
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
            progress_.EditWordFlag = true;
        UpdateModifiedMark();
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
    UpdateModifiedMark();
}

// Whichever window has the focus now: what was typed is an edit of the word shown.
void MainWindow::CommitPendingEdit() {
    if (changed_)
        progress_.EditWordFlag = true;
    changed_ = false;
}

} // namespace glyphora
