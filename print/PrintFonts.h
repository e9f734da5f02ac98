// The fonts word cards print in: the program's "Transliteration" font and a plain sans serif.
#pragma once

#include <QFont>
#include <string>

namespace glyphora {

/// Makes AppFolder/Fonts/Transliteration.ttf known to Qt unless a "Transliteration" family is
/// already installed; false when neither is there (texts then print in a substitute).
bool LoadTransliterationFont(const std::string& appFolder);

/// The font for a name the layout asks for; names missing here ("MS Sans Serif") fall back to
/// the system's sans serif.
QFont PrintFont(const std::string& name, int points);

} // namespace glyphora
