// What the program knows of one sign: its Unicode name and notes, its description and function
// in Unicode's Unikemet database, and its values in the phonetic table.
#pragma once

#include <string>
#include <vector>

#include "glyphs/TransliterationTables.h"
#include "glyphs/UnicodeTables.h"

namespace glyphora {

struct SignInformation {
    std::string code;
    const UnicodeSign* sign = nullptr;        ///< nullptr for a sign without a code point
    std::vector<std::string> sounds;          ///< its sound values, the main one first
    std::vector<std::string> classifierWords; ///< the words it classifies, without parentheses
};

/// The sign of `code` (compared exactly) with every row the phonetic table gives it, in the
/// table's order; `unicode` may be nullptr when the Unicode tables could not be read.
SignInformation DescribeSign(const std::string& code, const UnicodeTables* unicode,
                             const TransliterationTables& phonetic);

} // namespace glyphora
