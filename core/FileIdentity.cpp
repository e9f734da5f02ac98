// File identities from stat, hashes from zlib's CRC-32.
#include "core/FileIdentity.h"

#include <filesystem>
#include <sys/stat.h>
#include <zlib.h>

#include "core/FileIO.h"

namespace glyphora {

std::string ResolvedPath(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ignored);
    return (resolved.empty() ? absolute : resolved).lexically_normal().string();
}

FileIdentity IdentityOf(const struct stat& info) {
    FileIdentity identity;
    identity.exists = true;
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    identity.size = static_cast<std::uint64_t>(info.st_size);
    identity.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                          static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return identity;
}

std::uint32_t ContentHash(std::string_view bytes, std::uint32_t previous) {
    // crc32 takes at most 4 GB a call.
    uLong crc = previous;
    while (!bytes.empty()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size(), 1u << 30);
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(piece));
        bytes.remove_prefix(piece);
    }
    return static_cast<std::uint32_t>(crc);
}

FileState CompareWithDisk(const std::string& path, FileIdentity& known) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return known.exists ? FileState::Missing : FileState::Unchanged;
    if (!known.exists)
        return FileState::Changed; // a file where there was none
    const FileIdentity now = IdentityOf(info);
    if (now.SameStatus(known))
        return FileState::Unchanged;
    if (now.size != known.size)
        return FileState::Changed;
    std::string content;
    if (ReadFileContents(path, content).status != ReadResult::Status::Ok)
        return FileState::Changed;
    if (ContentHash(content) != known.hash)
        return FileState::Changed;
    const std::uint32_t hash = known.hash;
    known = now;
    known.hash = hash;
    return FileState::Unchanged;
}

} // namespace glyphora
