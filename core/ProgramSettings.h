// The program's settings and the folders it works in: what the settings file holds and what the
// start chooses, shared by every window.
#pragma once

#include <string>
#include <vector>

#include "core/TransliterationYod.h"
#include "core/WordRecord.h"

namespace glyphora {

/// How many dictionaries the File menu offers as recently opened.
inline constexpr int kRecentDictionaries = 8;

/// Settings of our own, kept on lines after the five of the settings file (core/SettingsFile.h).
struct RememberedSettings {
    /// The full path of the dictionary in use when the settings were written: it opens again at
    /// the next start when its name is still the "Dictionary Name".
    std::string DictionaryPath;
    /// Full paths of the dictionaries opened last, the latest first, at most kRecentDictionaries.
    std::vector<std::string> RecentDictionaries;
    /// The main window's size and place as the windows save it, in one line of text.
    std::string MainWindowGeometry;
    /// The yod of Unicode transliterations (Copy as, the exports, printed cards).
    YodLetter Yod = YodLetter::IWithHookAbove;
    /// The Compose window's Get groups signs typed in a row into quadrats.
    bool GroupTypedSigns = false;
    /// The language the windows speak, as a language code ("de", "en"); "" for the desktop's.
    /// Read before the windows are made: a change applies at the next start.
    std::string Language;
};

/// The settings and folders, owned by the main window and passed by reference. The dictionary
/// itself is the Dictionary document (core/Dictionary.h).
struct ProgramSettings {
    /// The "Dictionary Name" of the settings file: the dictionary the program starts with. The
    /// main window keeps it naming the dictionary in use.
    std::string DictionaryName = "Words.gld";
    std::string AppFolder;          ///< the program's folder, without a trailing separator
    std::string DictionariesFolder; ///< AppFolder + "/Dictionaries/", or the user's own
    // Where the other files the program writes live (core/DataFolders.h).
    std::string SettingsFile;   ///< AppFolder + "/System/Settings.gls", or the user's own
    std::string ImagesFolder;   ///< where Save word image offers to write
    std::string UserDataFolder; ///< per-user stores of the program's own

    // Settings (read from and written to the settings file).
    bool LibraryIsBasic = true;
    bool DirectionIsLeft = true;
    bool ShowAbout = true;
    bool ShowDictionaryInfo = true;
    int WordZoom = 100; ///< the main window's word display, in percent
    RememberedSettings Remembered;
};

} // namespace glyphora
