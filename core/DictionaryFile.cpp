// The dictionary file format: header detection, records up to a bad Direction, the writer.
#include "core/DictionaryFile.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/FieldReader.h"

namespace glyphora {
namespace {

bool IsDirection(std::string_view field) {
    return field == "R" || field == "L";
}

// Lines in the text: an upper bound for the number of records, so the list is allocated once.
std::size_t CountLines(std::string_view text) {
    std::size_t lines = 1;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (
        (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))))) {
        ++lines;
        ++p;
    }
    return lines;
}

// The description names the kind of error (the code's name), the problem and where it is.
DictionaryReadResult Failure(int code, const std::string& problem, int row, std::size_t offset) {
    static const char* const kPastEnd = "Input past end of file: ";
    static const char* const kOutOfRoom = "Subscript out of range: ";
    static const char* const kUnreadable = "Path/File access error: ";
    DictionaryReadResult result;
    result.status = DictionaryReadResult::Status::Failed;
    result.errorCode = code;
    result.errorProblem = problem;
    result.errorDescription = std::string(code == kLoadErrorPastEnd     ? kPastEnd
                                          : code == kLoadErrorOutOfRoom ? kOutOfRoom
                                                                        : kUnreadable) +
                              problem + " at row";
    result.errorRow = row;
    result.errorOffset = offset;
    return result;
}

} // namespace

bool HoldsBinaryData(std::string_view text) {
    // Text in UTF-16 or UTF-32 starts with its byte-order mark (FF FE or FE FF); without one
    // its ASCII characters still bring NUL bytes, as do programs, pictures and random bytes.
    // Behind a UTF-8 mark, as every reader skips one.
    const std::string_view start = text.substr(FieldReader::ByteOrderMarkLength(text));
    return start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF") ||
           std::memchr(text.data(), '\0', text.size()) != nullptr;
}

DictionaryReadResult ScanDictionaryText(std::string_view text, int room, int firstRow,
                                        const std::function<void(const RecordView&)>& onRecord) {
    DictionaryReadResult result;
    if (HoldsBinaryData(text))
        return Failure(kLoadErrorUnreadable, kBinaryDataProblem, firstRow, 0);
    FieldReader reader(text);
    std::string_view field;

    if (!reader.Next(field))
        return result; // nothing but blanks: an empty dictionary, as New dictionary writes it
    if (IsDirection(field)) {
        reader = FieldReader(text); // no header: the first field begins the first record
    } else {
        result.hasHeader = true;
        for (int i = 0; i < kFieldCount; ++i) {
            if (i > 0 && !reader.Next(field))
                return Failure(kLoadErrorPastEnd, "the header has fewer than seven fields",
                               firstRow, 0);
            if (reader.LastFieldUnterminated())
                return Failure(kLoadErrorPastEnd, "a quote in the header never closes", firstRow,
                               0);
            if (reader.LastFieldHadStrayQuote())
                result.strayQuotes.push_back({-1, i, reader.FieldStart()});
            result.header[static_cast<std::size_t>(i)].assign(field);
        }
    }

    const int limit = std::max(room, 0);
    RecordView record;
    while (!reader.AtEnd()) {
        const int row = firstRow + result.recordCount;
        reader.Next(record[0]);
        const std::size_t recordStart = reader.FieldStart();
        if (!IsDirection(record[0])) {
            result.stoppedAtBadDirection = true;
            result.stopRow = row;
            result.stopOffset = recordStart;
            break;
        }
        if (result.recordCount >= limit)
            return Failure(kLoadErrorOutOfRoom,
                           "more words than the dictionary has room for (" + std::to_string(limit) +
                               ")",
                           row, recordStart);
        for (int i = 0; i < kFieldCount; ++i) {
            if (i > 0 && !reader.Next(record[static_cast<std::size_t>(i)]))
                return Failure(kLoadErrorPastEnd, "the file ends inside a record", row,
                               recordStart);
            if (reader.LastFieldUnterminated())
                return Failure(kLoadErrorPastEnd, "a quote in this record never closes", row,
                               recordStart);
            if (reader.LastFieldHadStrayQuote())
                result.strayQuotes.push_back({row, i, reader.FieldStart()});
        }
        onRecord(record);
        ++result.recordCount;
    }
    return result;
}

