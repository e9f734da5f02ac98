// Whole-file reads and atomic whole-file writes, the only way the core touches files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

/// A whole file held in memory for reading: mapped where the system allows it (no copy), else
/// read. Movable, not copyable; the text lives as long as the object. A mapped file that another
/// program truncates, or whose disk fails, while it is being read ends the process (SIGBUS):
/// for tools only. The program itself reads with ReadFileContents, which reports such errors.
class FileContents {
public:
    FileContents() = default;
    FileContents(FileContents&& other) noexcept;
    FileContents& operator=(FileContents&& other) noexcept;
    FileContents(const FileContents&) = delete;
    FileContents& operator=(const FileContents&) = delete;
    ~FileContents();

    /// Opens and reads `path`; the status as ReadFileContents gives it.
    ReadResult Open(const std::string& path);
    std::string_view Text() const { return mapped_ ? std::string_view(mapped_, size_) : read_; }

private:
    void Release();
    char* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::string read_;
};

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
