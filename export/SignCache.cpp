// An open table of the signs met so far, filled as they are first asked for.
#include "export/SignCache.h"

#include <cstring>

namespace glyphora {

namespace {

std::size_t Place(std::uint64_t bytes, std::size_t size) {
    std::uint64_t h = bytes * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
    return static_cast<std::size_t>(h) & (size - 1);
}

} // namespace

SignCache::SignCache(const UnicodeTables& tables, FolderPictureSizeOf sizes)
    : tables_(tables), sizes_(std::move(sizes)) {}

SignCache::Entry& SignCache::Find(std::string_view code) {
    if (code.empty() || code.size() > sizeof(std::uint64_t))
        return long_[std::string(code)];
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, code.data(), code.size());
    const auto length = static_cast<std::uint8_t>(code.size());
    for (std::size_t at = Place(bytes, short_.size());; at = (at + 1) & (short_.size() - 1)) {
        Entry& entry = short_[at];
        if (entry.length == length && entry.bytes == bytes)
            return entry;
        if (entry.length != 0)
            continue;
        if (2 * (shortCount_ + 1) > short_.size()) {
            Grow();
            return Find(code);
        }
        entry.bytes = bytes;
        entry.length = length;
        ++shortCount_;
        return entry;
    }
}

void SignCache::Grow() {
    std::vector<Entry> old(2 * short_.size());
    old.swap(short_);
    for (const Entry& entry : old)
        if (entry.length != 0)
            for (std::size_t at = Place(entry.bytes, short_.size());;
                 at = (at + 1) & (short_.size() - 1))
                if (short_[at].length == 0) {
                    short_[at] = entry;
                    break;
                }
}

char32_t SignCache::Point(std::string_view code) {
    Entry& entry = Find(code);
    if (!entry.pointKnown) {
        const UnicodeSign* sign = tables_.SignOfCode(code);
        entry.point = sign ? sign->point : 0;
        entry.pointKnown = true;
    }
    return entry.point;
}

PictureSize SignCache::Size(bool basicLibrary, bool leftDirection, const std::string& code) {
    Entry& entry = Find(code);
    const int which = (basicLibrary ? 2 : 0) + (leftDirection ? 1 : 0);
    const auto bit = static_cast<std::uint8_t>(1u << which);
    if (!(entry.sizesKnown & bit)) {
        entry.sizes[std::size_t(which)] = sizes_(basicLibrary, leftDirection, code);
        entry.sizesKnown |= bit;
    }
    return entry.sizes[std::size_t(which)];
}

} // namespace glyphora
