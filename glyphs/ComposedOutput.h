// OK in the compose window: the free arrangement turned into reading order, size and notations.
#pragma once

#include <array>
#include <string>

#include "glyphs/EnrichedNotation.h"
#include "glyphs/GlyphSlots.h"

namespace glyphora {

/// The compose window's boxes as OK sees them. `size` is each box's current size in twips;
/// `picture` says which picture a box shows, as the index of the box that showed it when OK
/// began. SwapSlots exchanges both with the rows, as the window exchanges the pictures.
struct ComposeBoxes {
    std::array<PictureSize, kSlotCount> size{};
    std::array<int, kSlotCount> picture{};

    ComposeBoxes() {
        for (int i = 0; i < kSlotCount; ++i)
            picture[i] = i;
    }
};

/// What OK hands the caller besides the slots.
struct ComposedWord {
    bool DialogOK = false;
    std::string ComposedNotation;         ///< codes in reading order joined by "-"
    std::string ComposedEnrichedNotation; ///< e.g. "G17(0,200) - X1(700,0) " (bare numbers)
};

/// OK. `slots` hold each box's Left and Top in window twips (columns 2 and 3, recorded by the
/// drags, Load and Get) and the codes; `boxes` the box sizes. With nothing placed (`totSelected`
/// below 1, or no slot filled) it returns DialogOK false and changes nothing: the window then
/// hides as on Cancel.
///
/// Otherwise the origin is the smallest Left and the smallest Top of the filled slots; every
/// filled slot's Left and Top become relative to it, so the word starts at 0,0; ComposedWidth and
/// ComposedHeight are the far edges minus the origin; the slots are put into reading order
/// (ReadingOrderSort); and both texts are built afresh from the filled slots in the new order, so a
/// second OK never doubles them. The boxes stay where they are on screen: the window only gives box
/// i the picture that box boxes.picture[i] had.
ComposedWord ComposeWord(GlyphSlots& slots, ComposeBoxes& boxes, int totSelected, bool leftToRight);

/// Puts the filled slots before the first empty one into reading order: glyphs that overlap
/// horizontally (each one's Left below 0.92 x the other's Left + width) are read from top to
/// bottom, the others in the writing direction. An exchange sort, as the order it gives for
/// three or more glyphs depends on it. Slots after the first empty one keep their places.
void ReadingOrderSort(GlyphSlots& slots, ComposeBoxes& boxes, bool leftToRight);

/// Exchanges slots a and b: their rows, their box sizes and their pictures.
void SwapSlots(GlyphSlots& slots, ComposeBoxes& boxes, int a, int b);

} // namespace glyphora
