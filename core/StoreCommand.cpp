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

std::string StepName(const std::string& action, int row) {
    return action + " word " + std::to_string(row);
}

bool StoreWord(Dictionary& dictionary, const ProgramSettings& settings, const StoreRequest& request,
               Prompter& prompt) {
    const ShownWord& shown = request.shown;
    const bool empty = dictionary.IsEmpty();
    // A row that takes a word of its own gets the direction and library of new words.
    const bool newRow = request.newWord || empty;
    if (empty && !request.newWord && shown.Blank())
        return true;
    // A new word is appended, or inserted after the current word; anything else overwrites it.
    const bool adds = request.newWord && !empty;
    const bool needsCurrentRow = !empty && (!request.newWord || request.insert);
    if (adds && dictionary.WordCount() >= kLastRow)
        return Refuse(prompt, "The dictionary is full: it holds " + std::to_string(kTableRows) +
                                  " words. The word was not stored.");
    if (needsCurrentRow && !dictionary.HasCurrentRow())
        return Refuse(prompt,
                      "There is no word " +
                          std::to_string(static_cast<long long>(dictionary.CurrentWord()) + 1) +
                          " in the dictionary (it holds at most " + std::to_string(kTableRows) +
                          "). The word was not stored.");
    const int current = dictionary.CurrentWord();
    const int target = empty              ? 0
                       : !request.newWord ? current
                       : request.insert   ? current + 1
                                          : dictionary.WordCount() + 1;

    WordRecord row = newRow ? WordRecord{} : dictionary.Word(target);
    if (newRow) {
        row[Direction] = settings.DirectionIsLeft ? "L" : "R";
        row[Library] = settings.LibraryIsBasic ? "B" : "E";
    }
    if (request.extendedChosen)
        row[Library] = "E";
    row[EnrichedNotation] = shown.enrichedNotation;
    row[GardinerNotation] = shown.gardinerNotation;
    row[Transliteration] = shown.transliteration;
    row[Meaning] = shown.meaning;
    row[Comment] = shown.comment;

    const Dictionary::Step step(dictionary, StepName("Store", target));
    if (empty)
        PutIntoEmptyDictionary(dictionary, std::move(row));
    else if (request.newWord)
        dictionary.InsertWord(target, std::move(row));
    else
        dictionary.ReplaceWord(target, std::move(row));
    dictionary.SetCurrentWord(target);
    return true;
}

} // namespace glyphora
