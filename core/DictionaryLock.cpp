// The lock file beside a dictionary, held with flock while the dictionary is open for writing.
#include "core/DictionaryLock.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/DictionaryCommands.h"
#include "core/FileIdentity.h"

namespace glyphora {
namespace {

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

std::string UserName() {
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return entry->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : std::to_string(::geteuid());
}

std::string HolderText(const std::string& program) {
    return program + "\n" + std::to_string(::getpid()) + "\n" + UserName() + "\n" + HostName() +
           "\n" + std::to_string(static_cast<long long>(std::time(nullptr))) + "\n";
}

LockHolder ReadHolder(int fd) {
    char buffer[1024] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    std::string lines[5];
    std::size_t begin = 0;
    for (std::string& line : lines) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        if (begin < text.size())
            line = text.substr(begin, end - begin);
        begin = end + 1;
    }
    LockHolder holder;
    holder.program = lines[0].empty() ? "another program" : lines[0];
    holder.pid = std::atoll(lines[1].c_str());
    holder.user = lines[2];
    holder.host = lines[3];
    holder.since = std::atoll(lines[4].c_str());
    return holder;
}

// Where the system cannot lock files (some network and FUSE file systems) the holder's process
// is looked for instead: on this machine, alive, and not this one.
bool HolderAlive(const LockHolder& holder) {
    return holder.host == HostName() && holder.pid > 0 && holder.pid != ::getpid() &&
           (::kill(static_cast<pid_t>(holder.pid), 0) == 0 || errno == EPERM);
}

bool SameFile(int fd, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

std::string LockFilePath(const std::string& dictionaryPath) {
    return FolderOf(dictionaryPath) + "/." + FileNameOf(dictionaryPath) + ".lock";
}

std::string DescribeHolder(const LockHolder& holder) {
    std::string text = holder.program;
    std::string where;
    if (holder.pid > 0)
        where = "process " + std::to_string(holder.pid);
    if (!holder.user.empty())
        where += (where.empty() ? "" : " ") + std::string("of ") + holder.user;
    if (!holder.host.empty())
        where += " on " + holder.host;
    if (holder.since > 0) {
        const std::time_t since = static_cast<std::time_t>(holder.since);
        std::tm local{};
        char when[64] = {};
        if (::localtime_r(&since, &local))
            std::strftime(when, sizeof when, "%-d %b %H:%M", &local);
        where += std::string(where.empty() ? "" : ", ") + "since " + when;
    }
    return where.empty() ? text : text + " (" + where + ")";
}

DictionaryLock::Result DictionaryLock::Acquire(const std::string& dictionaryPath,
                                               const std::string& program) {
    const std::string dictionary = ResolvedPath(dictionaryPath);
    if (dictionary == dictionary_ && (fd_ >= 0 || file_.empty()))
        return Result::Taken;
    Release();
    const std::string file = LockFilePath(dictionary);
    // A few tries: a holder that lets go removes its file, and a file found in between is
    // made again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            // No lock can be made here; no save can be either, since a save writes beside the
            // dictionary too.
            dictionary_ = dictionary;
            file_.clear();
            return Result::Taken;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const LockHolder holder = ReadHolder(fd);
            if (error == EWOULDBLOCK || HolderAlive(holder)) {
                ::close(fd);
                holder_ = holder;
                return Result::HeldElsewhere;
            }
        }
        if (!SameFile(fd, file)) {
            ::close(fd); // removed by the holder that let go meanwhile
            continue;
        }
        const std::string text = HolderText(program);
        if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) < 0) {
            // The holder's name is for messages only: the lock holds without it.
        }
        fd_ = fd;
        file_ = file;
        dictionary_ = dictionary;
        return Result::Taken;
    }
    dictionary_ = dictionary;
    file_.clear();
    return Result::Taken;
}

void DictionaryLock::Release() {
    if (fd_ >= 0) {
        // Removed while still held, so that nobody takes a lock on a file about to go.
        if (SameFile(fd_, file_))
            ::unlink(file_.c_str());
        ::close(fd_);
    }
    fd_ = -1;
    file_.clear();
    dictionary_.clear();
}

std::optional<LockHolder> HeldLockOf(const std::string& dictionaryPath) {
    const std::string file = LockFilePath(ResolvedPath(dictionaryPath));
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    std::optional<LockHolder> held;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        const int error = errno;
        const LockHolder holder = ReadHolder(fd);
        if (error == EWOULDBLOCK || HolderAlive(holder))
            held = holder;
    }
    ::close(fd);
    return held;
}

} // namespace glyphora
