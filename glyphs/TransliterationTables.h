// The phonetic table (glyph code and sound value) and the character-code table of the
// transliteration sort.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace glyphora {

/// Rows of the phonetic table: room for a value of every sign of both lists and then some.
inline constexpr int kPhoneticRows = 4001;

struct PhoneticRecord {
    std::string code;  ///< column 0: the glyph code
    std::string value; ///< column 1: the sound value in transliteration letters
};

/// True for a value in parentheses, "(nDs)": the word a classifier (determinative) stands in,
/// which is no sound of the sign. Get and the Guess pass over it.
inline bool IsClassifierValue(std::string_view value) {
    return value.size() >= 2 && value.front() == '(' && value.back() == ')';
}

struct TransliterationTables {
    /// kPhoneticRows rows, on the heap: the table is too large for a stack frame.
    std::vector<PhoneticRecord> PhoneticTable = std::vector<PhoneticRecord>(kPhoneticRows);
    int PhoneticLast = -1; ///< row of the last record read

    /// Row 0 forward, row 1 backward; columns are character codes 0 to 255 (0 to 30 stay "").
    std::array<std::array<std::string, 256>, 2> Trans2CodeTable;
};

} // namespace glyphora
