// The Store command: the word shown in the main window goes into its row of the table.
#pragma once

#include <string>

#include "core/DictionaryStore.h"
#include "core/Prompter.h"

namespace glyphora {

/// The texts of the word shown, as the main window's controls hold them.
struct ShownWord {
    std::string enrichedNotation; ///< caption of RichGardinerlbl
    std::string gardinerNotation; ///< GardinerTxt
    std::string transliteration;  ///< TransLitTxt
    std::string meaning;          ///< MeaningTxt
    std::string comment;          ///< CommentTxt
};

/// Stores the shown word. Refuses with a message (and changes nothing) when the table is full
/// or CurrentWord lies outside the table. Returns true when stored.
bool StoreWord(DictionaryStore& store, const ShownWord& shown, Prompter& prompt);

} // namespace glyphora
