// The Store command: the word shown in the main window goes into its row of the dictionary.
#pragma once

#include <string>

#include "core/Dictionary.h"
#include "core/ProgramSettings.h"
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

/// What Store is to do with the word shown: the main window's work-in-progress flags.
struct StoreRequest {
    ShownWord shown;
    bool newWord = false;        ///< NewWordFlag: the word is not in the dictionary yet
    bool insert = false;         ///< InsertFlag: it goes after the current word
    bool extendedChosen = false; ///< ExtendedChosen: its library becomes "E"
};

/// Stores the shown word as one step of the history ("Store word 12"). A new word is appended,
/// or with `insert` goes into a row after CurrentWord; on a dictionary without words it becomes
/// row 0. A new row gets the direction and library of new words (`settings`). Text typed on the
/// empty screen of a dictionary without words becomes its first word too; a blank screen there
/// stores nothing. Refuses with a message (and changes nothing) when the table is full or
/// CurrentWord names no row in use. CurrentWord becomes the row stored. Returns true when stored
/// (or when there was nothing to store).
bool StoreWord(Dictionary& dictionary, const ProgramSettings& settings, const StoreRequest& request,
               Prompter& prompt);

/// The name of a step of the history about one row: "Delete word 12".
std::string StepName(const std::string& action, int row);

} // namespace glyphora
