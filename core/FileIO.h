// Whole-file reads, and (through AtomicFile) whole-file writes: the only way the core touches
// files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/AtomicFile.h"
#include "core/FileIdentity.h"

namespace glyphora {

/// Outcome of reading a whole file.
struct ReadResult {
    enum class Status { Ok, NotFound, Failed };
    Status status = Status::Ok;
    std::string systemDescription; ///< for Failed: the system's description of the error
    bool truncated = false;        ///< Ok, but the file holds more than the bytes asked for
    /// For ReadTextFile: Failed, because the file is larger than allowed (nothing was read).
    bool tooLarge = false;
    /// For ReadTextFile: Failed, because a NUL byte was met (the rest was not read).
    bool holdsNul = false;
    unsigned long long fileSize = 0; ///< the size of the file opened
    /// For Ok of ReadFileContents and ReadTextFile: the file read, with the hash of its bytes.
    FileIdentity identity;
};

/// Reads the whole file at `path` (at most `maxBytes` of it) into `content` with one allocation.
/// A folder, a device or an unreadable file is Failed; a missing file (or a missing folder on its
/// path) is NotFound.
ReadResult ReadFileContents(const std::string& path, std::string& content,
                            std::size_t maxBytes = static_cast<std::size_t>(-1));

/// Reads a whole text file into `content`: refused before any byte is read when it is larger
/// than `maxBytes` (tooLarge), and given up as soon as a NUL byte is read (holdsNul), so that a
/// huge or binary file costs neither the time nor the memory of reading it. Both are Failed,
/// with a description of their own; otherwise as ReadFileContents.
ReadResult ReadTextFile(const std::string& path, std::string& content, std::size_t maxBytes);

/// "2.0 GB", "12.5 MB", "3.1 kB", "512 bytes": a file size as a message gives it.
std::string SizeText(unsigned long long bytes);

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

    /// Opens and reads `path`; the status as ReadFileContents gives it. A file larger than
    /// `maxBytes` is Failed with tooLarge, before anything is read; one with a NUL byte in its
    /// first 64 kB is Failed with holdsNul, before the rest is read.
    ReadResult Open(const std::string& path, std::size_t maxBytes = static_cast<std::size_t>(-1));
    std::string_view Text() const { return mapped_ ? std::string_view(mapped_, size_) : read_; }

private:
    void Release();
    char* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::string read_;
};

} // namespace glyphora
