// Dictionary files: reading a whole file into records, and writing records safely.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryStore.h"

namespace glyphora {

/// What a read of a dictionary file found.
struct DictionaryReadResult {
    enum class Status {
        Ok,        ///< records read (possibly stopped at a record with a bad Direction)
        NotFound,  ///< the file does not exist
        Failed,    ///< unreadable, empty, ends inside a record, or more records than `room`
    };
    Status status = Status::Ok;
    HeaderTexts header;
    bool hasHeader = false;
    std::vector<WordRecord> records;
    bool stoppedAtBadDirection = false; ///< the caller beeps
    int errorCode = 0;                  ///< for Failed: the code shown in the stop message
    std::string errorDescription;       ///< for Failed
    int errorRow = 0;                   ///< for Failed: index of the row being read
};

/// Reads a dictionary file; at most `room` records are accepted (more is a failure).
/// `firstRow` is the table row the first record would fill (used for error rows).
DictionaryReadResult ReadDictionaryFile(const std::string& path, int room, int firstRow = 0);
/// The same on text already in memory.
DictionaryReadResult ParseDictionaryText(const std::string& text, int room, int firstRow = 0);

/// The stop message of a failed read: code, two blanks, description, one blank, row.
std::string LoadFailureMessage(const DictionaryReadResult& result);

/// The file's bytes for a header (when hasHeader) and rows 0 to lastRow of `words`.
std::string SerializeDictionary(const HeaderTexts* header, const std::vector<WordRecord>& words,
                                int lastRow);

/// Outcome of writing a file.
struct WriteResult {
    enum class Status { Ok, NotFound, AccessDenied, OtherError };
    Status status = Status::Ok;
    std::string systemDescription; ///< the system's description of the error
};

/// Test seam: when set, a write fails (as a full disk would) after this many bytes.
struct WriteFaults {
    std::optional<std::size_t> failAfterBytes;
    bool failRename = false;
};

/// Writes `content` to a temporary file beside `path` and renames it over `path`, so that
/// a failure never leaves a truncated file behind.
WriteResult WriteFileAtomically(const std::string& path, const std::string& content,
                                const WriteFaults& faults = {});

} // namespace glyphora
