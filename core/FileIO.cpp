// Whole-file reads and atomic writes on POSIX: a temporary file, fsync, rename.
#include "core/FileIO.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glyphora {
namespace {

std::string Describe(int error) {
    return std::strerror(error);
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

WriteResult Failure(int error) {
    WriteResult result;
    result.systemDescription = Describe(error);
    if (error == EACCES || error == EPERM || error == EROFS)
        result.status = WriteResult::Status::AccessDenied;
    else
        result.status = WriteResult::Status::OtherError;
    return result;
}

// Writes all of `content`, or as much as the fault seam allows.
bool WriteAll(int fd, const std::string& content, const WriteFaults& faults, int& error) {
    std::size_t limit = content.size();
    if (faults.failAfterBytes && *faults.failAfterBytes < limit)
        limit = *faults.failAfterBytes;
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, content.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (limit < content.size()) {
        error = ENOSPC;
        return false;
    }
    return true;
}

// The file the write really replaces: a symbolic link's target, or the path itself.
std::string ResolveTarget(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

} // namespace

namespace {

// Opens a regular file for reading; `info` receives its status.
ReadResult OpenForReading(const std::string& path, Descriptor& file, struct stat& info) {
    ReadResult result;
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0) {
        result.status =
            (errno == ENOENT) ? ReadResult::Status::NotFound : ReadResult::Status::Failed;
        result.systemDescription = Describe(errno);
    } else if (::fstat(file.fd, &info) != 0) {
        result.status = ReadResult::Status::Failed;
        result.systemDescription = Describe(errno);
    } else if (S_ISDIR(info.st_mode)) {
        result.status = ReadResult::Status::Failed;
        result.systemDescription = Describe(EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        result.status = ReadResult::Status::Failed;
        result.systemDescription = "Not a regular file";
    }
    return result;
}

ReadResult ReadAll(int fd, std::size_t size, std::string& content) {
    ReadResult result;
    content.resize(size);
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = ReadResult::Status::Failed;
            result.systemDescription = Describe(errno);
            content.clear();
            return result;
        }
        if (n == 0)
            break; // the file shrank while it was read
        done += static_cast<std::size_t>(n);
    }
    content.resize(done);
    return result;
}

} // namespace

ReadResult ReadFileContents(const std::string& path, std::string& content) {
    content.clear();
    Descriptor file;
    struct stat info {};
    const ReadResult opened = OpenForReading(path, file, info);
    if (opened.status != ReadResult::Status::Ok)
        return opened;
    return ReadAll(file.fd, static_cast<std::size_t>(info.st_size), content);
}

FileContents::FileContents(FileContents&& other) noexcept
    : mapped_(other.mapped_), size_(other.size_), read_(std::move(other.read_)) {
    other.mapped_ = nullptr;
    other.size_ = 0;
}

FileContents& FileContents::operator=(FileContents&& other) noexcept {
    if (this != &other) {
        Release();
        mapped_ = other.mapped_;
        size_ = other.size_;
        read_ = std::move(other.read_);
        other.mapped_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

FileContents::~FileContents() {
    Release();
}

void FileContents::Release() {
    if (mapped_)
        ::munmap(mapped_, size_);
    mapped_ = nullptr;
    size_ = 0;
    read_.clear();
}

ReadResult FileContents::Open(const std::string& path) {
    Release();
    Descriptor file;
    struct stat info {};
    const ReadResult opened = OpenForReading(path, file, info);
    if (opened.status != ReadResult::Status::Ok)
        return opened;
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > 0) {
        // Mapping spares the copy into a buffer that would first be zeroed.
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.fd, 0);
        if (map != MAP_FAILED) {
            mapped_ = static_cast<char*>(map);
            size_ = size;
            return opened;
        }
    }
    return ReadAll(file.fd, size, read_);
}

WriteResult WriteFileAtomically(const std::string& path, const std::string& content,
                                const WriteFaults& faults) {
    if (path.empty() || path.back() == '/')
        return {WriteResult::Status::NotFound, Describe(ENOENT)};

    const std::string target = ResolveTarget(path);
    mode_t mode = 0;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            return Failure(EISDIR);
        // rename() would replace a read-only file whenever the folder is writable; a file
        // without its owner's write permission counts as read-only even for root.
        if (::access(target.c_str(), W_OK) != 0)
            return Failure(errno);
        if ((existing.st_mode & S_IWUSR) == 0)
            return Failure(EACCES);
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string temporary = target + ".XXXXXX";
    Descriptor file{::mkstemp(temporary.data())};
    if (file.fd < 0)
        return Failure(errno);

    int error = 0;
    bool ok = ::fchmod(file.fd, mode) == 0 || (error = errno, false);
    ok = ok && WriteAll(file.fd, content, faults, error);
    ok = ok && (::fsync(file.fd) == 0 || (error = errno, false));
    if (ok) {
        const int fd = file.fd;
        file.fd = -1;
        ok = ::close(fd) == 0 || (error = errno, false);
    }
    if (ok && faults.failRename) {
        error = EIO;
        ok = false;
    }
    ok = ok && (::rename(temporary.c_str(), target.c_str()) == 0 || (error = errno, false));
    if (!ok) {
        ::unlink(temporary.c_str());
        return Failure(error);
    }

    // Make the rename itself durable; a failure here leaves a complete file either way.
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return {};
}

} // namespace glyphora
