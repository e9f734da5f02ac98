// Duplicating, deleting and pasting words, and the clipboard's paste item.
#include "core/WordEditing.h"

#include <algorithm>

#include "core/StoreCommand.h"
#include "core/TextCounts.h"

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

std::optional<std::vector<WordRecord>> ParsePasteItems(std::string_view text) {
    std::vector<WordRecord> words;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(begin, end - begin);
        if (line.find_first_not_of(" \t") != std::string_view::npos) {
            std::optional<WordRecord> word = ParsePasteItem(std::string(line));
            if (!word)
                return std::nullopt;
            words.push_back(std::move(*word));
        }
        begin = end + 1;
    }
    if (words.empty())
        return std::nullopt;
    return words;
}

bool PasteWordsAfterCurrent(Dictionary& dictionary, std::vector<WordRecord> words,
                            Prompter& prompt) {
    const int count = static_cast<int>(words.size());
    if (count == 0)
        return false;
    const bool empty = dictionary.IsEmpty();
    if (!empty && !dictionary.HasCurrentRow())
        return false;
    const int room = kTableRows - dictionary.Words();
    if (count > room) {
        Warn(prompt,
             room == 0
                 ? FullDictionaryMessage()
                 : "The dictionary has room for " + Counted(room, "more word") + ", not for the " +
                       std::to_string(count) + " pasted. Nothing was pasted.",
             Icon::Exclamation);
        return false;
    }
    // The words go in after the current one, which they move down all at once.
    const int first = empty ? 0 : dictionary.CurrentWord() + 1;
    const Dictionary::Step step(dictionary, StepName("Paste", first));
    if (empty)
        dictionary.RemoveWords(0, dictionary.WordCount() + 1);
    dictionary.InsertWords(first, std::move(words));
    dictionary.SetCurrentWord(first);
    return true;
}

bool PasteAfterCurrent(Dictionary& dictionary, const std::string& clipboardText, Prompter& prompt) {
    if (clipboardText.empty()) {
        Warn(prompt, "Nothing to Paste", Icon::Warning);
        return false;
    }
    std::optional<std::vector<WordRecord>> words = ParsePasteItems(clipboardText);
    if (!words) {
        Warn(prompt, "Invalid Paste Item", Icon::Warning);
        return false;
    }
    return PasteWordsAfterCurrent(dictionary, std::move(*words), prompt);
}

} // namespace glyphora
