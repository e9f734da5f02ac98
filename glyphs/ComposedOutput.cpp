// The arithmetic of OK: origin, far edges, reading order and the two notation texts.
#include "glyphs/ComposedOutput.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace glyphora {
namespace {

// Glyphs are taken as one column when each one starts left of 92% of the other's right edge, so
// signs that only touch at their edges still read side by side.
constexpr double kOverlapFactor = 0.92;

bool Overlap(int lj, int wj, int lk, int wk) {
    return lk < kOverlapFactor * (lj + wj) && lj < kOverlapFactor * (lk + wk);
}

} // namespace

void SwapSlots(GlyphSlots& slots, ComposeBoxes& boxes, int a, int b) {
    std::swap(slots.slot[a], slots.slot[b]);
    std::swap(boxes.size[a], boxes.size[b]);
    std::swap(boxes.picture[a], boxes.picture[b]);
}

void ReadingOrderSort(GlyphSlots& slots, ComposeBoxes& boxes, bool leftToRight) {
    int last = kSlotCount - 1;
    for (int i = 0; i < kSlotCount; ++i)
        if (!slots.slot[i].Filled()) {
            last = i - 1;
            break;
        }
    for (int j = 0; j < last; ++j)
        for (int k = j + 1; k <= last; ++k) {
            const GlyphSlot& sj = slots.slot[j];
            const GlyphSlot& sk = slots.slot[k];
            bool swap;
            if (Overlap(sj.left, boxes.size[j].width, sk.left, boxes.size[k].width))
                swap = sj.top > sk.top;
            else
                swap = leftToRight ? sj.left > sk.left : sj.left < sk.left;
            if (swap)
                SwapSlots(slots, boxes, j, k);
        }
}

ComposedWord ComposeWord(GlyphSlots& slots, ComposeBoxes& boxes, int totSelected,
                         bool leftToRight) {
    ComposedWord word;
    if (totSelected < 1 || slots.FilledCount() == 0)
        return word;
    word.DialogOK = true;

    // The word starts at its leftmost and topmost glyph, wherever it was arranged in the window:
    // every stored word begins at 0,0.
    int originLeft = std::numeric_limits<int>::max();
    int originTop = std::numeric_limits<int>::max();
    // The far edges start below every glyph rather than at 0: a glyph dragged beyond the
    // window's left or top edge must not widen the word by the distance it lies outside.
    int maxRight = std::numeric_limits<int>::min();
    int maxBottom = std::numeric_limits<int>::min();
    for (int i = 0; i < kSlotCount; ++i) {
        const GlyphSlot& s = slots.slot[i];
        if (!s.Filled())
            continue;
        originLeft = std::min(originLeft, s.left);
        originTop = std::min(originTop, s.top);
        maxRight = std::max(maxRight, s.left + boxes.size[i].width);
        maxBottom = std::max(maxBottom, s.top + boxes.size[i].height);
    }
    for (GlyphSlot& s : slots.slot)
        if (s.Filled()) {
            s.left -= originLeft;
            s.top -= originTop;
        }
    slots.ComposedWidth = maxRight - originLeft;
    slots.ComposedHeight = maxBottom - originTop;

    ReadingOrderSort(slots, boxes, leftToRight);

    for (const GlyphSlot& s : slots.slot)
        if (s.Filled())
            word.ComposedNotation += (word.ComposedNotation.empty() ? "" : "-") + s.code;
    word.ComposedEnrichedNotation = WriteEnrichedNotation(slots, NumberStyle::Bare);
    return word;
}

} // namespace glyphora
