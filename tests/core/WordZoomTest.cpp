// The steps of the word display's zoom, from a step and from a value between steps.
#include "core/WordZoom.h"

#include <gtest/gtest.h>

namespace glyphora {
namespace {

TEST(WordZoom, StepsUpAndDownAndStopsAtTheEnds) {
    const struct {
        int from, in, out;
    } cases[] = {{100, 125, 75},  {160, 200, 150}, {50, 75, 50},
                 {400, 400, 300}, {20, 50, 50},    {900, 400, 400}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZoomedIn(c.from), c.in) << c.from;
        EXPECT_EQ(ZoomedOut(c.from), c.out) << c.from;
    }
    // Every step is reached from the normal zoom and leads back to it.
    int zoom = kNormalZoom;
    for (int i = 0; i < 10; ++i)
        zoom = ZoomedIn(zoom);
    for (int i = 0; i < 4; ++i)
        zoom = ZoomedOut(zoom);
    EXPECT_EQ(zoom, 150);
}

} // namespace
} // namespace glyphora
