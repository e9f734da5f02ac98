// A file written beside its target and put in its place only when complete: the one way every
// writer of the program (dictionaries, settings, PDF documents, pictures) replaces a file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "core/FileIdentity.h"

namespace glyphora {

/// Outcome of writing a file.
struct WriteResult {
    enum class Status { Ok, NotFound, AccessDenied, OtherError };
    Status status = Status::Ok;
    std::string systemDescription; ///< the system's description of the error
};

/// Test seam: failures a real disk produces rarely or only as root.
struct WriteFaults {
    std::optional<std::size_t> failAfterBytes; ///< writes fail (a full disk) past this many bytes
    bool failRename = false;                   ///< the final rename fails
    bool failSync = false;                     ///< fsync reports an I/O error
    bool failClose = false;                    ///< close reports an I/O error
    bool namedTemporary = false; ///< use a named temporary file even where unnamed ones exist
};

/// The prefix of the temporary files made beside `target` (a path), by which leftovers of an
/// interrupted save are recognised: "." + name + ".saving-", followed by six random characters.
std::string TemporaryPrefixFor(const std::string& target);

/// One replacement of a file. Open checks the target and creates the temporary file; Write
/// appends; Commit makes the bytes durable and renames them over the target. Until Commit
/// succeeds the target is untouched, and an object destroyed before that leaves nothing behind.
///
/// The target must be a regular file, a symbolic link to one (the file it leads to is
/// replaced) or a name not yet taken: a folder, device, FIFO, socket or dangling link is
/// refused, as is a file that may not be written (a read-only file, also one without its owner's
/// write permission, although the folder would allow the rename). The new file keeps the
/// permissions (and, where the system allows, the owner) of the file it replaces.
///
/// The temporary file has no name where the file system offers unnamed files (O_TMPFILE), so a
/// crash leaves nothing; elsewhere it is named with TemporaryPrefixFor and locked while in use,
/// and Open removes such leftovers that no running writer holds.
class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// NotFound means there is no file name to write to (an empty path or one ending in "/").
    WriteResult Open(const std::string& path, const WriteFaults& faults = {});
    /// False once any write failed; the first failure is what Commit reports.
    bool Write(std::string_view bytes);
    /// Everything written reaches the disk and replaces the target, or nothing changes.
    WriteResult Commit();
    /// After a Commit that succeeded: the file written, with the hash of its bytes.
    const FileIdentity& Written() const { return writtenIdentity_; }
    /// Gives up the file: the target stays as it was.
    void Discard();
    bool IsOpen() const { return fd_ >= 0; }
    /// True once a write failed (Commit then reports why).
    bool WriteFailed() const { return error_ != 0; }

private:
    WriteResult CreateTemporary(const std::string& folder);
    WriteResult NameTheUnnamedFile(const std::string& folder);
    void ApplyAttributes(int fd) const;

    std::string target_;
    bool replacing_ = false; ///< the target exists: its mode and owner carry over
    mode_t mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    std::string temporary_; ///< the temporary file's name; empty while it has none
    int fd_ = -1;
    int error_ = 0; ///< the first failed write
    std::size_t written_ = 0;
    std::uint32_t hash_ = 0; ///< ContentHash of the bytes written so far
    FileIdentity writtenIdentity_;
    WriteFaults faults_;
};

/// Writes `content` in place of `path` through an AtomicFile; `written`, when not null, receives
/// the identity of the file written.
WriteResult WriteFileAtomically(const std::string& path, std::string_view content,
                                const WriteFaults& faults = {}, FileIdentity* written = nullptr);

} // namespace glyphora
