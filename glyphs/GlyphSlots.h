// The arrangement of up to 21 glyph pictures of the word shown or composed.
#pragma once

#include <array>
#include <string>

namespace glyphora {

inline constexpr int kSlotCount = 21;

/// One slot: an empty code means the slot is empty.
struct GlyphSlot {
    int position = 0; ///< position in GlyphList when picked; 0 when read from a notation
    int left = 0;     ///< twips from the left edge of the arrangement
    int top = 0;      ///< twips from the top edge of the arrangement
    std::string code; ///< e.g. "A1"; empty when the slot is empty

    bool Filled() const { return !code.empty(); }
};

struct GlyphSlots {
    std::array<GlyphSlot, kSlotCount> slot;
    int ComposedWidth = 0;  ///< largest left + picture width over the filled slots
    int ComposedHeight = 0; ///< largest top + picture height over the filled slots

    /// Empties every slot. The codes are cleared in place, so that reading word after word into
    /// the same slots reuses their strings.
    void Clear() {
        for (GlyphSlot& s : slot) {
            s.position = s.left = s.top = 0;
            s.code.clear();
        }
    }
    int FilledCount() const {
        int n = 0;
        for (const auto& s : slot)
            n += s.Filled();
        return n;
    }
};

} // namespace glyphora
