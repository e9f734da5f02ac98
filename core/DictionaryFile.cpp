// The dictionary file format: header detection, records up to a bad Direction, the writer.
#include "core/DictionaryFile.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/FieldReader.h"
#include "core/Translation.h"

namespace glyphora {
namespace {

inline bool IsDirection(std::string_view field) {
    return field.size() == 1 && (field[0] == 'R' || field[0] == 'L');
}

// Where the next field of a reader at the start of a line begins: past blanks and blank lines.
std::size_t SkipBlankLines(std::string_view text, std::size_t pos) {
    while (pos < text.size() &&
           (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n'))
        ++pos;
    return pos;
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

namespace {

// Text in UTF-16 or UTF-32 starts with its byte-order mark (FF FE or FE FF); behind a UTF-8
// mark, as every reader skips one.
bool StartsWithWideMark(std::string_view text) {
    const std::string_view start = text.substr(FieldReader::ByteOrderMarkLength(text));
    return start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF");
}

// The reading itself; ScanDictionaryText refuses binary data around it.
DictionaryReadResult ScanText(std::string_view text, int room, int firstRow,
                              const std::function<void(const RecordView&)>& onRecord) {
    DictionaryReadResult result;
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
                return Failure(
                    kLoadErrorPastEnd,
                    Translated("DictionaryFile", "the header has fewer than seven fields"),
                    firstRow, 0);
            if (reader.LastFieldUnterminated())
                return Failure(kLoadErrorPastEnd,
                               Translated("DictionaryFile", "a quote in the header never closes"),
                               firstRow, 0);
            if (reader.LastFieldHadStrayQuote())
                result.strayQuotes.push_back({-1, i, reader.FieldStart()});
            result.header[static_cast<std::size_t>(i)].assign(field);
        }
    }

    const int limit = std::max(room, 0);
    RecordView record;
    QuoteScanner quotes(text);
    bool quotesInStep = false; // the scanner's next quote is the first after reader.Offset()
    for (;;) {
        const int row = firstRow + result.recordCount;
        // A record on a line of its own as the writer wrote it is read in one pass; any other
        // goes field by field, with the same result.
        bool written = false;
        std::size_t recordStart = 0;
        if (reader.AtLineStart()) {
            recordStart = SkipBlankLines(text, reader.Offset());
            if (recordStart >= text.size())
                break;
            if (!quotesInStep)
                quotes.SkipTo(recordStart);
            std::size_t lineEnd = recordStart;
            written = ReadWrittenLine(text, lineEnd, std::span(record), quotes);
            if (written)
                reader.ResumeAtLineStart(lineEnd);
        } else if (reader.AtEnd()) {
            break;
        }
        quotesInStep = written;
        if (!written) {
            reader.Next(record[0]);
            recordStart = reader.FieldStart();
        }
        if (!IsDirection(record[0])) {
            result.stoppedAtBadDirection = true;
            result.stopRow = row;
            result.stopOffset = recordStart;
            break;
        }
        if (result.recordCount >= limit)
            return Failure(kLoadErrorOutOfRoom,
                           Filled(Translated("DictionaryFile",
                                             "more words than the dictionary has room for (%1)"),
                                  {std::to_string(limit)}),
                           row, recordStart);
        for (int i = 0; i < kFieldCount && !written; ++i) {
            if (i > 0 && !reader.Next(record[static_cast<std::size_t>(i)]))
                return Failure(kLoadErrorPastEnd,
                               Translated("DictionaryFile", "the file ends inside a record"), row,
                               recordStart);
            if (reader.LastFieldUnterminated())
                return Failure(kLoadErrorPastEnd,
                               Translated("DictionaryFile", "a quote in this record never closes"),
                               row, recordStart);
            if (reader.LastFieldHadStrayQuote())
                result.strayQuotes.push_back({row, i, reader.FieldStart()});
        }
        onRecord(record);
        ++result.recordCount;
    }
    result.holdsNul = quotes.HoldsNul();
    return result;
}

} // namespace

bool HoldsBinaryData(std::string_view text) {
    // Without a mark, wide text's ASCII characters still bring NUL bytes, as do programs,
    // pictures and random bytes.
    return StartsWithWideMark(text) || std::memchr(text.data(), '\0', text.size()) != nullptr;
}

bool ReadsAsDictionary(std::string_view text) {
    if (HoldsBinaryData(text))
        return false;
    // Words read before a failure count: a beginning cut off inside a record still shows them.
    int words = 0;
    const DictionaryReadResult read =
        ScanText(text, kTableRows, 0, [&words](const RecordView&) { ++words; });
    if (words > 0)
        return true;
    const std::size_t first = SkipBlankLines(text, FieldReader::ByteOrderMarkLength(text));
    return read.status == DictionaryReadResult::Status::Ok && read.hasHeader &&
           !read.stoppedAtBadDirection && first < text.size() && text[first] == '"';
}

DictionaryReadResult ScanDictionaryText(std::string_view text, int room, int firstRow,
                                        const std::function<void(const RecordView&)>& onRecord) {
    const auto binary = [&] {
        return Failure(kLoadErrorUnreadable, kBinaryDataProblem, firstRow, 0);
    };
    // Binary files show what they are in their first bytes: a file of zeros (a sparse file, a
    // disk image) is refused before a first field of gigabytes is read.
    constexpr std::size_t kLookedAtFirst = 64 * 1024;
    if (StartsWithWideMark(text) ||
        std::memchr(text.data(), '\0', std::min(text.size(), kLookedAtFirst)) != nullptr)
        return binary();
    // A read that gets to the end looks for NUL bytes on its way, saving a pass over a large
    // file; one that stops early looks at the rest. What `onRecord` gathered meanwhile is
    // not to be used then.
    DictionaryReadResult result = ScanText(text, room, firstRow, onRecord);
    const bool holdsNul = result.status == DictionaryReadResult::Status::Ok
                              ? result.holdsNul
                              : std::memchr(text.data(), '\0', text.size()) != nullptr;
    return holdsNul ? binary() : result;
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
    const ReadResult read = ReadTextFile(path, text, kLargestDictionaryBytes);
    if (read.status == ReadResult::Status::NotFound) {
        DictionaryReadResult result;
        result.status = DictionaryReadResult::Status::NotFound;
        return result;
    }
    if (read.tooLarge)
        return Failure(kLoadErrorUnreadable, TooLargeProblem(read.fileSize), firstRow, 0);
    if (read.holdsNul)
        return Failure(kLoadErrorUnreadable, kBinaryDataProblem, firstRow, 0);
    if (read.status == ReadResult::Status::Failed)
        return Failure(kLoadErrorUnreadable, read.systemDescription, firstRow, 0);
    DictionaryReadResult result = ParseDictionaryText(text, room, firstRow);
    result.identity = read.identity;
    return result;
}

std::string TooLargeProblem(unsigned long long size) {
    return "is too large to be a dictionary (" + SizeText(size) + "; a dictionary holds at most " +
           SizeText(kLargestDictionaryBytes) + ")";
}

std::string UnreadableDictionaryText(const DictionaryReadResult& result, const std::string& path) {
    if (result.errorProblem == kBinaryDataProblem)
        return Filled(Translated("DictionaryFile", "The file '%1' is not a dictionary: it holds "
                                                   "binary data, as a picture or a program does."),
                      {path});
    if (result.errorProblem.starts_with("is too large"))
        return Filled(
            Translated("DictionaryFile", "The file '%1' is too large to be a dictionary."), {path});
    switch (result.errorCode) {
    case kLoadErrorPastEnd:
        return Filled(
            Translated("DictionaryFile", "The dictionary '%1' is damaged at word %2: %3."),
            {path, std::to_string(result.errorRow), result.errorProblem});
    case kLoadErrorOutOfRoom:
        return Filled(Translated("DictionaryFile", "The dictionary '%1' holds %2."),
                      {path, result.errorProblem});
    default:
        return Filled(Translated("DictionaryFile", "The dictionary '%1' cannot be read: %2."),
                      {path, result.errorProblem});
    }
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
std::string Serialize(const HeaderTexts* header, const Row& words, int lastRow) {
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

namespace {

// The rows of a Dictionary as the writer reads a table.
struct DictionaryRows {
    const Dictionary& dictionary;
    std::size_t size() const { return static_cast<std::size_t>(dictionary.WordCount() + 1); }
    const WordRecord& operator[](std::size_t row) const {
        return dictionary.Word(static_cast<int>(row));
    }
};

} // namespace

std::string SerializeDictionary(const Dictionary& dictionary) {
    // A dictionary without words writes no record: its blank row would read back as a header.
    return Serialize(dictionary.HasHeader() ? &dictionary.DictionaryHeader() : nullptr,
                     DictionaryRows{dictionary},
                     dictionary.IsEmpty() ? -1 : dictionary.WordCount());
}

} // namespace glyphora
