// Loading, merging and saving the dictionary, with the prompts of each failure.
#include "core/DictionaryCommands.h"

#include <algorithm>
#include <filesystem>

#include "core/TextCounts.h"
#include "core/Translation.h"

namespace glyphora {
namespace {

const char* const kOpenFilter =
    "Dictionary (*.gld)|*.gld| Comma Separated Variables (*.csv)|*.csv| All Files (*.*)|*.*";
const char* const kSaveFilter =
    "Dictionary (*.gld)|*.gld|Comma Separated Variables (*.csv)|*.csv| All Files (*.*)|*.*";

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// A header with a text in any of its boxes is written; seven empty boxes are none.
bool AnyText(const HeaderTexts& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return !t.empty(); });
}

// A file the user did not name (the ".gld" of a ".csv", the extension the save dialog added) is
// replaced only when the user says so.
bool MayReplace(DictionaryCommandContext& context, const std::string& path) {
    if (!Exists(path))
        return true;
    return context.prompt.Message("The file " + FileNameOf(path) + " already exists in " +
                                      FolderOf(path) + ". Do you want to replace it?",
                                  "Save", Buttons::YesNo, Icon::Question) == Answer::Yes;
}

void SetCaption(DictionaryCommandContext& context) {
    if (context.hooks.setCaption)
        context.hooks.setCaption(MainCaption(context.version, context.dictionary.DictionaryName()));
}

bool WordInProgress(DictionaryCommandContext& context) {
    return context.hooks.wordInProgress && context.hooks.wordInProgress();
}

// Work in progress that a load would throw away: the word being edited, or (for a load that
// replaces the dictionary) the changes made since the last save.
bool HasUnsavedWork(DictionaryCommandContext& context, LoadMode mode) {
    return WordInProgress(context) ||
           (context.dictionary.DictionaryChanged() && mode == LoadMode::Replace);
}

void ShowWord(DictionaryCommandContext& context) {
    if (context.hooks.showWord)
        context.hooks.showWord();
}

std::optional<HeaderTexts> ShowDictionaryInfo(DictionaryCommandContext& context,
                                              const HeaderTexts& boxes) {
    if (!context.hooks.showDictionaryInfo)
        return std::nullopt;
    return context.hooks.showDictionaryInfo(boxes);
}

void ReportSaveFailure(DictionaryCommandContext& context, const std::string& path,
                       const WriteResult& result) {
    context.prompt.Message(SaveFailureMessage(path, result),
                           result.status == WriteResult::Status::NotFound ? "Error" : "",
                           Buttons::OK, Icon::Stop);
}

} // namespace

