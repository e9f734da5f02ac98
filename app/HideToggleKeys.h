// The two key sequences that turn the flash-card hiding of a field on and off: Ctrl then G (the
// Gardiner notation) and Ctrl then M (the meaning).
#pragma once

#include <optional>

#include "core/WordRecord.h"

class QEvent;

namespace glyphora {

/// Watches every input event of the program and says when one completes a hide sequence: Ctrl
/// pressed in the main window, then its letter as the very next key, whether Ctrl is still held
/// or was released in between. Any other key (a menu shortcut among them, which a key filter
/// never sees as a key press), a press of the mouse or a change of window in between breaks the
/// sequence, so that a letter typed into a box later never toggles anything.
class HideToggleKeys {
public:
    /// The field whose hiding `event` toggles, if any; `inMainWindow` says whether the event is
    /// for a widget of the main window.
    std::optional<Field> Observe(const QEvent& event, bool inMainWindow);

private:
    bool armed_ = false; ///< the last key was Ctrl, pressed in the main window
};

} // namespace glyphora
