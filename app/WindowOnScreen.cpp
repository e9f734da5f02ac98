// The main window on its screen: never larger than the screen's available area (without panels
// and docks), its frame counted; the word display scrolls where the word would need more.
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <limits>

#include "app/MainLayout.h"
#include "app/MainWindow.h"
#include "ui/Twips.h"

namespace glyphora {

namespace L = layout;

QSize MainWindow::ClientRoom() const {
    const QScreen* shown = screen();
    if (!shown)
        return {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    // The frame's size is known once the window is on the screen; before, the window manager
    // puts the frame inside the area itself.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const int bars = menuBar()->sizeHint().height() + statusBar()->height();
    return shown->availableGeometry().size() - frame - QSize(0, bars);
}

int MainWindow::DisplayHeightRoom() const {
    // What the controls above and below the display area take at the design height.
    const int others = TwipsToPixels(L::kDesignHeight) - TwipsToPixels(L::kDisplayHeight);
    return std::max(L::kDisplayHeight, PixelsToTwips(ClientRoom().height() - others));
}

int MainWindow::WidthRoom() const {
    return std::max(L::kMinimumWidth, PixelsToTwips(ClientRoom().width()));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // On the screen now, with its frame: fitted again, and whenever it moves to another screen.
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &MainWindow::FitToScreen,
                Qt::UniqueConnection);
    FitToScreen();
}

// The display area's height and the window's width within the room; nothing grows here.
void MainWindow::FitToScreen() {
    LayOutForZoom();
    if (WidthTwips() > WidthRoom())
        SetWidthTwips(WidthRoom());
    PlaceGlyphs();
}

} // namespace glyphora
