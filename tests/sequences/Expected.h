// What the dictionary, the screen and the files must be after each step: the model the sequences
// are checked against.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/StoreCommand.h"
#include "core/WordPlaces.h"
#include "core/WordRecord.h"

namespace glyphora::testing {

/// A dictionary file as it must be on disk, below the dictionaries folder.
struct ExpectedFile {
    std::vector<WordRecord> words;
    HeaderTexts header{};
    bool hasHeader = false;
    bool readOnly = false;
};

struct Expected {
    std::vector<WordRecord> words; ///< the dictionary, in order
    int current = 0;               ///< the row shown (when there are words)
    ShownWord shown;               ///< the texts the main window shows

    // The work in progress: a new word on screen, edits of the shown word, and so on.
    bool newWord = false;
    bool edited = false;
    bool insert = false;
    bool composedOk = false;
    bool extendedChosen = false;
    bool changed = false; ///< the dictionary differs from its file

    HeaderTexts header{};
    bool hasHeader = false;
    std::string file = "Words.gld"; ///< the file in use, below the dictionaries folder
    bool captionKnown = true;       ///< the caption has named a file since the start

    bool libraryBasic = true;
    bool directionLeft = true;
    bool showInfo = true;
    std::string clipboard; ///< a paste item (a record), or the UTF-8 text of a Copy as
    /// The clipboard holds a Copy as text, which Paste reads as a notation; `pasteCodes` are the
    /// glyphs it makes, none when it is no notation of the glyph lists.
    bool clipboardIsNotation = false;
    std::vector<std::string> pasteCodes;
    /// The field and text of the last confirmed search; before one, every word matches.
    std::optional<std::pair<Field, std::string>> lastSearch;
    bool ended = false;

    std::map<std::string, ExpectedFile> disk;
    /// The word the program remembers showing in each file (core/WordPlaces.h), kept from one
    /// start to the next.
    std::map<std::string, WordPlace> places;

    /// The history of changes as the program keeps it: each step with the dictionary before it
    /// (and after it, once undone), the row shown before and after.
    struct Texts {
        std::vector<WordRecord> words;
        HeaderTexts header{};
        bool hasHeader = false;
        std::string file;
    };
    struct HistoryEntry {
        Texts before, after;    ///< `after` is kept once the step is undone
        bool movesFile = false; ///< a merge: Undo gives the old file back
        int currentBefore = 0;
        int currentAfter = 0;
    };
    std::vector<HistoryEntry> history;
    int done = 0;  ///< entries done; the ones after were undone
    int clean = 0; ///< the value of `done` the file matches; -1 when none does
    bool stepOpen = false;
    /// A command begins a step of the history (before it changes the dictionary) ...
    void BeginStep(bool movesFile = false);
    /// ... and ends it (after it set the row it shows); no step open: nothing.
    void EndStep();
    /// The file holds the dictionary as it is (a save).
    void MarkClean();
    /// A new history: another dictionary was read, or a new one made.
    void ResetHistory();
    /// Undo and Redo as the program does them; false when there is nothing to take back.
    bool UndoStep();
    bool RedoStep();
    Texts Now() const { return {words, header, hasHeader, file}; }
    /// The texts of a step undone or done again, and the row it showed then.
    void Take(const Texts& texts, bool movesFile, int row);

    bool Pending() const { return newWord || edited; }
    int LastRow() const { return static_cast<int>(words.size()) - 1; }
    /// Shows row `row` (or an empty screen when there are no words), as ShowWord does.
    void ShowRow(int row);
};

/// The texts a row shows.
ShownWord ShownOf(const WordRecord& word);
/// The paste item of a word, as Copy puts it on the clipboard.
std::string ClipboardText(const WordRecord& word);
/// The file name after Save: ".csv" at the end of the name becomes ".gld".
std::string SavedName(const std::string& file);
/// The part after the last "/".
std::string BaseName(const std::string& file);

} // namespace glyphora::testing
