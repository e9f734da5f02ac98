// The in-memory dictionary: the fixed word table, its counters, header, flags, paths and settings.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/TransliterationYod.h"

namespace glyphora {

/// Number of rows of the word table (rows 0 to 100000).
inline constexpr int kTableRows = 100001;
/// Index of the last row of the word table.
inline constexpr int kLastRow = kTableRows - 1;
/// Number of text fields of a word and of a dictionary header.
inline constexpr int kFieldCount = 7;

/// The seven fields of a word, by their number in the table and in the dictionary file.
enum Field : int {
    Direction = 0,
    Library = 1,
    EnrichedNotation = 2,
    GardinerNotation = 3,
    Transliteration = 4,
    Meaning = 5,
    Comment = 6,
};

using WordRecord = std::array<std::string, kFieldCount>;
using HeaderTexts = std::array<std::string, kFieldCount>;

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
};

/// The whole state about the open dictionary, owned by the main window and passed by reference.
struct DictionaryStore {
    DictionaryStore() : Words(kTableRows) {}

    std::vector<WordRecord> Words; ///< allocated once at kTableRows rows, never resized
    int WordCount = 0;   ///< index of the last row in use; -1 when a loaded file held no word
    int CurrentWord = 0; ///< index of the row shown

    HeaderTexts DictionaryHeader;
    bool HasHeader = false;

    bool DictionaryChanged = false;
    bool NewWordFlag = false;
    bool EditWordFlag = false;
    bool DialogOK = false;
    bool ExtendedChosen = false;

    // Flags of the main window that other commands consult.
    bool InsertFlag = false;
    bool Merge = false;
    bool NewDictionaryFlag = false;

    std::string DictionaryPath;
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

    /// Told by Store when it overwrites a word already in the table, with the row and the word
    /// as it was (the review history follows the word by it). May be empty.
    std::function<void(int row, const WordRecord& before)> WordReplaced;

    /// Empties every field of every row.
    void ClearTable();
    /// True when the dictionary holds no word: WordCount is negative, or WordCount is 0 and row 0
    /// is the blank row a new dictionary starts with (every field empty). A word that has only
    /// a meaning is a word all the same, so that nothing is stored over it.
    bool IsEmpty() const;
    /// True when `row` addresses a row of the table.
    static bool IsTableRow(long long row) { return row >= 0 && row <= kLastRow; }
};

} // namespace glyphora
