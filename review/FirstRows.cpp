// Open addressing with linear probing: the key hashes are already well spread, so their low bits
// pick the slot.
#include "review/FirstRows.h"

namespace glyphora::review {

FirstRows::FirstRows(const std::vector<std::uint64_t>& rowHashes) {
    std::size_t size = 16;
    while (size < 2 * rowHashes.size())
        size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
    for (std::size_t row = 0; row < rowHashes.size(); ++row) {
        const std::uint64_t hash = rowHashes[row];
        if (hash == 0)
            continue;
        std::size_t at = hash & mask_;
        while (slots_[at].hash != 0 && slots_[at].hash != hash)
            at = (at + 1) & mask_;
        if (slots_[at].hash == 0) {
            slots_[at] = {hash, static_cast<int>(row)};
            ++words_;
        }
    }
}

int FirstRows::Find(std::uint64_t hash) const {
    if (hash == 0)
        return -1;
    for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
        if (slots_[at].hash == hash)
            return slots_[at].row;
        if (slots_[at].hash == 0)
            return -1;
    }
}

} // namespace glyphora::review
