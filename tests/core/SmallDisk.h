// A small file system of its own for one test (a tmpfs), to fill a disk for real. Mounting needs
// root, which CI has; elsewhere the test is skipped.
#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace glyphora::testing {

class SmallDisk {
public:
    /// Mounts a tmpfs of `size` ("64k") at `folder`, made when missing. Mounted() says whether
    /// it worked, Why() why not.
    SmallDisk(const std::string& folder, const char* size) : at_(folder) {
        if (::geteuid() != 0) {
            why_ = "mounting a small file system needs root";
            return;
        }
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!mounted_)
            why_ = std::string("no tmpfs could be mounted here: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount(at_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Gives the disk a new size, keeping what it holds.
    bool Resize(const char* size) {
        const std::string options = std::string("size=") + size;
        return ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT, options.c_str()) == 0;
    }
    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }

private:
    std::string at_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace glyphora::testing
