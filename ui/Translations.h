// The program in the user's language: Qt's translation files for the windows and Qt's own texts,
// and the logic's translator (core/Translation.h) fed from the same files.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace glyphora {

/// The folder of the program's translations, "Translations" in the program folder.
QString TranslationsFolder(const std::string& appFolder);

/// The languages there are translations of, besides English, the source: "de", ...
QStringList TranslatedLanguages(const QString& folder);

/// The language a setting names ("de", "en"; "" for the desktop's, as the environment's
/// LANGUAGE, LC_ALL, LC_MESSAGES and LANG give it): the one the program is shown in, "en" when
/// there is no translation of it.
QString ChosenLanguage(const QString& setting, const QString& folder);

/// Installs the translation of `language` (ChosenLanguage) into the running application: the
/// program's own, Qt's own (the buttons of message boxes, the file dialogs, the command line's
/// help) and the logic's; English installs its plural forms. Returns false when the program's
/// file was missing or unreadable.
bool InstallTranslations(const QString& language, const QString& folder);

/// The language setting of the settings file the program starts with (the user's, else the
/// program folder's): "" when there is none.
std::string LanguageSetting(const std::string& appFolder);

} // namespace glyphora
