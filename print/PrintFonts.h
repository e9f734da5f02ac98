// The fonts word cards print in: the program's "Transliteration" font and a plain sans serif.
#pragma once

#include <QFont>
#include <string>

namespace glyphora {

/// Makes the fonts of AppFolder/Fonts known to Qt: Transliteration.ttf and the
/// TransliterationLetters.ttf printing uses, each unless its family is installed already; false
/// when one is missing (its texts then print in a substitute).
bool LoadTransliterationFont(const std::string& appFolder);

/// The font for a name the layout asks for; names missing here ("MS Sans Serif") fall back to
/// the system's sans serif.
QFont PrintFont(const std::string& name, int points);

} // namespace glyphora
