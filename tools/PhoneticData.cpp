// Checking and writing the sound values of the signs.
#include "tools/PhoneticData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/FieldReader.h"
#include "glyphs/TransliterationTables.h"
#include "tools/SourceTable.h"
#include "tools/TransliterationAlphabet.h"

namespace glyphora::tools {

std::string PhoneticText(const std::string& sourcePath, const std::set<std::string>& basicCodes,
                         std::string& error) {
    std::vector<SourceRow> rows;
    if (!ReadSourceTable(sourcePath, rows, error))
        return "";
    if (rows.size() > static_cast<std::size_t>(kPhoneticRows)) {
        error = sourcePath + ": " + std::to_string(rows.size()) + " records, more than " +
                std::to_string(kPhoneticRows);
        return "";
    }
    std::set<std::pair<std::string, std::string>> seen;
    std::string text;
    for (const SourceRow& row : rows) {
        if (row.cells.size() < 2 || row.cells.size() > 3) {
            error = RowError(sourcePath, row, "expected code | value | note");
            return "";
        }
        const std::string& code = row.cells[0];
        const std::string& value = row.cells[1];
        if (!basicCodes.count(code)) {
            error = RowError(sourcePath, row, code + " is not in the Basic list");
            return "";
        }
        if (value.empty() || !std::all_of(value.begin(), value.end(), IsTransliterationLetter)) {
            error = RowError(sourcePath, row, "sound value \"" + value + "\" is not MdC letters");
            return "";
        }
        if (!seen.emplace(code, value).second) {
            error = RowError(sourcePath, row, code + " " + value + " is listed twice");
            return "";
        }
        AppendQuotedField(text, code);
        text += ',';
        AppendQuotedField(text, value);
        text += "\r\n";
    }
    return text;
}

} // namespace glyphora::tools
