// Replacing a file on POSIX: a temporary file beside it (unnamed where possible), fsync, rename.
#include "core/AtomicFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace glyphora {
namespace {

constexpr std::size_t kRandomLength = 6;
constexpr int kNameAttempts = 100;

WriteResult Failure(int error) {
    WriteResult result;
    result.systemDescription = std::strerror(error);
    if (error == EACCES || error == EPERM || error == EROFS)
        result.status = WriteResult::Status::AccessDenied;
    else
        result.status = WriteResult::Status::OtherError;
    return result;
}

WriteResult Refusal(const char* reason) {
    return {WriteResult::Status::OtherError, reason};
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomCharacters() {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, kRandomLength> bytes{};
    if (::getrandom(bytes.data(), bytes.size(), GRND_NONBLOCK) !=
        static_cast<ssize_t>(bytes.size())) {
        // No entropy yet (early boot): the clock and the process are unique enough here, since
        // the name is only ever taken with O_EXCL or link(), which refuse a name in use.
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) ^
                                 (static_cast<unsigned long long>(::getpid()) << 32);
        for (auto& byte : bytes) {
            byte = static_cast<unsigned char>(mix);
            mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
        }
    }
    std::string text;
    for (unsigned char byte : bytes)
        text += kAlphabet[byte % (sizeof kAlphabet - 1)];
    return text;
}

// Where the save really goes, or why it may not go there. A symbolic link is followed; what
// it leads to must be a regular file too.
WriteResult ResolveTarget(const std::string& path, std::string& target) {
    target = path;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT ? WriteResult{} : Failure(errno);
    if (S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(path.c_str(), resolved))
            return errno == ENOENT ? Refusal("Symbolic link to a file that does not exist")
                                   : Failure(errno);
        target = resolved;
        if (::stat(target.c_str(), &info) != 0)
            return Failure(errno);
    }
    if (S_ISDIR(info.st_mode))
        return Failure(EISDIR);
    if (!S_ISREG(info.st_mode))
        return Refusal("Not a regular file");
    // rename() would replace a read-only file whenever the folder is writable; a file without
    // its owner's write permission counts as read-only even for root.
    if (::access(target.c_str(), W_OK) != 0)
        return Failure(errno);
    if ((info.st_mode & S_IWUSR) == 0)
        return Failure(EACCES);
    return {};
}

// Removes temporary files an interrupted save left beside `target`: ours by name, regular,
// owned by this user, and not locked by a writer that is still running.
void RemoveLeftovers(const std::string& folder, const std::string& target) {
    const std::string prefix = NameOf(TemporaryPrefixFor(target));
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + kRandomLength || name.compare(0, prefix.size(), prefix))
            continue;
        const std::string path = folder + "/" + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

bool CopyAll(int from, int to, int& error) {
    std::array<char, 1 << 16> buffer{};
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(from, buffer.data(), buffer.size(), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0)
            return true;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0) {
                error = errno;
                return false;
            }
            done += w;
        }
        offset += n;
    }
}

} // namespace

std::string TemporaryPrefixFor(const std::string& target) {
    const std::string folder = FolderOf(target);
    return (folder == "/" ? "" : folder) + "/." + NameOf(target) + ".saving-";
}

AtomicFile::~AtomicFile() {
    Discard();
}

void AtomicFile::Discard() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

WriteResult AtomicFile::Open(const std::string& path, const WriteFaults& faults) {
    Discard();
    error_ = 0;
    written_ = 0;
    hash_ = 0;
    writtenIdentity_ = {};
    faults_ = faults;
    if (path.empty() || path.back() == '/')
        return {WriteResult::Status::NotFound, std::strerror(ENOENT)};
    if (WriteResult checked = ResolveTarget(path, target_);
        checked.status != WriteResult::Status::Ok)
        return checked;

    struct stat existing {};
    replacing_ = ::stat(target_.c_str(), &existing) == 0;
    if (replacing_) {
        mode_ = existing.st_mode & 07777;
        owner_ = existing.st_uid;
        group_ = existing.st_gid;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode_ = 0666 & ~mask;
    }

    const std::string folder = FolderOf(target_);
    RemoveLeftovers(folder, target_);
    return CreateTemporary(folder);
}

void AtomicFile::ApplyAttributes(int fd) const {
    // Root saving another user's file must not make it root's; other users cannot give files
    // away, and keeping their own owner is all they need.
    if (replacing_ && (owner_ != ::geteuid() || group_ != ::getegid()) &&
        ::fchown(fd, owner_, group_) != 0) {
        // Not allowed: the new file is this user's, as any file the user writes.
    }
    ::fchmod(fd, mode_);
}

