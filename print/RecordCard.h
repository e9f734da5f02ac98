// The card of a stored word, made from its record rather than from the window: what
// glyphora-cli prints, and what the page count of a print lays out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/TransliterationYod.h"
#include "core/WordRecord.h"
#include "glyphs/UnicodeTables.h"
#include "print/PrintedWord.h"

namespace glyphora {

/// The picture a card draws of a glyph in a library and direction folder, with its natural size
/// in twips; size 0 x 0 for a missing picture, which the card leaves out. Laying cards out
/// needs the sizes only: the picture may then be null.
struct CardPicture {
    QImage picture;
    int width = 0;
    int height = 0;
};
using CardPictureOf =
    std::function<CardPicture(bool basicLibrary, bool leftDirection, const std::string& code)>;

/// The transliteration as a card prints it: in Unicode letters with the yod chosen; without
/// the letter table, the MdC letters as they are.
std::string PrintedTransliteration(std::string_view letters, const UnicodeTables* tables,
                                   YodLetter yod);

/// The card of `word`: its glyphs at the offsets of its arrangement (none when the enriched
/// notation does not read, as the window then shows none), from the pictures of the word's own
/// library and direction, and its four texts.
PrintedWord RecordCard(const WordRecord& word, const CardPictureOf& pictureOf,
                       const UnicodeTables* tables, YodLetter yod);

} // namespace glyphora