DictionaryReadResult ParseDictionaryText(std::string_view text, int room, int firstRow) {
    std::vector<WordRecord> records;
    records.reserve(std::min(static_cast<std::size_t>(std::max(room, 0)), CountLines(text)));
    DictionaryReadResult result =
        ScanDictionaryText(text, room, firstRow, [&records](const RecordView& view) {
            WordRecord& record = records.emplace_back();
            for (int i = 0; i < kFieldCount; ++i)
                record[static_cast<std::size_t>(i)].assign(view[static_cast<std::size_t>(i)]);
        });
    if (result.status == DictionaryReadResult::Status::Ok)
        result.records = std::move(records);
    return result;
}

DictionaryReadResult ReadDictionaryFile(const std::string& path, int room, int firstRow) {
    // Read, not mapped: a disk that fails midway must give a message, not end the program.
    std::string text;
    const ReadResult read = ReadFileContents(path, text);
    if (read.status == ReadResult::Status::NotFound) {
        DictionaryReadResult result;
        result.status = DictionaryReadResult::Status::NotFound;
        return result;
    }
    if (read.status == ReadResult::Status::Failed)
        return Failure(kLoadErrorUnreadable, read.systemDescription, firstRow, 0);
    return ParseDictionaryText(text, room, firstRow);
}

std::string LoadFailureMessage(const DictionaryReadResult& result) {
    return std::to_string(result.errorCode) + "  " + result.errorDescription + " " +
           std::to_string(result.errorRow);
}

std::string LoadFailureMessage(const DictionaryReadResult& result, const std::string& path) {
    // The kind of error, then the file, then what is wrong with it: "62  Input past end of
    // file: /home/ann/Words.gld: the file ends inside a record at row 4".
    const std::string& description = result.errorDescription;
    const std::size_t kind = description.find(": ");
    if (kind == std::string::npos)
        return LoadFailureMessage(result);
    return std::to_string(result.errorCode) + "  " + description.substr(0, kind + 2) + path + ": " +
           description.substr(kind + 2) + " " + std::to_string(result.errorRow);
}

namespace {

template <class Row>
std::string Serialize(const HeaderTexts* header, const std::vector<Row>& words, int lastRow) {
    const int last = std::min(lastRow, static_cast<int>(words.size()) - 1);
    // Every field adds its two quotes and a comma, the last one CR LF instead of the comma.
    auto lineSize = [](const auto& fields) {
        std::size_t size = 1;
        for (const auto& f : fields)
            size += f.size() + 3;
        return size;
    };
    std::size_t size = header ? lineSize(*header) : 0;
    for (int row = 0; row <= last; ++row)
        size += lineSize(words[static_cast<std::size_t>(row)]);

    // One allocation, filled with plain copies: the writer runs over the whole table.
    std::string out(size, '\0');
    char* p = out.data();
    auto appendLine = [&p](const auto& fields) {
        for (int i = 0; i < kFieldCount; ++i) {
            p = WriteQuotedField(p, fields[static_cast<std::size_t>(i)]);
            *p++ = ',';
        }
        p[-1] = '\r';
        *p++ = '\n';
    };
    if (header)
        appendLine(*header);
    for (int row = 0; row <= last; ++row)
        appendLine(words[static_cast<std::size_t>(row)]);
    return out;
}

} // namespace

std::string SerializeDictionary(const HeaderTexts* header, const std::vector<WordRecord>& words,
                                int lastRow) {
    return Serialize(header, words, lastRow);
}

std::string SerializeDictionary(const HeaderTexts* header, const std::vector<RecordView>& rows,
                                int lastRow) {
    return Serialize(header, rows, lastRow);
}

} // namespace glyphora
