// One line per word in each format.
#include "export/DictionaryExport.h"

#include <span>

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
    WordSigns signs;
    signs.Read(word, sizes);
    return signs.Grouping();
}

DictionaryExport::DictionaryExport(ExportOptions options, const UnicodeTables& tables,
                                   FolderPictureSizeOf sizes)
    : options_(std::move(options)), style_(StyleOf(options_.format)), tables_(tables),
      signCache_(tables, std::move(sizes)), tag_(TagOf(options_.name)) {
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

bool DictionaryExport::ReadHieroglyphs(int row) {
    hieroglyphs_.clear();
    points_.clear();
    for (const std::string_view code : signs_.Codes()) {
        const char32_t point = signCache_.Point(code);
        if (point == 0) {
            problems_.push_back("word " + std::to_string(row) + ": " + std::string(code) +
                                " has no Unicode code point");
            return false;
        }
        points_.push_back(point);
    }
    AppendHieroglyphs(hieroglyphs_, points_, signs_.Joins(), options_.joining);
    return true;
}

void DictionaryExport::Add(int row, const RecordView& word) {
    signs_.Read(word, [this](bool basic, bool left, const std::string& code) {
        return signCache_.Size(basic, left, code);
    });
    mdc_.clear();
    signs_.AppendMdc(mdc_);
    if (options_.format == ExportFormat::Mdc) {
        AppendLatin1Cell(text_, mdc_, CellStyle::Plain);
        text_ += '\n';
        return;
    }
    ReadHieroglyphs(row);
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
            AppendUtf8Cell(text_, hieroglyphs_, style_);
            break;
        case Column::MdC:
            AppendLatin1Cell(text_, mdc_, style_);
            break;
        case Column::Transliteration:
            transliteration_.clear();
            AppendUnicodeTransliteration(transliteration_, word[Transliteration], tables_,
                                         options_.yod);
            AppendUtf8Cell(text_, transliteration_, style_);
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
