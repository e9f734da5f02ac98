// The signs of a word from its arrangement, or from its Gardiner notation when it has none.
#include "export/WordSigns.h"

#include "glyphs/LayoutGrouping.h"

namespace glyphora {

void WordSigns::ReadArrangement(std::span<const PictureSize, kSlotCount> pictures,
                                bool leftToRight) {
    const SlotReading reading = ReadSlotGrouping(slots_, pictures, leftToRight);
    for (std::size_t s = 0; s < std::size_t(reading.count); ++s) {
        codes_.push_back(slots_.slot[reading.slot[s]].code);
        joins_.push_back(reading.join[s]);
    }
}

void WordSigns::ReadGardinerNotation(std::string_view notation) {
    gardiner_ = ReadMdc(notation);
    for (const MdcSign& sign : gardiner_.signs) {
        codes_.push_back(sign.text);
        joins_.push_back(codes_.size() == 1 ? SignJoin::NewGroup : sign.join);
    }
}

Quadrats WordSigns::Grouping() const {
    return QuadratsOfJoins(std::vector<std::string>(codes_.begin(), codes_.end()), joins_);
}

void WordSigns::AppendMdc(std::string& out) const {
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        if (i > 0)
            out += joins_[i] == SignJoin::NewGroup ? '-' : joins_[i] == SignJoin::Below ? ':' : '*';
        out += codes_[i];
    }
}

} // namespace glyphora
