// Laying out the lexicon tables: every word's spelling grouped into quadrats and checked.
#include "tools/LexiconDictionary.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/DictionaryFile.h"
#include "glyphs/GifSize.h"
#include "glyphs/GlyphListFile.h"
#include "glyphs/QuadratGrouper.h"
#include "glyphs/QuadratLayout.h"
#include "glyphs/UnicodeText.h"
#include "tools/ListCodes.h"
#include "tools/SourceTable.h"
#include "tools/WordTable.h"

namespace glyphora::tools {
namespace {

enum Cell { kSpellings, kTransliteration, kMeaning, kWordClass, kAttestations, kLemma, kCells };

// The sign square the grouping measures against: the seated man, as tall as a square.
constexpr const char* kSquareSign = "A1";

struct Spelling {
    std::vector<std::string> codes;
    std::string count;
};

bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return "";
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The table is UTF-8; the dictionary file holds Latin-1 bytes.
bool ToLatin1(std::string& text, std::string& message) {
    std::string bytes;
    for (const char32_t point : DecodeUtf8(text)) {
        if (point > 0xFF) {
            message = "\"" + text + "\" holds " + CodePointName(point) +
                      ", which a dictionary file cannot hold (the converter replaces it)";
            return false;
        }
        if (point == '"') {
            message = "a double quote cannot be stored in a dictionary file";
            return false;
        }
        bytes += static_cast<char>(point);
    }
    text = std::move(bytes);
    return true;
}

// "R8-G7 187; R8 172": codes joined by "-", a blank and the count, spellings separated by ";".
bool ReadSpellings(const std::string& cell, std::vector<Spelling>& spellings,
                   std::string& message) {
    std::size_t start = 0;
    while (start <= cell.size()) {
        std::size_t end = cell.find(';', start);
        if (end == std::string::npos)
            end = cell.size();
        const std::string item = Trim(cell.substr(start, end - start));
        const std::size_t blank = item.rfind(' ');
        Spelling spelling;
        if (blank != std::string::npos)
            spelling.count = item.substr(blank + 1);
        std::string error;
        const auto quadrats = ParseGroupedNotation(item.substr(0, blank), error);
        if (blank == std::string::npos || !AllDigits(spelling.count) || !quadrats ||
            quadrats->size() != static_cast<std::size_t>(SignCount(*quadrats))) {
            message = "spelling \"" + item + "\" is not codes joined by \"-\" and a count";
            return false;
        }
        spelling.codes = CodesInOrder(*quadrats);
        spellings.push_back(std::move(spelling));
        start = end + 1;
    }
    return true;
}

class Layout {
public:
    Layout(const std::string& appFolder, std::set<std::string> codes)
        : sizes_(appFolder), codes_(std::move(codes)),
          square_(sizes_.Size(true, true, kSquareSign).height) {}

