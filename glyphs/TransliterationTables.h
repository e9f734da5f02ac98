// The phonetic table (glyph code and sound value) and the character-code table of the
// transliteration sort.
#pragma once

#include <array>
#include <string>

namespace glyphora {

inline constexpr int kPhoneticRows = 501;

struct PhoneticRecord {
    std::string code;  ///< column 0: the glyph code
    std::string value; ///< column 1: the sound value in transliteration letters
};

struct TransliterationTables {
    std::array<PhoneticRecord, kPhoneticRows> PhoneticTable;
    int PhoneticLast = -1; ///< row of the last record read

    /// Row 0 forward, row 1 backward; columns are character codes 0 to 255 (0 to 30 stay "").
    std::array<std::array<std::string, 256>, 2> Trans2CodeTable;
};

} // namespace glyphora
