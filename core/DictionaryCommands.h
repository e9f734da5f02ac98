// The main window's dictionary commands: LoadWords, Load/Open/Merge, Save, Save As, the caption.
//
// The window plugs in: it fills a DictionaryCommandContext with its dictionary, settings, prompter,
// clock and a few hooks into its own controls, calls these operations from its buttons and menu
// items, and acts on the outcome they return. Every message, dialog and beep goes through the
// prompter.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Clock.h"
#include "core/Dictionary.h"
#include "core/DictionaryFile.h"
#include "core/DictionaryOnDisk.h"
#include "core/ProgramSettings.h"
#include "core/Prompter.h"

namespace glyphora {

/// What the dictionary commands need from the windows. An empty hook is skipped.
struct DictionaryWindowHooks {
    /// Shows the dictionary information window modally with `boxes` in its seven boxes and
    /// returns the texts confirmed with OK, or nullopt when it was closed otherwise. The window
    /// changes nothing itself but the ShowDictionaryInfo setting of its check box.
    std::function<std::optional<HeaderTexts>(const HeaderTexts& boxes)> showDictionaryInfo;
    /// ShowWord: draws the word CurrentWord and fills the field boxes.
    std::function<void()> showWord;
    /// Sets the main window's caption (see MainCaption).
    std::function<void(const std::string& caption)> setCaption;
    /// True while the window shows a word in progress (a new word, or edits not stored).
    std::function<bool()> wordInProgress;
    /// Stores the word in progress with the Store command; false when it refused.
    std::function<bool()> storeWordInProgress;
    /// The word in progress is given up: another dictionary is shown.
    std::function<void()> abandonWordInProgress;
};

/// Everything the dictionary commands work on.
struct DictionaryCommandContext {
    Dictionary& dictionary;
    ProgramSettings& settings;
    Prompter& prompt;
    Clock& clock;
    DictionaryWindowHooks hooks;
    std::string version; ///< "major.minor.revision", for the caption
    WriteFaults faults;  ///< test seam for the save; empty in the program
    /// The dictionary's file on disk: its lock and what it held (may be null: no lock, no check
    /// for changes made by others).
    DictionaryOnDisk* onDisk = nullptr;
};

/// When a load happens: at start-up there is no dictionary to lose, so a failed load ends the
/// program; later a failed load keeps the dictionary in memory and the program goes on.
enum class LoadTime { Startup, Running };

/// What the window must do after a command.
enum class CommandOutcome {
    Done,       ///< nothing more: the program goes on
    EndProgram, ///< end the program at once: no save question, no settings written
    Quit,       ///< the user chose to quit: run the quit command, which offers to save
};

/// "Glyphora Ver: 1.0.0    Dictionary: Words.gld".
std::string MainCaption(const std::string& version, const std::string& dictionaryName);

/// The part of a path after its last "/" (the whole path when there is none).
std::string FileNameOf(const std::string& path);
/// The part of a path before its last "/" ("." when there is none).
std::string FolderOf(const std::string& path);
/// The path a save writes: a file name ending in ".csv" ends in ".gld" instead; the folders and
/// the rest of the name stay as they are.
std::string SavedPath(const std::string& path);
/// The message of a save that failed, naming the file, its folder and the reason:
/// "Could not save Words.gld in /home/ann/Dictionaries: No space left on device. Nothing was
/// changed on disk." Every writer of the program (dictionary, PDF, picture) reports with it.
std::string SaveFailureMessage(const std::string& path, const WriteResult& result);

/// Whether a load replaces the dictionary or appends to it.
enum class LoadMode { Replace, Merge };

/// The table row the first record of a load fills: after the last word when merging into a
/// dictionary with words, else 0.
int FirstRowToFill(const Dictionary& dictionary, LoadMode mode);
/// How many records a load may bring: the rows from FirstRowToFill to the last of the table.
int RoomToFill(const Dictionary& dictionary, LoadMode mode);
/// Puts a successful read into the dictionary as LoadWords does. Replace: a new document of the
/// file at `path`, nothing unsaved. Merge: the records appended and the file's header in place
/// of the dictionary's, as one step of the history ("Merge Other.gld"), CurrentWord := 0.
void TakeRecords(Dictionary& dictionary, DictionaryReadResult&& read, const std::string& path,
                 LoadMode mode);

/// LoadWords: reads the file `path` into the dictionary, replacing it or appending to it.
/// The file is read whole first; the dictionary changes only when the read succeeded. A file
/// with a header shows the information window (when ShowDictionaryInfo is true), whose OK may
/// change the header as a step of its own; a record with a bad Direction ends the list with a
/// beep. Afterwards ShowWord and the caption.
/// A missing file asks "Dictionary Not Found": OK runs LoadCommand, Cancel quits (EndProgram at
/// start-up, Quit later). Any other failure shows the stop message; at start-up it ends the
/// program, later the dictionary in memory stays as it was.
CommandOutcome LoadWords(DictionaryCommandContext& context, const std::string& path, LoadTime when,
                         LoadMode mode = LoadMode::Replace);

/// The "Dictionary Not Found" prompt of LoadWords for `path`, without trying to read it: for a
/// dictionary name the start cannot use (see DictionaryPathFromSettings).
CommandOutcome DictionaryNotFound(DictionaryCommandContext& context, const std::string& path,
                                  LoadTime when);

/// The load command (button CmdLoad; Open and Merge run it with their mode): offers to save
/// work in progress, shows the open-file dialog and runs LoadWords. A cancelled dialog ends the
/// command; a file that is not loaded leaves the dictionary and its path as they were. With
/// `chosenPath` (a recent dictionary) that file is loaded without the dialog.
CommandOutcome LoadCommand(DictionaryCommandContext& context, LoadTime when = LoadTime::Running,
                           LoadMode mode = LoadMode::Replace,
                           const std::optional<std::string>& chosenPath = std::nullopt);

/// The save command (button cmdSave): Store when a word is in progress, then an atomic write of
/// the header and the words to SavedPath (no record for a dictionary without words). A ".gld"
/// written in place of a ".csv" that would replace an existing file asks first. On success the
/// dictionary's path names the file written, nothing is unsaved and the caption is set. On
/// failure the message is shown, the file on disk, the path and DictionaryChanged stay as they
/// were, and false is returned.
bool SaveCommand(DictionaryCommandContext& context);

/// The save-as command (button CmdSaveAs): the information window (its OK changes the header as
/// a step of the history), then the save-file dialog, then SaveCommand. A name without an
/// extension gets ".gld" (asking before it replaces a file of that name). A cancelled dialog or
/// a failed save leaves the path as it was. Returns true when saved.
///
/// With `newDictionary` (File ▸ New) the information window starts from empty boxes and today's
/// date, and the file written holds only that header; then the dictionary becomes that new,
/// empty dictionary. Given up or failed, the dictionary stays exactly as it was.
bool SaveAsCommand(DictionaryCommandContext& context, bool newDictionary = false);

/// File > New: offers to save unsaved work (a failed save ends the command), then the save-as
/// command for a new, empty dictionary. Returns true when the new dictionary was written.
bool NewDictionaryCommand(DictionaryCommandContext& context);

/// The seven texts confirmed in the information window as the new header (HasHeader when one is
/// not empty), as one step of the history when they differ. Returns true when they differed.
bool ApplyHeaderTexts(Dictionary& dictionary, const HeaderTexts& texts);

} // namespace glyphora
