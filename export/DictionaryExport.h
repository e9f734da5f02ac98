// A dictionary written out for other programs: spreadsheets and flash-card programs read
// tab-separated text, hieroglyph editors Manuel de Codage.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryFile.h"
#include "core/TransliterationYod.h"
#include "export/SignCache.h"
#include "export/TsvCell.h"
#include "export/WordSigns.h"
#include "glyphs/FlipWord.h"
#include "glyphs/QuadratLayout.h"
#include "glyphs/UnicodeTables.h"
#include "glyphs/UnicodeText.h"

namespace glyphora {

enum class ExportFormat {
    /// For spreadsheets: a header row, then per word its row, Unicode hieroglyphs, MdC, Unicode
    /// transliteration, meaning and comment, separated by tabs, in UTF-8; cells quoted and
    /// guarded against formulas (CellStyle::Guarded).
    Tsv,
    /// The same cells as they are, with escapes (CellStyle::Plain): for programs that read the
    /// bytes of a line.
    TsvPlain,
    /// For Anki: its header lines (separator, HTML, note type, deck, tags and columns), then per
    /// word its hieroglyphs, transliteration, meaning, comment, MdC, row and a tag, quoted
    /// (CellStyle::Quoted), so that the import needs no choices.
    Anki,
    /// Per word one line with its grouped notation.
    Mdc,
};

/// "tsv", "tsv-plain", "anki" or "mdc".
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

/// The note type an Anki export asks for: one the user makes once, with fields named after the
/// columns, so that later imports map every column by itself.
inline constexpr std::string_view kAnkiNoteType = "Glyphora";

struct ExportOptions {
    ExportFormat format = ExportFormat::Tsv;
    GroupJoining joining = GroupJoining::Joiners;
    YodLetter yod = YodLetter::IWithHookAbove;
    /// The dictionary's name: the Anki deck and tag of its cards ("" : none).
    std::string name;
};

/// The grouping of a word's signs: that of its arrangement, or, when the arrangement holds no
/// glyph, that of its Gardiner notation read as Get reads a typed one ("A1-G17", "N35:D21").
Quadrats ExportedGrouping(const RecordView& word, const FolderPictureSizeOf& sizes);

/// Builds the text of an export word by word.
class DictionaryExport {
public:
    DictionaryExport(ExportOptions options, const UnicodeTables& tables, FolderPictureSizeOf sizes);

    /// Adds the word of row `row` (the number the program shows for it).
    void Add(int row, const RecordView& word);

    /// The text so far: UTF-8, every line ended by "\n".
    const std::string& Text() const { return text_; }
    /// Empties the text so far (once it is written out); what Add adds next follows it.
    void ClearText() { text_.clear(); }
    /// One line per word whose hieroglyphs were left empty because a sign has no code point,
    /// e.g. "word 12: A1a has no Unicode code point".
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    /// The word's hieroglyphs into hieroglyphs_; false (and the problem noted) when a sign has
    /// no code point.
    bool ReadHieroglyphs(int row);

    ExportOptions options_;
    CellStyle style_;
    const UnicodeTables& tables_;
    SignCache signCache_;
    std::string tag_;
    // Reused from word to word.
    WordSigns signs_;
    std::vector<char32_t> points_;
    std::string hieroglyphs_;
    std::string mdc_;
    std::string transliteration_;
    std::string text_;
    std::vector<std::string> problems_;
};

} // namespace glyphora
