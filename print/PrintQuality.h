// Print quality codes (-1 draft to -4 high, or a resolution) and the resolutions they ask for.
#pragma once

namespace glyphora {

inline constexpr int kDraftQuality = -1;
inline constexpr int kLowQuality = -2;
inline constexpr int kMediumQuality = -3;
inline constexpr int kHighQuality = -4;

/// Dots per inch a quality asks of the printer: draft 150, low 300, medium 600, high 1200; a
/// positive code is a resolution already; 0 for any other code (the printer's own).
constexpr int QualityResolution(int quality) {
    switch (quality) {
    case kDraftQuality:
        return 150;
    case kLowQuality:
        return 300;
    case kMediumQuality:
        return 600;
    case kHighQuality:
        return 1200;
    default:
        return quality > 0 ? quality : 0;
    }
}

/// The quality code of a printer's resolution: the code whose resolution it is, else the
/// resolution itself.
constexpr int ResolutionQuality(int dotsPerInch) {
    for (int quality = kDraftQuality; quality >= kHighQuality; --quality)
        if (QualityResolution(quality) == dotsPerInch)
            return quality;
    return dotsPerInch;
}

} // namespace glyphora
