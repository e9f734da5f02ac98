// Reading the "|"-separated source tables.
#include "tools/SourceTable.h"

#include <fstream>

namespace glyphora::tools {
namespace {

std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return "";
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

} // namespace

bool ReadSourceTable(const std::string& path, std::vector<SourceRow>& rows, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line, section;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string text = Trim(line);
        if (text.empty() || text[0] == '#')
            continue;
        if (text.front() == '[' && text.back() == ']') {
            section = Trim(text.substr(1, text.size() - 2));
            continue;
        }
        SourceRow row{number, section, {}};
        std::size_t start = 0;
        for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
            row.cells.push_back(Trim(text.substr(start, bar - start)));
        row.cells.push_back(Trim(text.substr(start)));
        rows.push_back(std::move(row));
    }
    return true;
}

std::string RowError(const std::string& path, const SourceRow& row, const std::string& message) {
    return path + ":" + std::to_string(row.line) + ": " + message;
}

} // namespace glyphora::tools
