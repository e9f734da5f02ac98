// What a file was when the program read or wrote it (size, modification time, inode, a hash of
// its bytes), so that a change made by another program since is noticed before a save would
// write over it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct stat;

namespace glyphora {

struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; ///< modification time, nanoseconds since the epoch
    std::uint32_t hash = 0;      ///< ContentHash of the bytes (0 when not known)

    /// The same device, inode, size and modification time (the hash aside).
    bool SameStatus(const FileIdentity& other) const {
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modifiedNs == other.modifiedNs;
    }
    bool operator==(const FileIdentity&) const = default;
};

/// `path` absolute, with "." and ".." and symbolic links resolved as far as the file system
/// knows them: the one name of a file reached in several ways.
std::string ResolvedPath(const std::string& path);

/// The identity of a file from its status, without a hash.
FileIdentity IdentityOf(const struct stat& info);
/// The hash of a file's bytes, continued from `previous` for a file written in pieces (CRC-32).
std::uint32_t ContentHash(std::string_view bytes, std::uint32_t previous = 0);

/// How a file on disk compares with what the program knows of it.
enum class FileState {
    Unchanged, ///< the same file, or another one with the very same bytes (a copy, a touch)
    Changed,   ///< other bytes: another program wrote it, or replaced it
    Missing,   ///< it is gone (deleted, renamed, its folder unmounted)
};
/// Compares the file at `path` with `known`: its status first, its bytes only when the status
/// differs. A file `known` as missing is Unchanged while it is still missing. When only the
/// status changed, `known` takes the new status, so that the bytes are not read again.
FileState CompareWithDisk(const std::string& path, FileIdentity& known);

} // namespace glyphora
