// The Ctrl then G and Ctrl then M sequences of the main window.
#include "app/HideToggleKeys.h"

#include <QEvent>
#include <QKeyEvent>

namespace glyphora {

std::optional<Field> HideToggleKeys::Observe(const QEvent& event, bool inMainWindow) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (key.key() == Qt::Key_Control) {
            // A held Ctrl repeats; it stays one press of Ctrl.
            armed_ = inMainWindow || (armed_ && key.isAutoRepeat());
            return std::nullopt;
        }
        // A key that no control takes travels up to each parent in turn: only its first
        // sighting counts, as the sequence is then over.
        const bool armed = armed_;
        armed_ = false;
        if (!armed || !inMainWindow || key.isAutoRepeat())
            return std::nullopt;
        const Qt::KeyboardModifiers others =
            key.modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier);
        if (others != Qt::NoModifier)
            return std::nullopt;
        if (key.key() == Qt::Key_G)
            return GardinerNotation;
        if (key.key() == Qt::Key_M)
            return Meaning;
        return std::nullopt;
    }
    case QEvent::ShortcutOverride: {
        // Sent before the key press, and instead of it when the key is a shortcut: Ctrl+S
        // reaches the filter only this way. The letters of the sequences come as key presses
        // next, since no shortcut uses them.
        const int key = static_cast<const QKeyEvent&>(event).key();
        if (key != Qt::Key_Control && key != Qt::Key_G && key != Qt::Key_M)
            armed_ = false;
        return std::nullopt;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        armed_ = false;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace glyphora
