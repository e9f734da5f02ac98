// Dictionary files: reading a whole file into records, and writing records safely.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/FileIO.h"

namespace glyphora {

/// Where a field of the file sits: its table row (-1 for the header), field number and offset.
struct FieldLocation {
    int row = 0;
    int field = 0;
    std::size_t offset = 0; ///< byte offset in the file where the field begins
};

/// What a read of a dictionary file found.
struct DictionaryReadResult {
    enum class Status {
        Ok,       ///< records read (possibly stopped at a record with a bad Direction)
        NotFound, ///< the file does not exist
        Failed,   ///< unreadable, binary, ends inside a record, or more records than `room`
    };
    Status status = Status::Ok;
    HeaderTexts header;
    bool hasHeader = false;
    std::vector<WordRecord> records;    ///< empty after ScanDictionaryText
    int recordCount = 0;                ///< the number of records read
    bool stoppedAtBadDirection = false; ///< the caller beeps
    int stopRow = 0;                    ///< for stoppedAtBadDirection: the row of that record
    std::size_t stopOffset = 0;         ///< for stoppedAtBadDirection: where that record begins
    int errorCode = 0;                  ///< for Failed: the code shown in the stop message
    std::string errorDescription;       ///< for Failed: the description in the stop message
    std::string errorProblem;           ///< for Failed: the problem alone, e.g. "the file is empty"
    int errorRow = 0;                   ///< for Failed: index of the row being read
    std::size_t errorOffset = 0;        ///< for Failed: where the record being read begins
    /// Fields that held a double quote of their own (the reader cannot keep such a quote).
    std::vector<FieldLocation> strayQuotes;
    /// For ReadDictionaryFile: the file read (size, time, inode and the hash of its bytes).
    FileIdentity identity;
    /// For Ok: the text holds a NUL byte somewhere. Found on the way by the reading itself;
    /// ScanDictionaryText then refuses the text as binary data, so callers never see it set.
    bool holdsNul = false;
};

/// Error codes of the load-failure message.
inline constexpr int kLoadErrorOutOfRoom = 9;   ///< more records than the table has room for
inline constexpr int kLoadErrorPastEnd = 62;    ///< empty file, or it ends inside a record
inline constexpr int kLoadErrorUnreadable = 75; ///< the file cannot be opened or read

/// The seven fields of a record as read, pointing into the file's text.
using RecordView = std::array<std::string_view, kFieldCount>;

/// Reads the records of a dictionary file's text one after the other, handing each to
/// `onRecord` without copying, and returns what a read finds (with `records` left empty).
/// The one reader of the format: ParseDictionaryText keeps the records it gets from here.
DictionaryReadResult ScanDictionaryText(std::string_view text, int room, int firstRow,
                                        const std::function<void(const RecordView&)>& onRecord);

/// Reads a dictionary file; at most `room` records are accepted (more is a failure).
/// `firstRow` is the table row the first record would fill (used for error rows).
DictionaryReadResult ReadDictionaryFile(const std::string& path, int room, int firstRow = 0);
/// The same on text already in memory.
DictionaryReadResult ParseDictionaryText(std::string_view text, int room, int firstRow = 0);

/// The stop message of a failed read: code, two blanks, description, one blank, row.
std::string LoadFailureMessage(const DictionaryReadResult& result);
/// The same with the file named in the description, as the program shows it.
std::string LoadFailureMessage(const DictionaryReadResult& result, const std::string& path);

/// What is wrong with a file that could not be read as a dictionary, in the words of its user
/// and in their language, naming it: what the start says before it goes on without it.
std::string UnreadableDictionaryText(const DictionaryReadResult& result, const std::string& path);

/// The largest file taken for a dictionary: a full table of 100001 words of some 10 kB each.
/// A larger file is refused before it is read.
inline constexpr std::size_t kLargestDictionaryBytes = 1'000'000'000;
/// What a read reports for a file larger than kLargestDictionaryBytes of `size` bytes.
std::string TooLargeProblem(unsigned long long size);

/// What a read reports for a file that is not text (HoldsBinaryData).
inline constexpr const char* kBinaryDataProblem = "holds binary data: not a dictionary file";
/// True for bytes that are no dictionary text: a NUL byte anywhere (programs, pictures, random
/// bytes, UTF-16 text), or a UTF-16 or UTF-32 byte-order mark at the start.
bool HoldsBinaryData(std::string_view text);

/// True when `text` (a whole file or its beginning) holds a dictionary: at least one word, or a
/// header in double quotes and nothing after it (a dictionary without words, as New writes it).
/// Text that only happens to parse (a list of lines, an export, prose) is no dictionary.
bool ReadsAsDictionary(std::string_view text);

/// The file's bytes for a header (when not null) and rows 0 to lastRow of `words`: every field
/// in double quotes, separated by commas, every line ending in CR LF.
std::string SerializeDictionary(const HeaderTexts* header, const std::vector<WordRecord>& words,
                                int lastRow);
/// The same for records held as views (the command-line tool's rows).
std::string SerializeDictionary(const HeaderTexts* header, const std::vector<RecordView>& rows,
                                int lastRow);
/// The file's bytes for a Dictionary: its header when it has one, then its words (none for a
/// dictionary without words).
std::string SerializeDictionary(const Dictionary& dictionary);

} // namespace glyphora
