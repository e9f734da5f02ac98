// Loading Phonetic.csv and Trans2Code.csv, and applying the character-code table.
#pragma once

#include <string>

#include "core/Prompter.h"
#include "glyphs/TransliterationTables.h"

namespace glyphora {

enum class TableLoad { Ok, NotFound, Partial };

/// LoadPhonetic from AppFolder/Lists/Phonetic.csv. NotFound shows the stop message (the caller
/// ends the program); Partial (an empty file, more than 4001 records, a record cut off after its
/// code, a read failure, a file larger than 4 MiB, of which only the start is read) is reported
/// with the exclamation icon, saying what is used, and what was read is kept: PhoneticLast is
/// the last row filled, rows after it are empty.
TableLoad LoadPhonetic(TransliterationTables& tables, const std::string& appFolder,
                       Prompter& prompt);
/// LoadTrans2Code from AppFolder/Lists/Trans2Code.csv, as LoadPhonetic. A file of fewer than 225
/// records is Partial: the characters without a record keep empty entries and vanish when
/// mapped. A file of more than 225 records is Partial too: the records after the 225th are not
/// used.
TableLoad LoadTrans2Code(TransliterationTables& tables, const std::string& appFolder,
                         Prompter& prompt);

/// The texts in memory, without messages.
TableLoad LoadPhoneticText(TransliterationTables& tables, const std::string& text);
TableLoad LoadTrans2CodeText(TransliterationTables& tables, const std::string& text);

/// A text mapped character by character through row `direction` (0 forward, 1 backward).
std::string MapTransliteration(const TransliterationTables& tables, const std::string& text,
                               int direction);

} // namespace glyphora
