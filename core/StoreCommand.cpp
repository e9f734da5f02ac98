// The Store command: choosing the target row, then copying the shown texts into it.
#include "core/StoreCommand.h"

namespace glyphora {
namespace {

constexpr const char* kStoreTitle = "Store";

bool Refuse(Prompter& prompt, const std::string& text) {
    prompt.Message(text, kStoreTitle, Buttons::OK, Icon::Exclamation);
    return false;
}

} // namespace

bool StoreWord(DictionaryStore& store, const ShownWord& shown, Prompter& prompt) {
    int target = store.CurrentWord;
    bool appends = false;
    if (store.NewWordFlag && !store.InsertFlag) {
        const bool placeholder = store.WordCount == 0 && store.Words[0][GardinerNotation].empty();
        if (!placeholder) {
            if (store.WordCount >= kLastRow)
                return Refuse(prompt, "The dictionary is full: it holds " +
                                          std::to_string(kTableRows) +
                                          " words. The word was not stored.");
            appends = true;
        }
        target = appends ? store.WordCount + 1 : 0;
    }
    if (!DictionaryStore::IsTableRow(target))
        return Refuse(prompt, "There is no word " +
                                  std::to_string(static_cast<long long>(target) + 1) +
                                  " in the dictionary (it holds at most " +
                                  std::to_string(kTableRows) + "). The word was not stored.");

    if (appends)
        store.WordCount = target;
    WordRecord& row = store.Words[static_cast<std::size_t>(target)];
    const bool replaces = !store.NewWordFlag && store.WordReplaced;
    const WordRecord before = replaces ? row : WordRecord{};
    if (store.NewWordFlag) {
        store.CurrentWord = target;
        row[Direction] = store.DirectionIsLeft ? "L" : "R";
        row[Library] = store.LibraryIsBasic ? "B" : "E";
    }
    if (store.ExtendedChosen)
        row[Library] = "E";
    row[EnrichedNotation] = shown.enrichedNotation;
    row[GardinerNotation] = shown.gardinerNotation;
    row[Transliteration] = shown.transliteration;
    row[Meaning] = shown.meaning;
    row[Comment] = shown.comment;
    if (replaces)
        store.WordReplaced(target, before);

    store.NewWordFlag = false;
    store.EditWordFlag = false;
    store.InsertFlag = false;
    store.DialogOK = false;
    store.DictionaryChanged = true;
    return true;
}

} // namespace glyphora
