// One line per word in each format.
#include "export/DictionaryExport.h"

#include <span>

#include "glyphs/LayoutGrouping.h"
#include "glyphs/NotationToGlyphs.h"

namespace glyphora {
namespace {

enum class Column { Row, Hieroglyphs, MdC, Transliteration, Meaning, Comment, Tags };

constexpr Column kTsvColumns[] = {Column::Row,     Column::Hieroglyphs,
                                  Column::MdC,     Column::Transliteration,
                                  Column::Meaning, Column::Comment};
// The hieroglyphs first: a note type whose fields have other names takes them for its front.
constexpr Column kAnkiColumns[] = {Column::Hieroglyphs, Column::Transliteration,
                                   Column::Meaning,     Column::Comment,
                                   Column::MdC,         Column::Row,
                                   Column::Tags};

std::span<const Column> ColumnsOf(ExportFormat format) {
    if (format == ExportFormat::Anki)
        return kAnkiColumns;
    return kTsvColumns;
}

const char* ColumnName(Column column) {
    switch (column) {
    case Column::Row:
        return "Row";
    case Column::Hieroglyphs:
        return "Hieroglyphs";
    case Column::MdC:
        return "MdC";
    case Column::Transliteration:
        return "Transliteration";
    case Column::Meaning:
        return "Meaning";
    case Column::Comment:
        return "Comment";
    case Column::Tags:
        break;
    }
    return "Tags";
}

std::string HeaderLine(ExportFormat format) {
    std::string line;
    for (const Column column : ColumnsOf(format)) {
        if (!line.empty())
            line += '\t';
        line += ColumnName(column);
    }
    return line + '\n';
}

CellStyle StyleOf(ExportFormat format) {
    switch (format) {
    case ExportFormat::Tsv:
        return CellStyle::Guarded;
    case ExportFormat::Anki:
        return CellStyle::Quoted;
    case ExportFormat::TsvPlain:
    case ExportFormat::Mdc:
        break;
    }
    return CellStyle::Plain;
}

// A tag is one word to Anki: blanks inside the name become underscores.
std::string TagOf(std::string name) {
    for (char& c : name)
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            c = '_';
    std::string tag;
    AppendLatin1Cell(tag, name, CellStyle::Plain);
    return tag;
}

std::string AnkiHeader(const std::string& name) {
    std::string header =
        "#separator:tab\n#html:false\n#notetype:" + std::string(kAnkiNoteType) + "\n";
    if (!name.empty()) {
        header += "#deck:";
        AppendLatin1Cell(header, name, CellStyle::Plain);
        header += '\n';
    }
    // Without a column of its own, Anki would take the first column its note type leaves over
    // for tags.
    header += "#tags column:7\n#columns:" + HeaderLine(ExportFormat::Anki);
    return header;
}

} // namespace

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
    if (name == "tsv")
        return ExportFormat::Tsv;
    if (name == "tsv-plain")
        return ExportFormat::TsvPlain;
    if (name == "anki")
        return ExportFormat::Anki;
    if (name == "mdc")
        return ExportFormat::Mdc;
    return std::nullopt;
}

Quadrats ExportedGrouping(const RecordView& word, const FolderPictureSizeOf& sizes) {
    if (auto grouping = WordGrouping(word[EnrichedNotation], word[Library], word[Direction], sizes);
        grouping && !grouping->empty())
        return std::move(*grouping);
    std::vector<std::string> codes;
    std::vector<SignJoin> joins;
    for (MdcSign& sign : ReadMdc(word[GardinerNotation]).signs) {
        codes.push_back(std::move(sign.text));
        joins.push_back(sign.join);
    }
    return QuadratsOfJoins(codes, joins);
}

DictionaryExport::DictionaryExport(ExportOptions options, const UnicodeTables& tables,
                                   FolderPictureSizeOf sizes)
    : options_(std::move(options)), style_(StyleOf(options_.format)), tables_(tables),
      sizes_(std::move(sizes)), tag_(TagOf(options_.name)) {
    switch (options_.format) {
    case ExportFormat::Tsv:
    case ExportFormat::TsvPlain:
        text_ = HeaderLine(options_.format);
        break;
    case ExportFormat::Anki:
        text_ = AnkiHeader(options_.name);
        break;
    case ExportFormat::Mdc:
        break;
    }
}

void DictionaryExport::Add(int row, const RecordView& word) {
    const Quadrats grouping = ExportedGrouping(word, sizes_);
    const std::string mdc = GroupedNotationText(grouping);
    if (options_.format == ExportFormat::Mdc) {
        AppendLatin1Cell(text_, mdc, CellStyle::Plain);
        text_ += '\n';
        return;
    }
    std::string missing;
    const std::optional<std::string> hieroglyphs =
        HieroglyphText(grouping, tables_, missing, options_.joining);
    if (!hieroglyphs)
        problems_.push_back("word " + std::to_string(row) + ": " + missing +
                            " has no Unicode code point");
    bool first = true;
    for (const Column column : ColumnsOf(options_.format)) {
        if (!first)
            text_ += '\t';
        first = false;
        switch (column) {
        case Column::Row:
            text_ += std::to_string(row);
            break;
        case Column::Hieroglyphs:
            AppendUtf8Cell(text_, hieroglyphs.value_or(""), style_);
            break;
        case Column::MdC:
            AppendLatin1Cell(text_, mdc, style_);
            break;
        case Column::Transliteration:
            AppendUtf8Cell(text_,
                           UnicodeTransliteration(word[Transliteration], tables_, options_.yod),
                           style_);
            break;
        case Column::Meaning:
            AppendLatin1Cell(text_, word[Meaning], style_);
            break;
        case Column::Comment:
            AppendLatin1Cell(text_, word[Comment], style_);
            break;
        case Column::Tags:
            text_ += tag_;
            break;
        }
    }
    text_ += '\n';
}

} // namespace glyphora
