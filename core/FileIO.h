// Whole-file reads, and (through AtomicFile) whole-file writes: the only way the core touches
// files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/AtomicFile.h"

namespace glyphora {

/// Outcome of reading a whole file.
struct ReadResult {
    enum class Status { Ok, NotFound, Failed };
    Status status = Status::Ok;
    std::string systemDescription; ///< for Failed: the system's description of the error
    bool truncated = false;        ///< Ok, but the file holds more than the bytes asked for
};

/// Reads the whole file at `path` (at most `maxBytes` of it) into `content` with one allocation.
/// A folder, a device or an unreadable file is Failed; a missing file (or a missing folder on its
/// path) is NotFound.
ReadResult ReadFileContents(const std::string& path, std::string& content,
                            std::size_t maxBytes = static_cast<std::size_t>(-1));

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

} // namespace glyphora
