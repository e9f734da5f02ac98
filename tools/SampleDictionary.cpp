// Checking the sample words and turning them into dictionary records.
#include "tools/SampleDictionary.h"

#include <set>
#include <vector>

#include "core/DictionaryFile.h"
#include "glyphs/GifSize.h"
#include "glyphs/GlyphListFile.h"
#include "glyphs/QuadratLayout.h"
#include "tools/ListCodes.h"
#include "tools/SourceTable.h"
#include "tools/TransliterationAlphabet.h"
#include "tools/WordTable.h"

namespace glyphora::tools {
namespace {

bool ReadWordRow(const SourceRow& row, const std::set<std::string>& basicCodes, GifSizeCache& sizes,
                 WordRecord& word, std::string& message) {
    if (row.cells.size() < 3 || row.cells.size() > 4) {
        message = "expected Gardiner notation | transliteration | meaning | comment";
        return false;
    }
    for (const std::string& cell : row.cells)
        if (cell.find('"') != std::string::npos) {
            message = "a double quote cannot be stored in a dictionary file";
            return false;
        }
    const std::string& notation = row.cells[0];
    if (row.cells[2].empty()) {
        message = "the word has no meaning";
        return false;
    }
    if (message = ForeignCharacterIn(row.cells[1]); !message.empty())
        return false;

    std::string missing;
    const auto sizeOf = [&](const std::string& code) {
        if (missing.empty() && !basicCodes.count(code))
            missing = code + " is not in the Basic list";
        const PictureSize size = sizes.Size(true, true, code);
        if (missing.empty() && size.width == 0)
            missing = code + " has no picture";
        return size;
    };
    GlyphSlots slots;
    if (!LayOutNotation(notation, sizeOf, slots, message))
        return false;
    if (!missing.empty()) {
        message = missing;
        return false;
    }
    word = {"L",          "B",          WriteEnrichedNotation(slots, NumberStyle::Bare), notation,
            row.cells[1], row.cells[2], row.cells.size() == 4 ? row.cells[3] : ""};
    return true;
}

} // namespace

std::string SampleDictionaryText(const std::string& sourcePath, const std::string& appFolder,
                                 const std::string& modified, std::string& error) {
    std::set<std::string> basicCodes;
    if (!ReadListCodes(GlyphListPath(appFolder, true), basicCodes, error))
        return "";
    HeaderRows header;
    header.texts[2] = modified; // a Modified row of the table replaces the build's date
    GifSizeCache sizes(appFolder);
    WordTableRules rules;
    rules.readWord = [&](const SourceRow& row, std::optional<WordRecord>& word,
                         std::string& message) {
        word.emplace();
        return ReadWordRow(row, basicCodes, sizes, *word, message);
    };
    rules.key = [](const SourceRow&, const WordRecord& word) {
        return word[GardinerNotation] + '|' + word[Transliteration] + '|' + word[Meaning];
    };
    rules.keyName = "the word";
    std::vector<std::string> notes;
    return WordTableText(sourcePath, header, rules, notes, error);
}

} // namespace glyphora::tools
