// Reading a GIF's logical screen size from its first ten bytes.
#include "glyphs/GifSize.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "glyphs/GlyphPicturePath.h"

namespace glyphora {
namespace {

constexpr int kTwipsPerPixel = 15; // 1440 twips per inch at 96 logical dots per inch

// A well-mixed place for a short code in the open table (the finaliser of MurmurHash3).
std::size_t Place(std::uint64_t bytes, std::uint32_t tag) {
    std::uint64_t h = bytes ^ (static_cast<std::uint64_t>(tag) << 56 | tag);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return static_cast<std::size_t>(h);
}

} // namespace

std::optional<PictureSize> ReadGifSizeTwips(const std::string& path) {
    // Plain system calls: the commands that flip or order every word open thousands of pictures.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    unsigned char header[10];
    std::size_t got = 0;
    while (got < sizeof header) {
        const ssize_t n = ::read(fd, header + got, sizeof header - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got < sizeof header)
        return std::nullopt;
    const std::string_view signature(reinterpret_cast<const char*>(header), 6);
    if (signature != "GIF87a" && signature != "GIF89a")
        return std::nullopt;
    const int width = header[6] | header[7] << 8;
    const int height = header[8] | header[9] << 8;
    if (width == 0 || height == 0)
        return std::nullopt;
    return PictureSize{width * kTwipsPerPixel, height * kTwipsPerPixel};
}

PictureSize GifSizeCache::Read(bool basicLibrary, bool leftDirection,
                               const std::string& code) const {
    if (const auto path = GlyphPicturePath(appFolder_, basicLibrary, leftDirection, code))
        return ReadGifSizeTwips(*path).value_or(PictureSize{});
    return {};
}

PictureSize GifSizeCache::Size(bool basicLibrary, bool leftDirection, const std::string& code) {
    if (code.size() > sizeof(std::uint64_t)) {
        auto& cache = long_[basicLibrary][leftDirection];
        if (const auto found = cache.find(code); found != cache.end())
            return found->second;
        const PictureSize size = Read(basicLibrary, leftDirection, code);
        cache.emplace(code, size);
        return size;
    }
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, code.data(), code.size());
    const std::uint32_t tag = (static_cast<std::uint32_t>(code.size()) + 1) |
                              static_cast<std::uint32_t>(basicLibrary) << 8 |
                              static_cast<std::uint32_t>(leftDirection) << 9;
    const std::size_t mask = short_.size() - 1;
    std::size_t at = Place(bytes, tag) & mask;
    while (short_[at].tag != 0) {
        if (short_[at].bytes == bytes && short_[at].tag == tag)
            return short_[at].size;
        at = (at + 1) & mask;
    }
    const PictureSize size = Read(basicLibrary, leftDirection, code);
    short_[at] = {bytes, tag, size};
    // At most half full, so that a search meets a free place soon.
    if (++shortCount_ * 2 > short_.size())
        GrowShort();
    return size;
}

void GifSizeCache::GrowShort() {
    std::vector<ShortEntry> old(short_.size() * 2);
    old.swap(short_);
    const std::size_t mask = short_.size() - 1;
    for (const ShortEntry& entry : old) {
        if (entry.tag == 0)
            continue;
        std::size_t at = Place(entry.bytes, entry.tag) & mask;
        while (short_[at].tag != 0)
            at = (at + 1) & mask;
        short_[at] = entry;
    }
}

} // namespace glyphora
