// The zoom of the word display: the View menu's commands, the display area that grows with the
// glyphs, and the controls below it that make way.
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include "app/MainLayout.h"
#include "app/MainWindow.h"
#include "core/WordZoom.h"
#include "ui/Twips.h"

namespace glyphora {

namespace L = layout;

// The display area at the normal zoom holds a word of several signs stacked with room to
// spare; beyond it, it grows by as much as such a word, two signs high, grows, as far as the
// screen has room for the window: a taller word then scrolls.
int MainWindow::DisplayHeightTwips() const {
    constexpr double kTallWord = 1200;
    const int wanted = L::kDisplayHeight +
                       std::max(0, static_cast<int>(std::lround(kTallWord * (ZoomFactor() - 1))));
    return std::min(wanted, DisplayHeightRoom());
}

void MainWindow::LayOutForZoom() {
    const int displayBottom = TwipsToPixels(L::kDisplayTop + L::kDisplayHeight);
    if (belowDisplay_.empty())
        for (QWidget* control : centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->y() >= displayBottom)
                belowDisplay_.emplace_back(control, control->y());
    const int growth = TwipsToPixels(DisplayHeightTwips()) - TwipsToPixels(L::kDisplayHeight);
    for (const auto& [control, designTop] : belowDisplay_)
        control->move(control->x(), designTop + growth);
    if (growth != displayGrowth_)
        resize(width(), std::min(height() + growth - displayGrowth_,
                                 ClientRoom().height() + menuBar()->sizeHint().height() +
                                     statusBar()->height()));
    displayGrowth_ = growth;
    LayOutForWidth(WidthTwips());
}

void MainWindow::SetWordZoom(int percent) {
    settings_.WordZoom = percent;
    LayOutForZoom();
    const int width = WidthForWord(placedWidth_);
    if (width != WidthTwips())
        SetWidthTwips(width);
    PlaceGlyphs();
}

void MainWindow::RegisterZoomCommands() {
    SetCommandHandler(Command::ZoomIn, [this] { SetWordZoom(ZoomedIn(WordZoom())); });
    SetCommandHandler(Command::ZoomOut, [this] { SetWordZoom(ZoomedOut(WordZoom())); });
    SetCommandHandler(Command::ZoomReset, [this] { SetWordZoom(kNormalZoom); });
}

} // namespace glyphora
