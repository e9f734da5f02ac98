// The category row of a code's first character.
#include "glyphs/GlyphLibrary.h"

namespace glyphora {

int GlyphLibrary::CategoryRowOf(char first) {
    char c = first;
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c < '?' || c > 'Z')
        return -1;
    return c - 63;
}

} // namespace glyphora
