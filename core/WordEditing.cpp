// Opening, duplicating and deleting rows of the word table, and the clipboard's paste item.
#include "core/WordEditing.h"

#include <algorithm>

#include "core/TextCounts.h"

namespace glyphora {
namespace {

constexpr char kSeparator = '|';

WordRecord& Row(DictionaryStore& store, int index) {
    return store.Words[static_cast<std::size_t>(index)];
}

std::string FullMessage() {
    return "The dictionary is full: it holds " + std::to_string(kTableRows) +
           " words. No word can be added.";
}

void Warn(Prompter& prompt, const std::string& text, Icon icon) {
    prompt.Message(text, "", Buttons::OK, icon);
}

} // namespace

bool HasCurrentRow(const DictionaryStore& store) {
    return !store.IsEmpty() && store.CurrentWord >= 0 && store.CurrentWord <= store.WordCount;
}

bool OpenRowAfterCurrent(DictionaryStore& store, Prompter& prompt) {
    if (store.IsEmpty()) {
        store.WordCount = 0;
        store.CurrentWord = 0;
        Row(store, 0) = WordRecord{};
        return true;
    }
    if (!HasCurrentRow(store))
        return false;
    if (store.WordCount >= kLastRow) {
        Warn(prompt, FullMessage(), Icon::Exclamation);
        return false;
    }
    auto first = store.Words.begin() + store.CurrentWord + 1;
    auto last = store.Words.begin() + store.WordCount + 1;
    std::move_backward(first, last, last + 1);
    ++store.WordCount;
    Row(store, store.CurrentWord + 1) = Row(store, store.CurrentWord);
    ++store.CurrentWord;
    return true;
}

bool DuplicateCurrentRow(DictionaryStore& store, Prompter& prompt) {
    if (!HasCurrentRow(store) || !OpenRowAfterCurrent(store, prompt))
        return false;
    store.DictionaryChanged = true;
    return true;
}

bool DeleteCurrentRow(DictionaryStore& store, bool ask, Prompter& prompt) {
    if (!HasCurrentRow(store))
        return false;
    if (ask && prompt.Message("Do you want to delete the current item?", "Confirm Delete",
                              Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    auto removed = store.Words.begin() + store.CurrentWord;
    std::move(removed + 1, store.Words.begin() + store.WordCount + 1, removed);
    --store.WordCount;
    if (store.CurrentWord > store.WordCount)
        store.CurrentWord = store.WordCount;
    store.DictionaryChanged = true;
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

bool PasteWordsAfterCurrent(DictionaryStore& store, std::vector<WordRecord> words,
                            Prompter& prompt) {
    const int count = static_cast<int>(words.size());
    if (count == 0)
        return false;
    const bool empty = store.IsEmpty();
    if (!empty && !HasCurrentRow(store))
        return false;
    const int inUse = empty ? 0 : store.WordCount + 1;
    const int room = kTableRows - inUse;
    if (count > room) {
        Warn(prompt,
             room == 0
                 ? FullMessage()
                 : "The dictionary has room for " + Counted(room, "more word") + ", not for the " +
                       std::to_string(count) + " pasted. Nothing was pasted.",
             Icon::Exclamation);
        return false;
    }
    // The words go in after the current one, which they move down all at once.
    const int first = empty ? 0 : store.CurrentWord + 1;
    auto at = store.Words.begin() + first;
    auto end = store.Words.begin() + inUse;
    std::move_backward(at, end, end + count);
    std::move(words.begin(), words.end(), at);
    store.WordCount = inUse + count - 1;
    store.CurrentWord = first;
    store.DictionaryChanged = true;
    return true;
}

bool PasteAfterCurrent(DictionaryStore& store, const std::string& clipboardText, Prompter& prompt) {
    if (clipboardText.empty()) {
        Warn(prompt, "Nothing to Paste", Icon::Warning);
        return false;
    }
    std::optional<std::vector<WordRecord>> words = ParsePasteItems(clipboardText);
    if (!words) {
        Warn(prompt, "Invalid Paste Item", Icon::Warning);
        return false;
    }
    return PasteWordsAfterCurrent(store, std::move(*words), prompt);
}

} // namespace glyphora
