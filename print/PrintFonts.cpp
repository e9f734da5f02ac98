// Font lookup for printing, with the program's own transliteration font loaded once.
#include "print/PrintFonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <utility>

namespace glyphora {

bool LoadTransliterationFont(const std::string& appFolder) {
    bool loaded = true;
    const QStringList families = QFontDatabase::families();
    for (const auto& [family, file] :
         {std::pair{"Transliteration", "Transliteration.ttf"},
          std::pair{"Transliteration Letters", "TransliterationLetters.ttf"}}) {
        if (families.contains(family))
            continue;
        const std::string path = appFolder + "/Fonts/" + file;
        loaded &= QFontDatabase::addApplicationFont(QString::fromLocal8Bit(path.c_str())) >= 0;
    }
    return loaded;
}

QFont PrintFont(const std::string& name, int points) {
    QFont font(QString::fromLatin1(name.c_str()), points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace glyphora
