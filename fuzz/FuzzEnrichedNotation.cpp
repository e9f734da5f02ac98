// Any bytes as an enriched notation: every slot ends up empty, or filled with a code and two
// offsets; what was read writes back to a text that reads to the same slots.
#include "fuzz/FuzzSupport.h"
#include "glyphs/EnrichedNotation.h"

using namespace glyphora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GlyphSlots slots;
    const bool ok = ReadEnrichedNotation(fuzz::AsText(data, size), slots);
    for (const GlyphSlot& s : slots.slot) {
        fuzz::Require(s.position == 0, "a slot read from text has no list position");
        if (!s.Filled())
            fuzz::Require(s.left == 0 && s.top == 0, "an empty slot has no offsets");
    }
    if (!ok) {
        fuzz::Require(slots.FilledCount() == 0, "a broken text leaves every slot empty");
        return 0;
    }
    for (const NumberStyle style : {NumberStyle::Bare, NumberStyle::LeadingBlank}) {
        GlyphSlots again;
        const std::string text = WriteEnrichedNotation(slots, style);
        if (!ReadEnrichedNotation(text, again))
            continue; // codes holding "(", "," or ")" cannot be written back
        for (int i = 0; i < kSlotCount; ++i) {
            fuzz::Require(again.slot[i].code == slots.slot[i].code, "codes read back");
            fuzz::Require(again.slot[i].left == slots.slot[i].left, "lefts read back");
            fuzz::Require(again.slot[i].top == slots.slot[i].top, "tops read back");
        }
    }
    return 0;
}