std::string MainCaption(const std::string& version, const std::string& dictionaryName) {
    return "Glyphora Ver: " + version + "    Dictionary: " + dictionaryName;
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string SavedPath(const std::string& path) {
    const std::string csv = ".csv";
    const std::string name = FileNameOf(path);
    if (name.size() > csv.size() && name.ends_with(csv))
        return path.substr(0, path.size() - csv.size()) + ".gld";
    return path;
}

std::string SaveFailureMessage(const std::string& path, const WriteResult& result) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    if (slash == 0)
        folder = "/";
    if (slash == std::string::npos || (!folder.empty() && folder.front() != '/')) {
        // A relative path names its folder from where the program runs.
        std::error_code ignored;
        folder = std::filesystem::absolute(folder.empty() ? "." : folder, ignored)
                     .lexically_normal()
                     .string();
        if (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
    }
    std::string reason = result.systemDescription;
    if (result.status == WriteResult::Status::NotFound || name.empty())
        reason = "No file name was given";
    else if (result.status == WriteResult::Status::AccessDenied)
        reason += ". The file may be 'Read Only'";
    return "Could not save " + (name.empty() ? std::string() : name + " ") + "in " + folder + ": " +
           reason + ". Nothing was changed on disk.";
}

int FirstRowToFill(const Dictionary& dictionary, LoadMode mode) {
    // A merge into a dictionary without words fills it from row 0, in place of its blank row.
    return mode == LoadMode::Merge && !dictionary.IsEmpty() ? dictionary.WordCount() + 1 : 0;
}

int RoomToFill(const Dictionary& dictionary, LoadMode mode) {
    return kTableRows - FirstRowToFill(dictionary, mode);
}

void TakeRecords(Dictionary& dictionary, DictionaryReadResult&& read, const std::string& path,
                 LoadMode mode) {
    if (mode == LoadMode::Merge)
        dictionary.Merge(path, read.header, read.hasHeader, std::move(read.records));
    else
        dictionary.Load(path, read.header, read.hasHeader, std::move(read.records));
}

bool ApplyHeaderTexts(Dictionary& dictionary, const HeaderTexts& texts) {
    const bool hasHeader = AnyText(texts);
    if (texts == dictionary.DictionaryHeader() && hasHeader == dictionary.HasHeader())
        return false;
    const Dictionary::Step step(dictionary, "Edit dictionary information");
    dictionary.SetHeader(texts, hasHeader);
    return true;
}

namespace {

CommandOutcome ChooseAndLoad(DictionaryCommandContext& context, LoadTime when, LoadMode mode,
                             bool& loaded,
                             const std::optional<std::string>& chosenPath = std::nullopt);

// "Dictionary Not Found": OK chooses another dictionary, Cancel quits.
CommandOutcome OfferAnotherDictionary(DictionaryCommandContext& context, const std::string& path,
                                      LoadTime when, LoadMode mode, bool& loaded) {
    const Answer answer = context.prompt.Message(
        "The dictionary: '" + path + "' was not found.\r\n" +
            "Click 'OK' to load another dictionary\r\nClick 'Cancel' to Quit",
        "Dictionary Not Found", Buttons::OKCancel, Icon::Warning);
    if (answer == Answer::OK)
        return ChooseAndLoad(context, when, mode, loaded);
    return when == LoadTime::Startup ? CommandOutcome::EndProgram : CommandOutcome::Quit;
}

// At the start a dictionary named on the command line or in the settings that cannot be read is
// said in plain words, and the program goes on without it as for one that is not there: OK
// chooses another, Cancel quits. The dictionary in memory is then no longer named after that
// file, which its Save would write over.
CommandOutcome OfferInsteadOfUnreadable(DictionaryCommandContext& context, const std::string& path,
                                        const DictionaryReadResult& read, LoadMode mode,
                                        bool& loaded) {
    const Answer answer = context.prompt.Message(
        UnreadableDictionaryText(read, path) + "\r\n\r\n" +
            Translated("DictionaryCommands",
                       "Click 'OK' to load another dictionary\r\nClick 'Cancel' to Quit"),
        Translated("DictionaryCommands", "Dictionary Not Opened"), Buttons::OKCancel,
        Icon::Warning);
    if (answer != Answer::OK)
        return CommandOutcome::EndProgram;
    const CommandOutcome outcome = ChooseAndLoad(context, LoadTime::Startup, mode, loaded);
    if (!loaded && context.dictionary.DictionaryPath() == path)
        context.dictionary.SetPath("");
    return outcome;
}

// LoadWords; `loaded` tells whether a dictionary was read in (by this read or by the one chosen
// after a "Dictionary Not Found").
CommandOutcome ReadIntoDictionary(DictionaryCommandContext& context, const std::string& path,
                                  LoadTime when, LoadMode mode, bool& loaded) {
    Dictionary& dictionary = context.dictionary;
    DictionaryReadResult read =
        ReadDictionaryFile(path, RoomToFill(dictionary, mode), FirstRowToFill(dictionary, mode));

    if (read.status == DictionaryReadResult::Status::NotFound)
        return OfferAnotherDictionary(context, path, when, mode, loaded);
    if (read.status == DictionaryReadResult::Status::Failed) {
        if (when == LoadTime::Startup)
            return OfferInsteadOfUnreadable(context, path, read, mode, loaded);
        context.prompt.Message(LoadFailureMessage(read, path), "", Buttons::OK, Icon::Stop);
        return CommandOutcome::Done;
    }

    // A file another program holds open for writing: read-only, all the same, or not at all.
    auto how = DictionaryOnDisk::OpenChoice::Write;
    if (context.onDisk && mode == LoadMode::Replace) {
        how = context.onDisk->BeforeOpen(path, context.prompt);
        if (how == DictionaryOnDisk::OpenChoice::Cancel)
            return when == LoadTime::Startup ? ChooseAndLoad(context, when, mode, loaded)
                                             : CommandOutcome::Done;
    }
    const bool showInfo = read.hasHeader && context.settings.ShowDictionaryInfo;
    const bool beep = read.stoppedAtBadDirection;
    const FileIdentity identity = read.identity;
    TakeRecords(dictionary, std::move(read), path, mode);
    if (context.onDisk && mode == LoadMode::Replace)
        context.onDisk->Opened(path, identity, how);
    else if (context.onDisk)
        context.onDisk->Merged(path, identity);
    // The word in progress was offered for saving before the load; it is not on screen any more.
    if (context.hooks.abandonWordInProgress)
        context.hooks.abandonWordInProgress();
    // A header edited there is a change of its own, after the load.
    if (showInfo)
        if (const auto texts = ShowDictionaryInfo(context, dictionary.DictionaryHeader()))
            ApplyHeaderTexts(dictionary, *texts);
    if (beep)
        context.prompt.Beep();
    ShowWord(context);
    SetCaption(context);
    loaded = true;
    return CommandOutcome::Done;
}

CommandOutcome ChooseAndLoad(DictionaryCommandContext& context, LoadTime when, LoadMode mode,
                             bool& loaded, const std::optional<std::string>& chosenPath) {
    if (HasUnsavedWork(context, mode)) {
        const Answer answer = context.prompt.Message("Do you want to save the current Dictionary?",
                                                     "SAVE?", Buttons::YesNo, Icon::Question);
        // A failed save keeps the dictionary; loading over it now would lose it after all.
        if (answer == Answer::Yes && !SaveCommand(context))
            return CommandOutcome::Done;
    }
    const auto chosen =
        chosenPath ? chosenPath
                   : context.prompt.OpenFile(kOpenFilter, context.dictionary.DictionaryPath());
    // A file that is not loaded never becomes the dictionary's file: a later save would write
    // the dictionary in memory over it.
    if (!chosen || chosen->empty())
        return CommandOutcome::Done;
    return ReadIntoDictionary(context, *chosen, when, mode, loaded);
}

// What became of a write of the dictionary's file.
struct Written {
    std::optional<std::string> path; ///< the file written; nullopt when none was
    DictionaryOnDisk::SaveChoice choice = DictionaryOnDisk::SaveChoice::Write;
};

// Writes `content` atomically where a save of `chosen` goes (a ".csv" becomes the ".gld" of the
// same name, asking before it replaces one), after the questions of the file on disk (another
// program's lock, changes made since it was read). A failure has been reported.
Written WriteDictionaryFile(DictionaryCommandContext& context, const std::string& chosen,
                            const std::string& content) {
    Written result;
    const std::string path = SavedPath(chosen);
    if (path != chosen && !MayReplace(context, path))
        return result;
    if (context.onDisk) {
        result.choice = context.onDisk->BeforeSave(path, context.prompt);
        if (result.choice != DictionaryOnDisk::SaveChoice::Write)
            return result;
    }
    FileIdentity identity;
    const WriteResult written = WriteFileAtomically(path, content, context.faults, &identity);
    if (written.status != WriteResult::Status::Ok) {
        if (context.onDisk)
            context.onDisk->SaveFailed();
        ReportSaveFailure(context, path, written);
        return result;
    }
    if (context.onDisk)
        context.onDisk->Saved(path, identity);
    result.path = path;
    return result;
}

// The file on disk in place of the dictionary in memory, after the user agreed to give up what
// is unsaved here.
void Reload(DictionaryCommandContext& context) {
    Dictionary& dictionary = context.dictionary;
    const Dictionary::ChangeCount changes = dictionary.ChangesSinceFile();
    if (dictionary.DictionaryChanged() &&
        context.prompt.Message("Reload " + dictionary.DictionaryName() +
                                   " from disk? The changes made here are given up (" +
                                   ChangeSummary(changes) + ").",
                               "Reload", Buttons::YesNo, Icon::Warning) != Answer::Yes)
        return;
    LoadWords(context, dictionary.DictionaryPath(), LoadTime::Running, LoadMode::Replace);
}

// Writes the dictionary where a save of `chosen` goes: see SaveCommand.
bool SaveTo(DictionaryCommandContext& context, const std::string& chosen) {
    Dictionary& dictionary = context.dictionary;
    // Only a word in progress is stored first: a word merely shown is its own row already.
    if (WordInProgress(context) && context.hooks.storeWordInProgress)
        context.hooks.storeWordInProgress();
    const Written written = WriteDictionaryFile(context, chosen, SerializeDictionary(dictionary));
    if (written.choice == DictionaryOnDisk::SaveChoice::SaveAs)
        return SaveAsCommand(context);
    if (written.choice == DictionaryOnDisk::SaveChoice::Reload)
        Reload(context);
    if (!written.path)
        return false;
    dictionary.SetPath(*written.path);
    dictionary.MarkSaved();
    SetCaption(context);
    return true;
}

// The file of File ▸ New: only its header. The dictionary becomes it once it is written.
bool SaveNewDictionary(DictionaryCommandContext& context, const std::string& chosen,
                       const HeaderTexts& header) {
    const bool hasHeader = AnyText(header);
    const Written written = WriteDictionaryFile(
        context, chosen,
        SerializeDictionary(hasHeader ? &header : nullptr, std::vector<WordRecord>{}, -1));
    if (!written.path)
        return false;
    if (context.hooks.abandonWordInProgress)
        context.hooks.abandonWordInProgress();
    context.dictionary.Reset(*written.path, header, hasHeader);
    ShowWord(context);
    SetCaption(context);
    return true;
}

} // namespace

CommandOutcome LoadWords(DictionaryCommandContext& context, const std::string& path, LoadTime when,
                         LoadMode mode) {
    bool loaded = false;
    return ReadIntoDictionary(context, path, when, mode, loaded);
}

CommandOutcome DictionaryNotFound(DictionaryCommandContext& context, const std::string& path,
                                  LoadTime when) {
    bool loaded = false;
    return OfferAnotherDictionary(context, path, when, LoadMode::Replace, loaded);
}

CommandOutcome LoadCommand(DictionaryCommandContext& context, LoadTime when, LoadMode mode,
                           const std::optional<std::string>& chosenPath) {
    bool loaded = false;
    return ChooseAndLoad(context, when, mode, loaded, chosenPath);
}

bool SaveCommand(DictionaryCommandContext& context) {
    // A dictionary the start went on without has no file yet: the user names one.
    if (context.dictionary.DictionaryPath().empty())
        return SaveAsCommand(context, false);
    return SaveTo(context, context.dictionary.DictionaryPath());
}

bool SaveAsCommand(DictionaryCommandContext& context, bool newDictionary) {
    Dictionary& dictionary = context.dictionary;
    // The new dictionary starts without the old one's header, also when its information window
    // is closed with the close box.
    HeaderTexts newHeader;
    if (newDictionary) {
        HeaderTexts boxes;
        boxes[2] = FormatLongDate(context.clock.Today());
        newHeader = ShowDictionaryInfo(context, boxes).value_or(HeaderTexts{});
    } else if (const auto texts = ShowDictionaryInfo(context, dictionary.DictionaryHeader())) {
        ApplyHeaderTexts(dictionary, *texts);
    }

    const auto chosen =
        context.prompt.SaveFile(kSaveFilter, SavedPath(dictionary.DictionaryPath()));
    if (!chosen || chosen->empty())
        return false;
    std::string path = *chosen;
    if (FileNameOf(path).find('.') == std::string::npos) {
        path += ".gld";
        if (!MayReplace(context, path))
            return false;
    }
    return newDictionary ? SaveNewDictionary(context, path, newHeader) : SaveTo(context, path);
}

bool NewDictionaryCommand(DictionaryCommandContext& context) {
    if (WordInProgress(context) || context.dictionary.DictionaryChanged()) {
        const Answer answer = context.prompt.Message("Do you want to save the current Dictionary?",
                                                     "SAVE?", Buttons::YesNo, Icon::Question);
        // A failed save keeps the dictionary; a new one in its place would lose it after all.
        if (answer == Answer::Yes && !SaveCommand(context))
            return false;
    }
    return SaveAsCommand(context, true);
}

} // namespace glyphora
