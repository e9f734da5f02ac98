// Window coordinates are twips; Qt works in logical pixels of 15 twips (96 logical dpi).
#pragma once

#include <cmath>

namespace glyphora {

inline constexpr int kTwipsPerPixel = 15;
/// The screen's 96 dots per inch, in dots per metre as pictures store their resolution.
inline constexpr int kScreenDotsPerMetre = 3780;

/// Twips to logical pixels, rounded to the nearest pixel.
inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
/// Logical pixels to twips.
inline int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace glyphora
