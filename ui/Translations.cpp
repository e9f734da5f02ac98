// Loading the translation files and handing the logic its translator.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/SettingsFile.h"
#include "core/Translation.h"
#include "ui/Latin1.h"
#include "ui/UserFolders.h"

namespace glyphora {

QString TranslationsFolder(const std::string& appFolder) {
    return QString::fromLocal8Bit(appFolder.c_str()) + "/Translations";
}

QStringList TranslatedLanguages(const QString& folder) {
    QStringList languages;
    for (const QString& file : QDir(folder).entryList({"glyphora_*.qm"}, QDir::Files, QDir::Name))
        if (const QString language = file.mid(9, file.size() - 12); language != "en")
            languages << language;
    return languages;
}

QString ChosenLanguage(const QString& setting, const QString& folder) {
    const QStringList translated = TranslatedLanguages(folder);
    // The desktop's languages in the order the user prefers them: the first one we have wins,
    // and English, the source, counts as one we have.
    const QStringList wanted =
        setting.isEmpty() ? QLocale::system().uiLanguages() : QStringList{setting};
    for (const QString& name : wanted) {
        const QString language = QLocale(name).name().section('_', 0, 0);
        if (language == "en" || translated.contains(language))
            return language;
    }
    return "en";
}

bool InstallTranslations(const QString& language, const QString& folder) {
    // English, the source, has a file of its own too: the plural forms of texts with a count.
    if (language != "en") {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load("qt_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
    }
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load("glyphora_" + language, folder))
        return false;
    QCoreApplication::installTranslator(own);
    // The logic's texts are Latin-1 bytes, as the windows show them.
    SetTextTranslator(
        [](const char* context, const char* text, const char* disambiguation, int count) {
            return FromQt(QCoreApplication::translate(context, text, disambiguation, count));
        });
    return true;
}

std::string LanguageSetting(const std::string& appFolder) {
    const DataFolders folders = DesktopDataFolders(appFolder);
    for (const std::string& file : {folders.settingsFile, folders.shippedSettingsFile}) {
        const std::string text = ReadWholeFile(file);
        if (!text.empty())
            return FindSettingLine(text, "Language").value_or("");
    }
    return "";
}

} // namespace glyphora
