// One line per word in either format.
#include "export/DictionaryExport.h"

#include "glyphs/LayoutGrouping.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/UnicodeText.h"

namespace glyphora {
namespace {

// A field's 8-bit text in UTF-8 on one line: a tab or a line break inside a meaning would start
// a new field or a new card in the program that reads the file.
void AppendCell(std::string& out, std::string_view latin1) {
    for (const char c : latin1) {
        if (c == '\t' || c == '\r' || c == '\n')
            out += ' ';
        else
            AppendUtf8(out, static_cast<unsigned char>(c));
    }
}

} // namespace

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
    if (name == "tsv")
        return ExportFormat::Tsv;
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

DictionaryExport::DictionaryExport(ExportFormat format, const UnicodeTables& tables,
                                   FolderPictureSizeOf sizes)
    : format_(format), tables_(tables), sizes_(std::move(sizes)) {
    if (format_ == ExportFormat::Tsv)
        text_ = "Row\tHieroglyphs\tMdC\tTransliteration\tMeaning\tComment\n";
}

void DictionaryExport::Add(int row, const RecordView& word) {
    const Quadrats grouping = ExportedGrouping(word, sizes_);
    const std::string mdc = GroupedNotationText(grouping);
    if (format_ == ExportFormat::Mdc) {
        AppendCell(text_, mdc);
        text_ += '\n';
        return;
    }
    std::string missing;
    const std::optional<std::string> hieroglyphs = HieroglyphText(grouping, tables_, missing);
    if (!hieroglyphs)
        problems_.push_back("word " + std::to_string(row) + ": " + missing +
                            " has no Unicode code point");
    text_ += std::to_string(row);
    text_ += '\t';
    text_ += hieroglyphs.value_or("");
    text_ += '\t';
    AppendCell(text_, mdc);
    text_ += '\t';
    for (const char c : UnicodeTransliteration(word[Transliteration], tables_))
        text_ += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    text_ += '\t';
    AppendCell(text_, word[Meaning]);
    text_ += '\t';
    AppendCell(text_, word[Comment]);
    text_ += '\n';
}

} // namespace glyphora
