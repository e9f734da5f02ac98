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
/// its signs; transliteration, meaning and comment are empty. Nothing is guessed: nullopt when
/// the text has no token, with `problem` saying why when a token is not found ("nfrx was not
/// found") or the word would hold more than 21 glyphs. Empty tokens ("A1--G17") are skipped.
std::optional<WordRecord> WordFromNotation(const std::string& notation, const GlyphLibrary& library,
                                           const TransliterationTables& tables, bool basicLibrary,
                                           bool leftDirection, const FolderPictureSizeOf& sizes,
                                           std::string& problem);

} // namespace glyphora
