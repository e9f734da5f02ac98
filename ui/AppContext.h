// The shared state every window works on, owned by the main window and handed out by reference.
#pragma once

#include <QPointer>
#include <string>

#include "core/Clock.h"
#include "core/Dictionary.h"
#include "core/ProgramSettings.h"
#include "core/Prompter.h"
#include "glyphs/GlyphLibrary.h"
#include "glyphs/GlyphSlots.h"
#include "glyphs/TransliterationTables.h"
#include "ui/GlyphPictureCache.h"

class QLineEdit;
class QWidget;

namespace glyphora {

/// Values the windows hand each other (results of picks and composition, the typewriter's
/// target, the cancel flag of long work, the print quality).
struct WindowState {
    /// Clears itself when the box is destroyed, so the typewriter never types into a dead box.
    QPointer<QLineEdit> TypewriterTarget;
    /// The one typewriter window once it exists (dialogs/Typewriter.h creates and shows it).
    QPointer<QWidget> TypewriterWindow;
    bool CancelRequested = false;
    int PrintQuality = -1; ///< -1 draft, -2 low, -3 medium, -4 high

    std::string PickedGlyphCode;
    int PickedGlyphPosition = 0;
    int PickedGlyphIndex = 0;

    std::string ComposedNotation;
    std::string ComposedEnrichedNotation;

    /// True while a command waits for a window it showed (New word, Edit, and the glyph pick
    /// inside them) and while a review runs: no other command that changes the dictionary or
    /// moves to another word may start meanwhile.
    bool CommandWaiting = false;
};

// Qt defines `slots` as a keyword macro; keep it away from the member of that name.
#pragma push_macro("slots")
#undef slots
struct AppContext {
    Dictionary& dictionary;    ///< the open dictionary: read it, change it only by its methods
    ProgramSettings& settings; ///< the settings and folders
    GlyphLibrary& glyphs;
    GlyphSlots& slots;
    TransliterationTables& tables;
    WindowState& state;
    Prompter& prompt;
    Clock& clock;
    RandomSource& random;
    GlyphPictureCache& pictures;
};

/// The glyph slots of a context, for code that sees Qt's `slots` macro.
inline GlyphSlots& SlotsOf(AppContext& context) {
    return context.slots;
}
#pragma pop_macro("slots")

} // namespace glyphora