    /// The spelling grouped into quadrats with the sizes of its signs, or nullopt with
    /// `message` for a sign that the Basic library lacks.
    std::optional<Quadrats> Group(const Spelling& spelling, std::vector<PictureSize>& sizes,
                                  std::string& message) {
        sizes.clear();
        for (const std::string& code : spelling.codes) {
            const PictureSize size = sizes_.Size(true, true, code);
            if (!codes_.count(code) || size.width == 0) {
                message =
                    code + (codes_.count(code) ? " has no picture" : " is not in the Basic list");
                return std::nullopt;
            }
            sizes.push_back(size);
        }
        return GroupSigns(spelling.codes, sizes, square_);
    }

private:
    GifSizeCache sizes_;
    std::set<std::string> codes_;
    int square_;
};

std::string CommentOf(const std::vector<std::string>& cells, const std::string& chosenCount,
                      const std::vector<std::string>& others) {
    std::string comment;
    if (!cells[kWordClass].empty())
        comment = cells[kWordClass] + "; ";
    const auto counted = [](const std::string& count, const char* one, const char* many) {
        return count + (count == "1" ? one : many);
    };
    comment += counted(cells[kAttestations], " attestation", " attestations") +
               " in the corpus; spelled so " + counted(chosenCount, " time", " times");
    for (std::size_t i = 0; i < others.size(); ++i)
        comment += (i == 0 ? ", also " : ", ") + others[i];
    return comment + "; TLA lemma " + cells[kLemma];
}

// One word of the table; false with `message` for a fault of the table, true without `word`
// for a word that fits the display area in none of its spellings.
bool ReadWordRow(const std::vector<std::string>& cells, Layout& layout,
                 std::optional<WordRecord>& word, std::string& message) {
    if (cells.size() != kCells) {
        message = "expected spellings | transliteration | meaning | word class | attestations | "
                  "lemma";
        return false;
    }
    if (cells[kTransliteration].empty() || cells[kMeaning].empty()) {
        message = "the word has no transliteration or no meaning";
        return false;
    }
    if (!AllDigits(cells[kAttestations]) || !AllDigits(cells[kLemma])) {
        message = "attestations and lemma must be numbers";
        return false;
    }
    std::vector<Spelling> spellings;
    if (!ReadSpellings(cells[kSpellings], spellings, message))
        return false;

    std::optional<std::size_t> chosen;
    GlyphSlots slots;
    std::vector<std::string> grouped;
    for (std::size_t i = 0; i < spellings.size(); ++i) {
        std::vector<PictureSize> sizes;
        const std::optional<Quadrats> quadrats = layout.Group(spellings[i], sizes, message);
        if (!quadrats)
            return false;
        grouped.push_back(GroupedNotationText(*quadrats));
        const QuadratPlacement placement = PlaceQuadrats(*quadrats, sizes);
        const bool fits = sizes.size() <= static_cast<std::size_t>(kSlotCount) &&
                          placement.extent.width <= kLexiconAreaWidth &&
                          placement.extent.height <= kLexiconAreaHeight;
        if (chosen || !fits)
            continue;
        chosen = i;
        slots.Clear();
        for (std::size_t s = 0; s < sizes.size(); ++s)
            slots.slot[s] = {0, placement.points[s].left, placement.points[s].top,
                             spellings[i].codes[s]};
    }
    if (!chosen) {
        message = "no spelling fits the display area";
        return true;
    }
    std::vector<std::string> others;
    for (std::size_t i = 0; i < spellings.size(); ++i)
        if (i != *chosen)
            others.push_back(grouped[i] + " (" + spellings[i].count + ")");
    word = WordRecord{"L",
                      "B",
                      WriteEnrichedNotation(slots, NumberStyle::Bare),
                      grouped[*chosen],
                      cells[kTransliteration],
                      cells[kMeaning],
                      CommentOf(cells, spellings[*chosen].count, others)};
    return true;
}

} // namespace

std::string LexiconDictionaryText(const std::string& sourcePath, const std::string& appFolder,
                                  std::vector<std::string>& notes, std::string& error) {
    std::set<std::string> basicCodes;
    if (!ReadListCodes(GlyphListPath(appFolder, true), basicCodes, error))
        return "";
    Layout layout(appFolder, std::move(basicCodes));
    WordTableRules rules;
    rules.prepare = [](SourceRow& row, std::string& message) {
        for (std::string& cell : row.cells)
            if (!ToLatin1(cell, message))
                return false;
        return true;
    };
    rules.readWord = [&](const SourceRow& row, std::optional<WordRecord>& word,
                         std::string& message) {
        return ReadWordRow(row.cells, layout, word, message);
    };
    rules.key = [](const SourceRow& row, const WordRecord&) { return row.cells[kLemma]; };
    rules.keyName = "the lemma";
    return WordTableText(sourcePath, HeaderRows{}, rules, notes, error);
}

} // namespace glyphora::tools
