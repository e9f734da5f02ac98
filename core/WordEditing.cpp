// Duplicating, deleting and pasting words, and the clipboard's paste item.
#include "core/WordEditing.h"

#include <algorithm>

#include "core/StoreCommand.h"

namespace glyphora {
namespace {

constexpr char kSeparator = '|';

void Warn(Prompter& prompt, const std::string& text, Icon icon) {
    prompt.Message(text, "", Buttons::OK, icon);
}

} // namespace

std::string FullDictionaryMessage() {
    return "The dictionary is full: it holds " + std::to_string(kTableRows) +
           " words. No word can be added.";
}

void PutIntoEmptyDictionary(Dictionary& dictionary, WordRecord word) {
    const Dictionary::Step step(dictionary, "Add word 0");
    dictionary.RemoveWords(0, dictionary.WordCount() + 1);
    dictionary.InsertWord(0, std::move(word));
    dictionary.SetCurrentWord(0);
}

bool InsertAfterCurrent(Dictionary& dictionary, WordRecord word, Prompter& prompt) {
    if (dictionary.IsEmpty()) {
        PutIntoEmptyDictionary(dictionary, std::move(word));
        return true;
    }
    if (!dictionary.HasCurrentRow())
        return false;
    if (dictionary.WordCount() >= kLastRow) {
        Warn(prompt, FullDictionaryMessage(), Icon::Exclamation);
        return false;
    }
    const int row = dictionary.CurrentWord() + 1;
    const Dictionary::Step step(dictionary, StepName("Add", row));
    dictionary.InsertWord(row, std::move(word));
    dictionary.SetCurrentWord(row);
    return true;
}

bool DuplicateCurrentRow(Dictionary& dictionary, Prompter& prompt) {
    if (!dictionary.HasCurrentRow())
        return false;
    const Dictionary::Step step(dictionary, StepName("Duplicate", dictionary.CurrentWord()));
    return InsertAfterCurrent(dictionary, dictionary.Word(dictionary.CurrentWord()), prompt);
}

bool DeleteCurrentRow(Dictionary& dictionary, const std::string& stepName) {
    if (!dictionary.HasCurrentRow())
        return false;
    const Dictionary::Step step(dictionary, stepName);
    dictionary.RemoveWords(dictionary.CurrentWord());
    dictionary.SetCurrentWord(std::min(dictionary.CurrentWord(), dictionary.WordCount()));
    return true;
}

std::string PasteItemText(const WordRecord& word) {
    std::string text = word[0];
    for (int k = 1; k < kFieldCount; ++k)
        text += kSeparator + word[static_cast<std::size_t>(k)];
    return text;
}

std::optional<WordRecord> ParsePasteItem(const std::string& text) {
    WordRecord word;
    std::size_t begin = 0;
    for (int k = 0; k < kFieldCount; ++k) {
        if (begin > text.size())
            return std::nullopt;
        const std::size_t end = std::min(text.find(kSeparator, begin), text.size());
        word[static_cast<std::size_t>(k)] = text.substr(begin, end - begin);
        begin = end + 1;
    }
    if (word[Direction] != "R" && word[Direction] != "L")
        return std::nullopt;
    return word;
}

bool PasteAfterCurrent(Dictionary& dictionary, const std::string& clipboardText, Prompter& prompt) {
    if (clipboardText.empty()) {
        Warn(prompt, "Nothing to Paste", Icon::Warning);
        return false;
    }
    std::optional<WordRecord> word = ParsePasteItem(clipboardText);
    if (!word) {
        Warn(prompt, "Invalid Paste Item", Icon::Warning);
        return false;
    }
    const Dictionary::Step step(
        dictionary, StepName("Paste", dictionary.IsEmpty() ? 0 : dictionary.CurrentWord() + 1));
    return InsertAfterCurrent(dictionary, std::move(*word), prompt);
}

} // namespace glyphora
