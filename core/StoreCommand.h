// The Store command: the word shown in the main window goes into its row of the table; or the
// word in progress is given up.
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

    bool Blank() const {
        return enrichedNotation.empty() && gardinerNotation.empty() && transliteration.empty() &&
               meaning.empty() && comment.empty();
    }
};

/// Stores the shown word. A new word (NewWordFlag) is appended, or with InsertFlag goes into a
/// row opened after CurrentWord at this moment; on a dictionary without words it becomes row 0.
/// Text typed on the empty screen of a dictionary without words becomes its first word too,
/// with the direction and library a new word gets; a blank screen there stores nothing.
/// Refuses with a message (and changes nothing) when the table is full or CurrentWord names no
/// row in use. Afterwards no word is in progress and ExtendedChosen is clear. Returns true when
/// stored (or when there was nothing to store).
bool StoreWord(DictionaryStore& store, const ShownWord& shown, Prompter& prompt);

/// The word in progress is given up (the user answered No to keeping it): the pending flags,
/// DialogOK and ExtendedChosen are cleared. The table is not touched.
void AbandonShownWord(DictionaryStore& store);

} // namespace glyphora
