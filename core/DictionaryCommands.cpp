// Loading, merging and saving the dictionary, with the prompts of each failure.
#include "core/DictionaryCommands.h"

#include <filesystem>

namespace glyphora {
namespace {

const char* const kOpenFilter =
    "Dictionary (*.gld)|*.gld| Comma Separated Variables (*.csv)|*.csv| All Files (*.*)|*.*";
const char* const kSaveFilter =
    "Dictionary (*.gld)|*.gld|Comma Separated Variables (*.csv)|*.csv| All Files (*.*)|*.*";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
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

void ReportSaveFailure(DictionaryCommandContext& context, const WriteResult& result) {
    if (result.status == WriteResult::Status::Ok)
        return;
    context.prompt.Message(SaveFailureMessage(context.store.DictionaryPath, result),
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
    return store.Merge ? store.WordCount + 1 : 0;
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
    if (showInfo)
        ShowDictionaryInfo(context, nullptr);
    if (beep)
        context.prompt.Beep();
    ShowWord(context);
    if (context.hooks.setCaption)
        context.hooks.setCaption(MainCaption(context.version, store.DictionaryName));
    store.DictionaryChanged = store.Merge;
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
    if (context.hooks.shownWord)
        StoreWord(store, context.hooks.shownWord(), context.prompt);

    // The name follows the path, so that the settings name the file that was really written.
    store.DictionaryPath = ReplaceAll(store.DictionaryPath, ".csv", ".gld");
    store.DictionaryName = ReplaceAll(store.DictionaryName, ".csv", ".gld");
    const std::string content =
        SerializeDictionary(store.HasHeader ? &store.DictionaryHeader : nullptr, store.Words,
                            store.NewDictionaryFlag ? -1 : store.WordCount);
    const WriteResult written = WriteFileAtomically(store.DictionaryPath, content, context.faults);
    if (written.status != WriteResult::Status::Ok) {
        ReportSaveFailure(context, written);
        return false;
    }

    if (store.NewDictionaryFlag) {
        for (int row = 0; row <= store.WordCount; ++row)
            store.Words[static_cast<std::size_t>(row)] = WordRecord{};
        store.WordCount = 0;
        store.CurrentWord = 0;
        store.NewDictionaryFlag = false;
        ShowWord(context);
    }
    store.DictionaryChanged = false;
    return true;
}

bool SaveAsCommand(DictionaryCommandContext& context) {
    DictionaryStore& store = context.store;
    const HeaderTexts previousHeader = store.DictionaryHeader;
    const bool previousHasHeader = store.HasHeader;
    if (store.NewDictionaryFlag) {
        HeaderTexts boxes;
        boxes[2] = FormatLongDate(context.clock.Today());
        ShowDictionaryInfo(context, &boxes);
    } else {
        ShowDictionaryInfo(context, nullptr);
    }

    store.DictionaryPath = ReplaceAll(store.DictionaryPath, ".csv", ".gld");
    const auto chosen = context.prompt.SaveFile(kSaveFilter, store.DictionaryPath);
    if (!chosen) {
        // The new dictionary was abandoned: the next plain save must not empty this one, and
        // its header must not carry the new dictionary's texts.
        if (store.NewDictionaryFlag) {
            store.NewDictionaryFlag = false;
            store.DictionaryHeader = previousHeader;
            store.HasHeader = previousHasHeader;
        }
        return false;
    }
    store.DictionaryPath = *chosen;
    store.DictionaryName = FileNameOf(*chosen);
    return SaveCommand(context);
}

} // namespace glyphora
