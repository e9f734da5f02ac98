// Any bytes as a dictionary file, loaded plainly or merged into a partly full table: whatever
// the reader accepts, the writer writes and the reader reads back to the same records; and a
// byte-order mark in front changes nothing.
#include <algorithm>

#include "core/DictionaryFile.h"
#include "fuzz/FuzzSupport.h"

using namespace glyphora;

namespace {

// The writer turns a double quote into a single quote; everything else survives unchanged.
std::string AsWritten(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks a plain load (the whole table) or a merge with little room left.
    const bool merge = data[0] & 1;
    const int room = merge ? data[0] >> 1 : kTableRows;
    const int firstRow = merge ? kTableRows - room : 0;
    const std::string text = fuzz::AsText(data + 1, size - 1);

    const DictionaryReadResult first = ParseDictionaryText(text, room, firstRow);
    if (!text.starts_with("\xEF\xBB\xBF")) {
        const DictionaryReadResult marked =
            ParseDictionaryText("\xEF\xBB\xBF" + text, room, firstRow);
        fuzz::Require(marked.status == first.status && marked.hasHeader == first.hasHeader &&
                          marked.header == first.header && marked.records == first.records &&
                          marked.errorRow == first.errorRow,
                      "a byte-order mark is skipped");
    }
    if (first.status != DictionaryReadResult::Status::Ok) {
        fuzz::Require(!LoadFailureMessage(first).empty(), "a failed read has a message");
        fuzz::Require(first.records.empty(), "a failed read hands back no records");
        return 0;
    }
    fuzz::Require(first.records.size() <= static_cast<std::size_t>(room), "room respected");
    for (const auto& record : first.records)
        fuzz::Require(record[Direction] == "R" || record[Direction] == "L",
                      "every record read has a direction");

    const std::string written =
        SerializeDictionary(first.hasHeader ? &first.header : nullptr, first.records,
                            static_cast<int>(first.records.size()) - 1);
    const DictionaryReadResult second = ParseDictionaryText(written, kTableRows);
    fuzz::Require(second.status == DictionaryReadResult::Status::Ok, "written file reads back");
    fuzz::Require(!second.stoppedAtBadDirection, "written records all read back");
    fuzz::Require(second.hasHeader == first.hasHeader, "header kept");
    if (first.hasHeader)
        for (int i = 0; i < kFieldCount; ++i)
            fuzz::Require(second.header[i] == AsWritten(first.header[i]), "header texts kept");
    fuzz::Require(second.records.size() == first.records.size(), "record count kept");
    for (std::size_t r = 0; r < first.records.size(); ++r)
        for (int f = 0; f < kFieldCount; ++f)
            fuzz::Require(second.records[r][f] == AsWritten(first.records[r][f]), "fields kept");
    return 0;
}
