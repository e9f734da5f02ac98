// The zoom of the main window's word display: the steps it takes and its setting.
#pragma once

#include <string>

namespace glyphora {

/// The zoom the word display starts with and returns to, in percent.
inline constexpr int kNormalZoom = 100;

/// The next step up from `percent` (50, 75, 100, 125, 150, 200, 250, 300, 400); the largest
/// stays.
int ZoomedIn(int percent);
/// The next step down; the smallest stays.
int ZoomedOut(int percent);
/// The zoom a settings value names: a whole number of percent, brought to the nearest step;
/// kNormalZoom for anything else.
int ZoomFromSetting(const std::string& value);

} // namespace glyphora
