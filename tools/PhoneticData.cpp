// Checking, ordering and writing the sound values of the signs.
#include "tools/PhoneticData.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/FieldReader.h"
#include "glyphs/TransliterationTables.h"
#include "tools/SourceTable.h"
#include "tools/TransliterationAlphabet.h"

namespace glyphora::tools {

namespace {

struct Record {
    const SourceRow* row;
    std::string code;
    std::string value;
};

// A row of two cells, or three with a note.
bool HasTwoCellsAndANote(const SourceRow& row) {
    return row.cells.size() == 2 || row.cells.size() == 3;
}

// Letters, or letters in parentheses for a classifier's word.
bool IsSoundValue(const std::string& value) {
    const std::string_view letters =
        IsClassifierValue(value) ? std::string_view(value).substr(1, value.size() - 2) : value;
    return !letters.empty() && std::all_of(letters.begin(), letters.end(), IsTransliterationLetter);
}

// The records of the sign sections, checked one by one.
bool ReadRecords(const std::string& path, const std::vector<SourceRow>& rows,
                 const std::set<std::string>& basicCodes, std::vector<Record>& records,
                 std::string& error) {
    const auto count = std::count_if(rows.begin(), rows.end(), [](const SourceRow& row) {
        return row.section != kFirstSignSection;
    });
    if (count > kPhoneticRows) {
        error = path + ": " + std::to_string(count) + " records, more than " +
                std::to_string(kPhoneticRows);
        return false;
    }
    std::set<std::pair<std::string, std::string>> seen;
    for (const SourceRow& row : rows) {
        if (row.section == kFirstSignSection)
            continue;
        if (!HasTwoCellsAndANote(row)) {
            error = RowError(path, row, "expected code | value | note");
            return false;
        }
        const std::string& code = row.cells[0];
        const std::string& value = row.cells[1];
        if (!basicCodes.count(code)) {
            error = RowError(path, row, code + " is not in the Basic list");
            return false;
        }
        if (!IsSoundValue(value)) {
            error = RowError(path, row, "sound value \"" + value + "\" is not MdC letters");
            return false;
        }
        if (!seen.emplace(code, value).second) {
            error = RowError(path, row, code + " " + value + " is listed twice");
            return false;
        }
        records.push_back({&row, code, value});
    }
    return true;
}

// For each value with a first sign, the index of that sign's record.
bool ReadFirstSigns(const std::string& path, const std::vector<SourceRow>& rows,
                    const std::vector<Record>& records, std::map<std::string, std::size_t>& first,
                    std::string& error) {
    for (const SourceRow& row : rows) {
        if (row.section != kFirstSignSection)
            continue;
        if (!HasTwoCellsAndANote(row)) {
            error = RowError(path, row, "expected value | code | why");
            return false;
        }
        const std::string& value = row.cells[0];
        const std::string& code = row.cells[1];
        const auto named = std::find_if(records.begin(), records.end(), [&](const Record& r) {
            return r.code == code && r.value == value;
        });
        if (named == records.end()) {
            error = RowError(path, row, "no row gives " + code + " the value " + value);
            return false;
        }
        const auto signs = std::count_if(records.begin(), records.end(),
                                         [&](const Record& r) { return r.value == value; });
        if (signs < 2) {
            error = RowError(path, row, "only " + code + " has the value " + value);
            return false;
        }
        if (!first.emplace(value, static_cast<std::size_t>(named - records.begin())).second) {
            error = RowError(path, row, "the first sign for " + value + " is chosen twice");
            return false;
        }
    }
    return true;
}

// The table's order, with each chosen first sign ahead of the other signs of its value and
// every code's records in their own order.
bool OrderRecords(const std::string& path, const std::vector<Record>& records,
                  const std::map<std::string, std::size_t>& first, std::vector<std::size_t>& order,
                  std::string& error) {
    const std::size_t count = records.size();
    std::vector<std::size_t> previousOfCode(count, count);
    std::map<std::string, std::size_t> lastOfCode;
    for (std::size_t i = 0; i < count; ++i) {
        const auto last = lastOfCode.find(records[i].code);
        if (last != lastOfCode.end())
            previousOfCode[i] = last->second;
        lastOfCode[records[i].code] = i;
    }
    std::vector<bool> placed(count, false);
    const auto ready = [&](std::size_t i) {
        if (placed[i] || (previousOfCode[i] != count && !placed[previousOfCode[i]]))
            return false;
        const auto chosen = first.find(records[i].value);
        return chosen == first.end() || chosen->second == i || placed[chosen->second];
    };
    while (order.size() < count) {
        std::size_t next = 0;
        while (next < count && !ready(next))
            ++next;
        if (next == count) {
            // Only a chosen first sign whose code has an earlier record with a value chosen
            // for another sign can be stuck.
            for (const auto& [value, chosen] : first) {
                if (!placed[chosen]) {
                    error = RowError(path, *records[chosen].row,
                                     records[chosen].code + " cannot come first for " + value +
                                         " without changing its main value");
                    return false;
                }
            }
            error = path + ": the records cannot be ordered";
            return false;
        }
        placed[next] = true;
        order.push_back(next);
    }
    return true;
}

} // namespace

std::string PhoneticText(const std::string& sourcePath, const std::set<std::string>& basicCodes,
                         std::string& error) {
    std::vector<SourceRow> rows;
    std::vector<Record> records;
    std::map<std::string, std::size_t> first;
    std::vector<std::size_t> order;
    if (!ReadSourceTable(sourcePath, rows, error) ||
        !ReadRecords(sourcePath, rows, basicCodes, records, error) ||
        !ReadFirstSigns(sourcePath, rows, records, first, error) ||
        !OrderRecords(sourcePath, records, first, order, error))
        return "";
    std::string text;
    for (const std::size_t i : order) {
        AppendQuotedField(text, records[i].code);
        text += ',';
        AppendQuotedField(text, records[i].value);
        text += "\r\n";
    }
    return text;
}

} // namespace glyphora::tools
