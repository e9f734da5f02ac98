// The word table's editing operations: duplicate, delete, paste, and the clipboard's paste item.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/Prompter.h"

namespace glyphora {

/// The message of a word that cannot be added because the table is full.
std::string FullDictionaryMessage();

/// Makes `word` the only word of a dictionary without words (IsEmpty), in place of its blank
/// row, with an id of its own; CurrentWord becomes 0.
void PutIntoEmptyDictionary(Dictionary& dictionary, WordRecord word);

/// Inserts `word` after the current word and makes it current; into row 0 of a dictionary
/// without words. Refuses with a message when the table is full, and quietly when CurrentWord
/// names no row in use; returns false then.
bool InsertAfterCurrent(Dictionary& dictionary, WordRecord word, Prompter& prompt);

/// Duplicate: inserts a copy of the current word after it (a word of its own, with a new id)
/// and makes the copy current, as the step "Duplicate word N". Returns false (changing nothing)
/// without a current row or when the table is full.
bool DuplicateCurrentRow(Dictionary& dictionary, Prompter& prompt);

/// Delete: removes the current word as the step `stepName` ("Delete word 12"); the window has
/// asked first. The row after it becomes current, or the new last row when it was the last.
/// Returns false when there is no current word.
bool DeleteCurrentRow(Dictionary& dictionary, const std::string& stepName);

/// The paste item of a word: its seven fields joined by "|", nothing quoted.
std::string PasteItemText(const WordRecord& word);

/// The word of a paste item: at least seven "|"-separated fields (the first seven are used),
/// the first exactly "R" or "L"; nullopt otherwise.
std::optional<WordRecord> ParsePasteItem(const std::string& text);

/// The words of a paste of text: every line one paste item (lines of blanks left out), so that
/// a line end never enters a field; nullopt when a line is no word or there is no line.
std::optional<std::vector<WordRecord>> ParsePasteItems(std::string_view text);

/// Inserts `words` after the current row, in their order, each a word of its own, and makes the
/// first of them current, as the step "Paste word N"; into rows 0 onwards on a dictionary
/// without words (in place of a new dictionary's blank row, which would otherwise be saved as a
/// record that reads back as a header). Refuses with a message, pasting none, when the table
/// has no room for all. Returns true when the dictionary changed.
bool PasteWordsAfterCurrent(Dictionary& dictionary, std::vector<WordRecord> words,
                            Prompter& prompt);

/// Paste: the words of `clipboardText` (ParsePasteItems) after the current row, as
/// PasteWordsAfterCurrent puts them. "Nothing to Paste" for an empty text and "Invalid Paste
/// Item" for a text that is not words. Returns true when the dictionary changed.
bool PasteAfterCurrent(Dictionary& dictionary, const std::string& clipboardText, Prompter& prompt);

} // namespace glyphora
