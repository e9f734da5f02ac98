// A dictionary written out for other programs: flash-card programs read tab-separated text,
// hieroglyph editors Manuel de Codage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryFile.h"
#include "glyphs/FlipWord.h"
#include "glyphs/QuadratLayout.h"
#include "glyphs/UnicodeTables.h"

namespace glyphora {

enum class ExportFormat {
    /// A header line, then per word: row, Unicode hieroglyphs, MdC, Unicode transliteration,
    /// meaning and comment, separated by tabs, in UTF-8.
    Tsv,
    /// Per word one line with its grouped notation.
    Mdc,
};

/// "tsv" or "mdc".
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

/// The grouping of a word's signs: that of its arrangement, or, when the arrangement holds no
/// glyph, that of its Gardiner notation read as Get reads a typed one ("A1-G17", "N35:D21").
Quadrats ExportedGrouping(const RecordView& word, const FolderPictureSizeOf& sizes);

/// Builds the text of an export word by word.
class DictionaryExport {
public:
    DictionaryExport(ExportFormat format, const UnicodeTables& tables, FolderPictureSizeOf sizes);

    /// Adds the word of row `row` (the number the program shows for it).
    void Add(int row, const RecordView& word);

    /// The text so far: UTF-8, every line ended by "\n".
    const std::string& Text() const { return text_; }
    /// One line per word whose hieroglyphs were left empty because a sign has no code point,
    /// e.g. "word 12: A1a has no Unicode code point".
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    ExportFormat format_;
    const UnicodeTables& tables_;
    FolderPictureSizeOf sizes_;
    std::string text_;
    std::vector<std::string> problems_;
};

} // namespace glyphora
