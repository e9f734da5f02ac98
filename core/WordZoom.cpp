// Zoom steps of the word display.
#include "core/WordZoom.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace glyphora {

namespace {

constexpr std::array kSteps{50, 75, 100, 125, 150, 200, 250, 300, 400};

} // namespace

int ZoomedIn(int percent) {
    for (int step : kSteps)
        if (step > percent)
            return step;
    return kSteps.back();
}

int ZoomedOut(int percent) {
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step)
        if (*step < percent)
            return *step;
    return kSteps.front();
}

int ZoomFromSetting(const std::string& value) {
    int percent = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    if (error != std::errc() || end != value.data() + value.size() || value.empty())
        return kNormalZoom;
    int nearest = kSteps.front();
    for (int step : kSteps)
        if (std::abs(step - percent) < std::abs(nearest - percent))
            nearest = step;
    return nearest;
}

} // namespace glyphora
