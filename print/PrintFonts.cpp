// Font lookup for printing, with the program's own transliteration font loaded once.
#include "print/PrintFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace glyphora {

bool LoadTransliterationFont(const std::string& appFolder) {
    if (QFontDatabase::families().contains("Transliteration"))
        return true;
    const QString path = QString::fromLocal8Bit((appFolder + "/Fonts/Transliteration.ttf").c_str());
    return QFontDatabase::addApplicationFont(path) >= 0;
}

QFont PrintFont(const std::string& name, int points) {
    QFont font(QString::fromLatin1(name.c_str()), points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace glyphora
