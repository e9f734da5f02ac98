// Checking the sample words and turning them into dictionary records.
#include "tools/SampleDictionary.h"

#include <array>
#include <set>
#include <vector>

#include "core/DictionaryFile.h"
#include "glyphs/GifSize.h"
#include "glyphs/GlyphListFile.h"
#include "glyphs/QuadratLayout.h"
#include "tools/ListCodes.h"
#include "tools/SourceTable.h"
#include "tools/TransliterationAlphabet.h"

namespace glyphora::tools {
namespace {

// Header texts by their label in the table; the Modified date (index 2) comes from the build.
constexpr int kNameIndex = 0, kAuthorIndex = 1, kModifiedIndex = 2, kEmailIndex = 3;
constexpr int kFirstLineIndex = 4;

bool ReadHeaderRow(const SourceRow& row, HeaderTexts& header, int& nextLine, std::string& message) {
    if (row.cells.size() != 2) {
        message = "expected label | text";
        return false;
    }
    const std::string& label = row.cells[0];
    int index = -1;
    if (label == "Dictionary Name")
        index = kNameIndex;
    else if (label == "Author")
        index = kAuthorIndex;
    else if (label == "e-mail")
        index = kEmailIndex;
    else if (label == "Line" && nextLine < kFieldCount)
        index = nextLine++;
    if (index < 0) {
        message = "unknown header label \"" + label +
                  "\" (Dictionary Name, Author, e-mail, or "
                  "up to three Line rows)";
        return false;
    }
    header[index] = row.cells[1];
    return true;
}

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
    std::vector<SourceRow> rows;
    if (!ReadSourceTable(sourcePath, rows, error))
        return "";

    HeaderTexts header;
    header[kModifiedIndex] = modified;
    int nextLine = kFirstLineIndex;
    GifSizeCache sizes(appFolder);
    std::vector<WordRecord> words;
    std::set<std::array<std::string, 3>> seen;
    for (const SourceRow& row : rows) {
        std::string message;
        bool ok = false;
        if (row.section == "header") {
            ok = ReadHeaderRow(row, header, nextLine, message);
        } else if (row.section == "words") {
            WordRecord word;
            ok = ReadWordRow(row, basicCodes, sizes, word, message);
            if (ok && !seen.insert({word[GardinerNotation], word[Transliteration], word[Meaning]})
                           .second) {
                ok = false;
                message = "the word is listed twice";
            }
            if (ok)
                words.push_back(std::move(word));
        } else {
            message = "rows belong under [header] or [words]";
        }
        if (!ok) {
            error = RowError(sourcePath, row, message);
            return "";
        }
    }
    if (words.empty()) {
        error = sourcePath + ": no words";
        return "";
    }
    return SerializeDictionary(&header, words, static_cast<int>(words.size()) - 1);
}

} // namespace glyphora::tools