WriteResult AtomicFile::CreateTemporary(const std::string& folder) {
    if (!faults_.namedTemporary) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            // Locked already, for the instant it bears a name before the rename.
            ::flock(fd_, LOCK_EX);
            ApplyAttributes(fd_);
            return {};
        }
        // Only a file system (or kernel) without unnamed files falls back to a named one.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return Failure(errno);
    }
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = TemporaryPrefixFor(target_) + "XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC); // O_EXCL: never follows a link
        if (fd < 0)
            return Failure(errno);
        // The lock tells a concurrent save that this file is in use. A save that cleaned up
        // between creation and locking removed the name: then take another one.
        struct stat info {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) {
            fd_ = fd;
            temporary_ = name;
            ApplyAttributes(fd_);
            return {};
        }
        ::close(fd);
    }
    return Failure(EEXIST);
}

bool AtomicFile::Write(std::string_view bytes) {
    if (fd_ < 0 || error_ != 0)
        return false;
    std::size_t allowed = bytes.size();
    if (faults_.failAfterBytes) {
        const std::size_t room =
            *faults_.failAfterBytes > written_ ? *faults_.failAfterBytes - written_ : 0;
        allowed = std::min(allowed, room);
    }
    std::size_t done = 0;
    while (done < allowed) {
        const ssize_t n = ::write(fd_, bytes.data() + done, allowed - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error_ = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    hash_ = ContentHash(bytes.substr(0, done), hash_);
    written_ += done;
    if (allowed < bytes.size()) {
        error_ = ENOSPC;
        return false;
    }
    return true;
}

// Gives an unnamed file a temporary name beside the target, for the rename that replaces it.
WriteResult AtomicFile::NameTheUnnamedFile(const std::string& folder) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = TemporaryPrefixFor(target_) + RandomCharacters();
        int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno != EEXIST)
            linked = ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        if (linked == 0) {
            temporary_ = name;
            return {};
        }
        if (errno == EEXIST)
            continue;
        if (errno != ENOENT && errno != EPERM && errno != EINVAL)
            return Failure(errno);
        break;
    }
    // Neither /proc nor the privilege to link by descriptor: copy into a named file.
    const int unnamed = fd_;
    fd_ = -1;
    faults_.namedTemporary = true;
    WriteResult created = CreateTemporary(folder);
    int error = 0;
    if (created.status == WriteResult::Status::Ok &&
        (!CopyAll(unnamed, fd_, error) || (::fsync(fd_) != 0 && (error = errno)))) {
        Discard();
        created = Failure(error);
    }
    ::close(unnamed);
    return created;
}

WriteResult AtomicFile::Commit() {
    if (fd_ < 0)
        return Failure(error_ != 0 ? error_ : EBADF);
    int error = error_;
    if (error == 0 && (faults_.failSync || ::fsync(fd_) != 0))
        error = faults_.failSync ? EIO : errno;
    const std::string folder = FolderOf(target_);
    if (error == 0 && temporary_.empty()) {
        WriteResult named = NameTheUnnamedFile(folder);
        if (named.status != WriteResult::Status::Ok) {
            Discard();
            return named;
        }
    }
    if (error != 0) {
        Discard();
        return Failure(error);
    }
    // A second descriptor keeps the lock (and so the name) ours until the rename is done.
    const int keep = ::dup(fd_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || faults_.failClose) {
        error = faults_.failClose ? EIO : errno;
    } else {
        // Whatever took the target's name since Open must not be replaced either.
        struct stat now {};
        if (::lstat(target_.c_str(), &now) == 0 && !S_ISREG(now.st_mode))
            error = S_ISDIR(now.st_mode) ? EISDIR : ENOTSUP;
        else if (faults_.failRename || ::rename(temporary_.c_str(), target_.c_str()) != 0)
            error = faults_.failRename ? EIO : errno;
        else
            temporary_.clear();
    }
    // What was written, for noticing later whether another program changed it.
    FileIdentity identity;
    struct stat written {};
    if (error == 0 && keep >= 0 && ::fstat(keep, &written) == 0) {
        identity = IdentityOf(written);
        identity.hash = hash_;
    }
    if (keep >= 0)
        ::close(keep);
    if (error != 0) {
        Discard();
        return error == ENOTSUP ? Refusal("Not a regular file") : Failure(error);
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    writtenIdentity_ = identity;
    return {};
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view content,
                                const WriteFaults& faults, FileIdentity* written) {
    AtomicFile file;
    WriteResult opened = file.Open(path, faults);
    if (opened.status != WriteResult::Status::Ok)
        return opened;
    file.Write(content);
    const WriteResult committed = file.Commit();
    if (written)
        *written = file.Written();
    return committed;
}

} // namespace glyphora
