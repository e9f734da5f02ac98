// The transliteration typewriter: one key per letter, digit and wildcard sign, each captioned
// in the "Transliteration" font and typing into the box the program last named as its target.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>

#include "ui/AppContext.h"

class QAction;
class QLineEdit;
class QPushButton;

namespace glyphora {

inline constexpr int kTypewriterKeys = 42;

/// The texts of keys 0 to 41: the digits 1 to 9 and 0, "?", "/", ".", ",", "=", then the 27
/// letters in the Egyptological order (order 0) or the alphabetical one (any other order).
std::array<QString, kTypewriterKeys> TypewriterKeyTexts(int order);

class frmTypewriter final : public QMainWindow {
    Q_OBJECT

public:
    /// Load: builds the keys and opens in the Egyptological order.
    explicit frmTypewriter(WindowState& state, QWidget* parent = nullptr);

    /// Captions the keys in an order (0 Egyptological, anything else alphabetical), moves the
    /// check mark of the Order menu and sets the window caption.
    void SetKeyOrder(int order);

    std::array<QPushButton*, kTypewriterKeys> btnKey{};
    QPushButton* btnSpace = nullptr;
    QPushButton* btnBksp = nullptr;
    QAction* mnuEgypt = nullptr;
    QAction* mnuLatin = nullptr;

private:
    void Append(const QString& text);
    void BackSpace();
    QLineEdit* WritableTarget() const;

    WindowState& state_;
    std::array<QString, kTypewriterKeys> keys_;
};

/// The main window's Typewriter command. The window is created on first use (a tool window of
/// `main`'s top-level window) and kept; it is shown without blocking with its right edge at the
/// main window's left edge, or, when that would put it off the left of the screen, with its left
/// edge at the main window's right edge. Its top does not change.
frmTypewriter& OpenTypewriterBesideMain(AppContext& context, QWidget& main);

/// The Typewriter buttons of the Search and glyph lookup windows: as above, but the typewriter
/// goes with its left edge at `window`'s right edge, and only when its right edge would then lie
/// beyond the screen, with its right edge at `window`'s left edge.
frmTypewriter& OpenTypewriterBeside(AppContext& context, QWidget& window);

} // namespace glyphora
