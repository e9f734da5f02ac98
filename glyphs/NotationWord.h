// A new word from a grouped notation that came from outside: pasted MdC text or hieroglyphs.
#pragma once

#include <optional>
#include <string>

#include "core/WordRecord.h"
#include "glyphs/FlipWord.h"
#include "glyphs/GlyphLibrary.h"
#include "glyphs/TransliterationTables.h"

namespace glyphora {

/// The word a notation names, in the library and direction given (GlyphList being that library's
/// list): its tokens are read as Get reads them (codes and sound values, the same separators and
/// their grouping), laid out in quadrats with the pictures of that library and direction (read
/// from the right when not `leftDirection`), the Gardiner notation being the grouped notation of
/// its signs; transliteration, meaning and comment are empty. The text is read by ReadMdc, as
/// Get reads it. Nothing is guessed: nullopt when the text has no sign, with `problem` saying
/// why when the text cannot be read (UnreadableMessage), when a sign is not found, naming the
/// first ("nfrx at position 4 was not found"), or when the word would hold more than 21
/// glyphs. `approximated` (when given) gets ApproximationMessage of the reading.
std::optional<WordRecord> WordFromNotation(const std::string& notation, const GlyphLibrary& library,
                                           const TransliterationTables& tables, bool basicLibrary,
                                           bool leftDirection, const FolderPictureSizeOf& sizes,
                                           std::string& problem,
                                           std::string* approximated = nullptr);

} // namespace glyphora
