// The Store command: choosing the target row, then copying the shown texts into it.
#include "core/StoreCommand.h"

#include "core/WordEditing.h"

namespace glyphora {
namespace {

constexpr const char* kStoreTitle = "Store";

bool Refuse(Prompter& prompt, const std::string& text) {
    prompt.Message(text, kStoreTitle, Buttons::OK, Icon::Exclamation);
    return false;
}

} // namespace

void AbandonShownWord(DictionaryStore& store) {
    store.NewWordFlag = false;
    store.EditWordFlag = false;
    store.InsertFlag = false;
    store.DialogOK = false;
    store.ExtendedChosen = false;
}

bool StoreWord(DictionaryStore& store, const ShownWord& shown, Prompter& prompt) {
    const bool empty = store.IsEmpty();
    // A row that takes a word of its own gets the direction and library of new words.
    const bool newRow = store.NewWordFlag || empty;
    if (empty && !store.NewWordFlag && shown.Blank()) {
        AbandonShownWord(store);
        return true;
    }
    // A new word is appended, or inserted after the current word; anything else overwrites it.
    const bool adds = store.NewWordFlag && !empty;
    const bool needsCurrentRow = !empty && (!store.NewWordFlag || store.InsertFlag);
    if (adds && store.WordCount >= kLastRow)
        return Refuse(prompt, "The dictionary is full: it holds " + std::to_string(kTableRows) +
                                  " words. The word was not stored.");
    if (needsCurrentRow && !HasCurrentRow(store))
        return Refuse(prompt, "There is no word " +
                                  std::to_string(static_cast<long long>(store.CurrentWord) + 1) +
                                  " in the dictionary (it holds at most " +
                                  std::to_string(kTableRows) + "). The word was not stored.");
    const int target = empty                ? 0
                       : !store.NewWordFlag ? store.CurrentWord
                       : store.InsertFlag   ? store.CurrentWord + 1
                                            : store.WordCount + 1;

    if (empty) {
        store.WordCount = 0;
    } else if (store.NewWordFlag && store.InsertFlag) {
        // The row is opened only now, so that a word given up leaves no copy behind.
        OpenRowAfterCurrent(store, prompt);
    } else if (store.NewWordFlag) {
        store.WordCount = target;
    }
    store.CurrentWord = target;
    WordRecord& row = store.Words[static_cast<std::size_t>(target)];
    const bool replaces = !newRow && store.WordReplaced;
    const WordRecord before = replaces ? row : WordRecord{};
    if (newRow) {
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

    AbandonShownWord(store);
    store.DictionaryChanged = true;
    return true;
}

} // namespace glyphora
