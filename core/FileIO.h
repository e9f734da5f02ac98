// Whole-file reads and atomic whole-file writes, the only way the core touches files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace glyphora {

/// Outcome of reading a whole file.
struct ReadResult {
    enum class Status { Ok, NotFound, Failed };
    Status status = Status::Ok;
    std::string systemDescription; ///< for Failed: the system's description of the error
};

/// Reads the whole file at `path` into `content` with one allocation. A folder, a device or an
/// unreadable file is Failed; a missing file (or a missing folder on its path) is NotFound.
ReadResult ReadFileContents(const std::string& path, std::string& content);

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
/// a failure never leaves a truncated file behind. A target that exists but may not be written
/// (a read-only file, also one without its owner's write permission) is refused as
/// AccessDenied,, although the folder would allow the rename.
/// The new file keeps the permissions of the file it replaces; a symbolic link is followed.
/// NotFound means there is no file name to write to (an empty path or one ending in "/").
WriteResult WriteFileAtomically(const std::string& path, const std::string& content,
                                const WriteFaults& faults = {});

} // namespace glyphora
