// The plain tables of data/ that teachers edit: "|"-separated cells, sections, comments.
#pragma once

#include <string>
#include <vector>

namespace glyphora::tools {

struct SourceRow {
    int line = 0;                   ///< line number in the file, for messages
    std::string section;            ///< the "[name]" heading above the row; "" before any
    std::vector<std::string> cells; ///< the cells between "|", blanks trimmed
};

/// Reads a table: blank lines and lines starting with "#" are skipped, "[name]" starts a
/// section, every other line is a row. Returns false (and `error`) when the file cannot be read.
bool ReadSourceTable(const std::string& path, std::vector<SourceRow>& rows, std::string& error);

/// "<path>:<line>: <message>", the form compilers use, so editors jump to the line.
std::string RowError(const std::string& path, const SourceRow& row, const std::string& message);

} // namespace glyphora::tools
