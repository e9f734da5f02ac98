// Loading, merging and saving the dictionary, with the prompts of each failure.
#include "core/DictionaryCommands.h"

#include <algorithm>
#include <filesystem>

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
        context.hooks.setCaption(MainCaption(context.version, context.store.DictionaryName));
}

// Work in progress that a load would throw away: the word being edited, or (for a load that
// replaces the dictionary) the changes made since the last save.
bool HasUnsavedWork(const DictionaryStore& store) {
    return store.EditWordFlag || store.NewWordFlag || (store.DictionaryChanged && !store.Merge);
}

void ShowWord(DictionaryCommandContext& context) {
    if (context.hooks.showWord)
        context.hooks.showWord();
}

void ShowDictionaryInfo(DictionaryCommandContext& context, const HeaderTexts* boxes) {
    if (context.hooks.showDictionaryInfo)
        context.hooks.showDictionaryInfo(boxes);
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

int FirstRowToFill(const DictionaryStore& store) {
    // A merge into a dictionary without words fills it from row 0, in place of its blank row.
    return store.Merge && !store.IsEmpty() ? store.WordCount + 1 : 0;
}

int RoomToFill(const DictionaryStore& store) {
    return kTableRows - FirstRowToFill(store);
}

void TakeRecords(DictionaryStore& store, DictionaryReadResult&& read) {
    const int first = FirstRowToFill(store);
    if (!store.Merge)
        store.ClearTable();
    store.DictionaryHeader = std::move(read.header);
    store.HasHeader = read.hasHeader;
    int row = first;
    for (WordRecord& record : read.records)
        store.Words[static_cast<std::size_t>(row++)] = std::move(record);
    store.WordCount = row - 1;
    store.CurrentWord = 0;
}

namespace {

CommandOutcome ChooseAndLoad(DictionaryCommandContext& context, LoadTime when, bool& loaded,
                             const std::optional<std::string>& chosenPath = std::nullopt);

// "Dictionary Not Found": OK chooses another dictionary, Cancel quits.
CommandOutcome OfferAnotherDictionary(DictionaryCommandContext& context, LoadTime when,
                                      bool& loaded) {
    const Answer answer = context.prompt.Message(
        "The dictionary: '" + context.store.DictionaryPath + "' was not found.\r\n" +
            "Click 'OK' to load another dictionary\r\nClick 'Cancel' to Quit",
        "Dictionary Not Found", Buttons::OKCancel, Icon::Warning);
    if (answer == Answer::OK)
        return ChooseAndLoad(context, when, loaded);
    return when == LoadTime::Startup ? CommandOutcome::EndProgram : CommandOutcome::Quit;
}

// LoadWords; `loaded` tells whether a dictionary was read into the store (by this read or by the
// one chosen after a "Dictionary Not Found").
CommandOutcome ReadIntoStore(DictionaryCommandContext& context, LoadTime when, bool& loaded) {
    DictionaryStore& store = context.store;
    DictionaryReadResult read =
        ReadDictionaryFile(store.DictionaryPath, RoomToFill(store), FirstRowToFill(store));

    if (read.status == DictionaryReadResult::Status::NotFound)
        return OfferAnotherDictionary(context, when, loaded);
    if (read.status == DictionaryReadResult::Status::Failed) {
        context.prompt.Message(LoadFailureMessage(read, store.DictionaryPath), "", Buttons::OK,
                               Icon::Stop);
        return when == LoadTime::Startup ? CommandOutcome::EndProgram : CommandOutcome::Done;
    }

    const bool showInfo = read.hasHeader && store.ShowDictionaryInfo;
    const bool beep = read.stoppedAtBadDirection;
    TakeRecords(store, std::move(read));
    // The word in progress was offered for saving before the load; it is not on screen any more.
    AbandonShownWord(store);
    // Before the information window, so that a header edited there counts as a change.
    store.DictionaryChanged = store.Merge;
    if (showInfo)
        ShowDictionaryInfo(context, nullptr);
    if (beep)
        context.prompt.Beep();
    ShowWord(context);
    SetCaption(context);
    loaded = true;
    return CommandOutcome::Done;
}

CommandOutcome ChooseAndLoad(DictionaryCommandContext& context, LoadTime when, bool& loaded,
                             const std::optional<std::string>& chosenPath) {
    DictionaryStore& store = context.store;
    if (HasUnsavedWork(store)) {
        const Answer answer = context.prompt.Message("Do you want to save the current Dictionary?",
                                                     "SAVE?", Buttons::YesNo, Icon::Question);
        // A failed save keeps the dictionary; loading over it now would lose it after all.
        if (answer == Answer::Yes && !SaveCommand(context))
            return CommandOutcome::Done;
    }
    const auto chosen =
        chosenPath ? chosenPath : context.prompt.OpenFile(kOpenFilter, store.DictionaryPath);
    if (!chosen)
        return CommandOutcome::Done;
    // A file that is not loaded must not become the dictionary's file: a later save would
    // write the dictionary in memory over it.
    const std::string previousPath = store.DictionaryPath;
    const std::string previousName = store.DictionaryName;
    store.DictionaryPath = *chosen;
    store.DictionaryName = FileNameOf(*chosen);
    const CommandOutcome outcome =
        store.DictionaryPath.empty() ? CommandOutcome::Done : ReadIntoStore(context, when, loaded);
    if (!loaded) {
        store.DictionaryPath = previousPath;
        store.DictionaryName = previousName;
    }
    return outcome;
}

} // namespace

CommandOutcome LoadWords(DictionaryCommandContext& context, LoadTime when) {
    bool loaded = false;
    return ReadIntoStore(context, when, loaded);
}

CommandOutcome DictionaryNotFound(DictionaryCommandContext& context, LoadTime when) {
    bool loaded = false;
    return OfferAnotherDictionary(context, when, loaded);
}

CommandOutcome LoadCommand(DictionaryCommandContext& context, LoadTime when,
                           const std::optional<std::string>& chosenPath) {
    bool loaded = false;
    return ChooseAndLoad(context, when, loaded, chosenPath);
}

bool SaveCommand(DictionaryCommandContext& context) {
    DictionaryStore& store = context.store;
    // Only a word in progress is stored first: a word merely shown is its own row already, and a
    // new dictionary empties the table anyway.
    if ((store.NewWordFlag || store.EditWordFlag) && !store.NewDictionaryFlag &&
        context.hooks.shownWord)
        StoreWord(store, context.hooks.shownWord(), context.prompt);

    // A dictionary read from a ".csv" file is written as the ".gld" file of the same name.
    const std::string path = SavedPath(store.DictionaryPath);
    if (path != store.DictionaryPath && !MayReplace(context, path))
        return false;
    // A dictionary without words writes no record: its blank row would read back as a header.
    const int lastRow = store.NewDictionaryFlag || store.IsEmpty() ? -1 : store.WordCount;
    const std::string content = SerializeDictionary(
        store.HasHeader ? &store.DictionaryHeader : nullptr, store.Words, lastRow);
    const WriteResult written = WriteFileAtomically(path, content, context.faults);
    if (written.status != WriteResult::Status::Ok) {
        ReportSaveFailure(context, path, written);
        return false;
    }

    // The name follows the path, so that the caption and the settings name the file written.
    store.DictionaryPath = path;
    store.DictionaryName = FileNameOf(path);
    if (store.NewDictionaryFlag) {
        // Row 0 becomes the new dictionary's blank row also when no word was left: it may still
        // hold the texts of the last word deleted.
        for (int row = 0; row <= std::max(store.WordCount, 0); ++row)
            store.Words[static_cast<std::size_t>(row)] = WordRecord{};
        store.WordCount = 0;
        store.CurrentWord = 0;
        store.NewDictionaryFlag = false;
        AbandonShownWord(store);
        ShowWord(context);
    }
    store.DictionaryChanged = false;
    SetCaption(context);
    return true;
}

bool SaveAsCommand(DictionaryCommandContext& context) {
    DictionaryStore& store = context.store;
    const HeaderTexts previousHeader = store.DictionaryHeader;
    const bool previousHasHeader = store.HasHeader;
    const bool previousChanged = store.DictionaryChanged;
    const std::string previousPath = store.DictionaryPath;
    const std::string previousName = store.DictionaryName;
    // A save that does not happen leaves the dictionary's file as it was; an abandoned new
    // dictionary also leaves its header, so that the next plain save neither empties the table
    // nor writes the new dictionary's texts.
    const auto giveUp = [&] {
        store.DictionaryPath = previousPath;
        store.DictionaryName = previousName;
        if (store.NewDictionaryFlag) {
            store.NewDictionaryFlag = false;
            store.DictionaryHeader = previousHeader;
            store.HasHeader = previousHasHeader;
            store.DictionaryChanged = previousChanged;
        }
        return false;
    };

    if (store.NewDictionaryFlag) {
        // The new dictionary starts without the old one's header, also when its information
        // window is closed with the close box.
        store.DictionaryHeader = HeaderTexts{};
        store.HasHeader = false;
        HeaderTexts boxes;
        boxes[2] = FormatLongDate(context.clock.Today());
        ShowDictionaryInfo(context, &boxes);
    } else {
        ShowDictionaryInfo(context, nullptr);
    }

    const auto chosen = context.prompt.SaveFile(kSaveFilter, SavedPath(store.DictionaryPath));
    if (!chosen || chosen->empty())
        return giveUp();
    std::string path = *chosen;
    if (FileNameOf(path).find('.') == std::string::npos) {
        path += ".gld";
        if (!MayReplace(context, path))
            return giveUp();
    }
    store.DictionaryPath = path;
    store.DictionaryName = FileNameOf(path);
    return SaveCommand(context) || giveUp();
}

bool NewDictionaryCommand(DictionaryCommandContext& context) {
    DictionaryStore& store = context.store;
    if (store.NewWordFlag || store.EditWordFlag || store.DictionaryChanged) {
        const Answer answer = context.prompt.Message("Do you want to save the current Dictionary?",
                                                     "SAVE?", Buttons::YesNo, Icon::Question);
        // A failed save keeps the dictionary; a new one in its place would lose it after all.
        if (answer == Answer::Yes && !SaveCommand(context))
            return false;
    }
    store.NewDictionaryFlag = true;
    return SaveAsCommand(context);
}

} // namespace glyphora
