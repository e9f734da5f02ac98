// The Unicode names of the signs and the Unicode letters of the transliteration, read from the
// program's lists.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace glyphora {

/// A sign of the Unicode block of Egyptian hieroglyphs.
struct UnicodeSign {
    std::string code;   ///< its Gardiner code, e.g. "D21"
    char32_t point = 0; ///< e.g. U+1308B
    std::string name;   ///< e.g. "EGYPTIAN HIEROGLYPH D021"
    std::string notes;  ///< the Unicode names list's annotations in UTF-8, joined by "; "
    /// What the sign shows and what it does in writing, from Unicode's Unikemet database
    /// (UTF-8); empty where it says nothing.
    std::string description; ///< e.g. "Man, seated, ... hand to mouth, ..."
    std::string function;    ///< e.g. "Logogram (life)", "Classifier eating/drinking/..."
};

/// Lists/UnicodeSigns.csv (code, code point in hexadecimal, name, notes),
/// Lists/SignDescriptions.csv (code, description, function) and Lists/UnicodeLetters.csv (a
/// transliteration letter and its Unicode text in UTF-8).
class UnicodeTables {
public:
    /// The sign of a code or of a code point; nullptr when the block has none.
    const UnicodeSign* SignOfCode(std::string_view code) const;
    const UnicodeSign* SignOfPoint(char32_t point) const;
    /// The Unicode text (UTF-8) of a transliteration character; "" when the table has none.
    const std::string& Letter(unsigned char character) const { return letters_[character]; }
    bool Empty() const { return signs_.empty(); }

    /// Reads the files' texts; false with `error` (which names the record) when a record is
    /// cut off, a code point is no hexadecimal number of the hieroglyph blocks, or a code or
    /// code point comes twice. A description of a code that has no sign is left out.
    bool Read(std::string_view signsText, std::string_view lettersText, std::string& error,
              std::string_view descriptionsText = {});

private:
    std::vector<UnicodeSign> signs_;
    std::unordered_map<std::string, std::size_t> byCode_;
    std::unordered_map<char32_t, std::size_t> byPoint_;
    std::array<std::string, 256> letters_;
};

/// Reads the files from `appFolder`/Lists; false with `error` naming the file and the reason.
/// Without SignDescriptions.csv the signs have no descriptions, and that is no error.
bool LoadUnicodeTables(UnicodeTables& tables, const std::string& appFolder, std::string& error);

} // namespace glyphora
