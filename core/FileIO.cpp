// Whole-file reads on POSIX: read into one buffer, or mapped for the tools.
#include "core/FileIO.h"

#include <algorithm>
#include <cerrno>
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

ReadResult ReadFileContents(const std::string& path, std::string& content, std::size_t maxBytes) {
    content.clear();
    Descriptor file;
    struct stat info {};
    const ReadResult opened = OpenForReading(path, file, info);
    if (opened.status != ReadResult::Status::Ok)
        return opened;
    const auto size = static_cast<std::size_t>(info.st_size);
    ReadResult read = ReadAll(file.fd, std::min(size, maxBytes), content);
    read.truncated = read.status == ReadResult::Status::Ok && size > maxBytes;
    return read;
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

} // namespace glyphora
