// The word table's editing operations: opening a row, duplicate, delete, and the paste item.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryStore.h"
#include "core/Prompter.h"

namespace glyphora {

/// True when CurrentWord names a word: a row in use (0 to WordCount) of a dictionary that is not
/// empty (the blank row of a new dictionary is no word to copy, delete or flip).
bool HasCurrentRow(const DictionaryStore& store);

/// OpenRowAfterCurrent: moves the rows after the current one down by one and makes the new row
/// after it current, holding a copy of the row that was current. A dictionary without words
/// (IsEmpty) gets a blank row 0 with WordCount 0 in place of its blank row. Refuses with a message
/// when the table is full, and quietly when CurrentWord names no row in use; returns false then.
/// Neither DictionaryChanged nor the screen is touched.
bool OpenRowAfterCurrent(DictionaryStore& store, Prompter& prompt);

/// Duplicate: inserts a copy of the current row after it and makes the copy current. Returns
/// false (changing nothing) without a current row or when the table is full.
bool DuplicateCurrentRow(DictionaryStore& store, Prompter& prompt);

/// Delete: removes the current row, after the "Confirm Delete" question when `ask` is true.
/// The row after it becomes current, or the new last row when it was the last. Returns false
/// when nothing was deleted (no current row, or No).
bool DeleteCurrentRow(DictionaryStore& store, bool ask, Prompter& prompt);

/// The paste item of a word: its seven fields joined by "|", nothing quoted.
std::string PasteItemText(const WordRecord& word);

/// The word of a paste item: at least seven "|"-separated fields (the first seven are used),
/// the first exactly "R" or "L"; nullopt otherwise.
std::optional<WordRecord> ParsePasteItem(const std::string& text);

/// The words of a paste of text: every line one paste item (lines of blanks left out), so that
/// a line end never enters a field; nullopt when a line is no word or there is no line.
std::optional<std::vector<WordRecord>> ParsePasteItems(std::string_view text);

/// Inserts `words` after the current row, in their order, and makes the first of them current;
/// into rows 0 onwards on a dictionary without words (also in place of a new dictionary's blank
/// row, which would otherwise be saved as a record that reads back as a header). Refuses with a
/// message, pasting none, when the table has no room for all. Returns true when the table
/// changed.
bool PasteWordsAfterCurrent(DictionaryStore& store, std::vector<WordRecord> words,
                            Prompter& prompt);

/// Paste: the words of `clipboardText` (ParsePasteItems) after the current row, as
/// PasteWordsAfterCurrent puts them. "Nothing to Paste" for an empty text and "Invalid Paste
/// Item" for a text that is not words. Returns true when the table changed.
bool PasteAfterCurrent(DictionaryStore& store, const std::string& clipboardText, Prompter& prompt);

} // namespace glyphora
