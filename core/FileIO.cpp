// Whole-file reads on POSIX: read into one buffer, or mapped for the tools.
#include "core/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iterator>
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

ReadResult Binary() {
    ReadResult result;
    result.status = ReadResult::Status::Failed;
    result.holdsNul = true;
    result.systemDescription = "holds binary data";
    return result;
}

// A file that is binary from its first bytes (a picture, a program, a sparse file of zeros)
// shows it in its first block, read before any memory is set aside for the whole file.
bool BeginsBinary(int fd, std::size_t size) {
    char head[64 * 1024];
    const ssize_t n = ::pread(fd, head, std::min(sizeof head, size), 0);
    return n > 0 && std::memchr(head, '\0', static_cast<std::size_t>(n)) != nullptr;
}

// Reads `size` bytes (fewer when the file shrank meanwhile). With `stopAtNul` it reads a block
// at a time into memory reserved, not yet touched, and gives up at the first block holding a NUL
// byte: a binary file costs one block, whatever its size.
ReadResult ReadAll(int fd, std::size_t size, std::string& content, bool stopAtNul = false) {
    constexpr std::size_t kBlock = std::size_t(4) << 20;
    ReadResult result;
    if (stopAtNul)
        content.reserve(size);
    else
        content.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const std::size_t want = stopAtNul ? std::min(kBlock, size - done) : size - done;
        if (stopAtNul)
            content.resize(done + want);
        const ssize_t n = ::read(fd, content.data() + done, want);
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
        if (stopAtNul && std::memchr(content.data() + done, '\0', static_cast<std::size_t>(n))) {
            content = std::string(); // gives back the memory reserved for the whole file
            return Binary();
        }
        done += static_cast<std::size_t>(n);
    }
    content.resize(done);
    return result;
}

ReadResult TooLarge(std::size_t size, std::size_t maxBytes) {
    ReadResult result;
    result.status = ReadResult::Status::Failed;
    result.tooLarge = true;
    result.fileSize = size;
    result.systemDescription =
        "the file is too large (" + SizeText(size) + ", at most " + SizeText(maxBytes) + ")";
    return result;
}

// Opens a file to be read as text: refused when larger than `maxBytes` or binary from its first
// block, before anything more is read. `size` receives its size.
ReadResult OpenTextFile(const std::string& path, std::size_t maxBytes, Descriptor& file,
                        std::size_t& size) {
    struct stat info {};
    ReadResult opened = OpenForReading(path, file, info);
    if (opened.status != ReadResult::Status::Ok)
        return opened;
    opened.identity = IdentityOf(info);
    size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes)
        return TooLarge(size, maxBytes);
    if (BeginsBinary(file.fd, size))
        return Binary();
    return opened;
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
    if (read.status == ReadResult::Status::Ok && !read.truncated) {
        read.identity = IdentityOf(info);
        read.identity.hash = ContentHash(content);
    }
    return read;
}

ReadResult ReadTextFile(const std::string& path, std::string& content, std::size_t maxBytes) {
    content.clear();
    Descriptor file;
    std::size_t size = 0;
    const ReadResult opened = OpenTextFile(path, maxBytes, file, size);
    if (opened.status != ReadResult::Status::Ok)
        return opened;
    ReadResult read = ReadAll(file.fd, size, content, true);
    read.fileSize = size;
    if (read.status == ReadResult::Status::Ok) {
        read.identity = opened.identity;
        read.identity.hash = ContentHash(content);
    }
    return read;
}

std::string SizeText(unsigned long long bytes) {
    if (bytes < 1000)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    const char* const units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
    double value = static_cast<double>(bytes) / 1000;
    std::size_t unit = 0;
    while (value >= 999.95 && unit + 1 < std::size(units)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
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

ReadResult FileContents::Open(const std::string& path, std::size_t maxBytes) {
    Release();
    Descriptor file;
    std::size_t size = 0;
    const ReadResult opened = OpenTextFile(path, maxBytes, file, size);
    if (opened.status != ReadResult::Status::Ok)
        return opened;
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
