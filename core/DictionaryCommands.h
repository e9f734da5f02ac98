// The main window's dictionary commands: LoadWords, Load/Open/Merge, Save, Save As, the caption.
//
// The window plugs in: it fills a DictionaryCommandContext with its store, prompter, clock and
// a few hooks into its own controls, calls these operations from its buttons and menu items, and
// acts on the outcome they return. Every message, dialog and beep goes through the prompter.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Clock.h"
#include "core/DictionaryFile.h"
#include "core/DictionaryStore.h"
#include "core/Prompter.h"
#include "core/StoreCommand.h"

namespace glyphora {

/// What the dictionary commands need from the windows. An empty hook is skipped.
struct DictionaryWindowHooks {
    /// Shows the dictionary information window modally and returns when it has closed. The
    /// window edits DictionaryHeader, HasHeader and ShowDictionaryInfo as its OK button and
    /// check box say. `boxes`, when not null, are the texts its seven boxes start with instead
    /// of DictionaryHeader (Save As of a new dictionary: empty boxes and today's date).
    std::function<void(const HeaderTexts* boxes)> showDictionaryInfo;
    /// ShowWord: draws the word CurrentWord and fills the field boxes.
    std::function<void()> showWord;
    /// Sets the main window's caption (see MainCaption).
    std::function<void(const std::string& caption)> setCaption;
    /// The texts of the word shown, read from the controls, for the Store that Save runs first.
    std::function<ShownWord()> shownWord;
};

/// Everything the dictionary commands work on.
struct DictionaryCommandContext {
    DictionaryStore& store;
    Prompter& prompt;
    Clock& clock;
    DictionaryWindowHooks hooks;
    std::string version; ///< "major.minor.revision", for the caption
    WriteFaults faults;  ///< test seam for the save; empty in the program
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
/// changed on disk."
std::string SaveFailureMessage(const std::string& path, const WriteResult& result);

/// The message of a save that failed, naming the file, its folder and the reason:
/// "Could not save Words.gld in /home/ann/Dictionaries: No space left on device. Nothing was
/// changed on disk." Every writer of the program (dictionary, PDF, picture) reports with it.
std::string SaveFailureMessage(const std::string& path, const WriteResult& result);

/// The table row the first record of a load fills: WordCount + 1 when merging, else 0.
int FirstRowToFill(const DictionaryStore& store);
/// How many records a load may bring: the rows from FirstRowToFill to the last of the table.
int RoomToFill(const DictionaryStore& store);
/// Puts a successful read into the store as LoadWords does: header, HasHeader, the records from
/// FirstRowToFill (clearing the table first unless merging), WordCount, CurrentWord := 0.
/// Neither the windows nor DictionaryChanged are touched.
void TakeRecords(DictionaryStore& store, DictionaryReadResult&& read);

/// LoadWords: reads the file DictionaryPath into the store, replacing the dictionary or, when
/// Merge is true, appending to it (then the file's header replaces the dictionary's).
/// The file is read whole into a scratch table first; the store changes only when the read
/// succeeded. A file with a header shows the information window (when ShowDictionaryInfo is
/// true); a record with a bad Direction ends the list with a beep. Afterwards ShowWord, the
/// caption, and DictionaryChanged := Merge.
/// A missing file asks "Dictionary Not Found": OK runs LoadCommand, Cancel quits (EndProgram at
/// start-up, Quit later). Any other failure shows the stop message; at start-up it ends the
/// program, later the dictionary in memory stays as it was.
CommandOutcome LoadWords(DictionaryCommandContext& context, LoadTime when);

/// The "Dictionary Not Found" prompt of LoadWords for DictionaryPath, without trying to read it:
/// for a dictionary name the start cannot use (see DictionaryPathFromSettings).
CommandOutcome DictionaryNotFound(DictionaryCommandContext& context, LoadTime when);

/// The load command (button CmdLoad; Open and Merge set Merge and run it): offers to save work
/// in progress, shows the open-file dialog, sets DictionaryPath and DictionaryName and runs
/// LoadWords. A cancelled dialog ends the command; a file that is not loaded leaves
/// DictionaryPath and DictionaryName naming the dictionary in memory. With `chosenPath` (a
/// recent dictionary) that file is loaded without the dialog.
CommandOutcome LoadCommand(DictionaryCommandContext& context, LoadTime when = LoadTime::Running,
                           const std::optional<std::string>& chosenPath = std::nullopt);

/// The save command (button cmdSave): Store when a word is in progress, then an atomic write of
/// the header and rows 0 to WordCount to SavedPath (only the header when NewDictionaryFlag is
/// set, after which the table is emptied and the flag cleared; no record for a dictionary
/// without words). A ".gld" written in place of a ".csv" that would replace an existing file
/// asks first. On success DictionaryPath and DictionaryName name the file written and the
/// caption is set. On failure the message is shown, the file on disk, the path and
/// DictionaryChanged stay as they were, and false is returned.
bool SaveCommand(DictionaryCommandContext& context);

/// The save-as command (button CmdSaveAs; NewDictionaryCommand sets NewDictionaryFlag and runs
/// it): the information window, then the save-file dialog, then SaveCommand. A name without an
/// extension gets ".gld" (asking before it replaces a file of that name). A cancelled dialog or
/// a failed save leaves DictionaryPath and DictionaryName as they were; for a new dictionary it
/// also clears NewDictionaryFlag and restores the header and DictionaryChanged. Returns true
/// when saved.
bool SaveAsCommand(DictionaryCommandContext& context);

/// File > New: offers to save unsaved work (a failed save ends the command), then the save-as
/// command for a new, empty dictionary. Returns true when the new dictionary was written.
bool NewDictionaryCommand(DictionaryCommandContext& context);

} // namespace glyphora
