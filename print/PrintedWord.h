// What a word card prints: the glyph pictures as arranged on screen and the four texts.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace glyphora {

/// One filled glyph slot: its offset in the word's arrangement and its picture's natural size,
/// in twips.
struct PrintedGlyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QImage picture;
};

struct PrintedWord {
    std::vector<PrintedGlyph> glyphs;
    std::string transliteration; ///< in Unicode letters, UTF-8 (UnicodeTransliteration)
    /// The other texts are the dictionary's 8-bit bytes.
    std::string meaning;
    std::string comment;
    std::string gardiner;
};

} // namespace glyphora
