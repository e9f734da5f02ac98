// Print quality codes and the printer resolutions they stand for, both ways.
#include "print/PrintQuality.h"

#include <gtest/gtest.h>

namespace glyphora {
namespace {

TEST(PrintQuality, CodesAskForResolutions) {
    EXPECT_EQ(QualityResolution(kDraftQuality), 150);
    EXPECT_EQ(QualityResolution(kLowQuality), 300);
    EXPECT_EQ(QualityResolution(kMediumQuality), 600);
    EXPECT_EQ(QualityResolution(kHighQuality), 1200);
    // A positive code is a resolution already; anything else leaves the printer's own.
    EXPECT_EQ(QualityResolution(720), 720);
    EXPECT_EQ(QualityResolution(0), 0);
    EXPECT_EQ(QualityResolution(-5), 0);
}

TEST(PrintQuality, ResolutionsReadBackAsCodes) {
    for (int code = kDraftQuality; code >= kHighQuality; --code)
        EXPECT_EQ(ResolutionQuality(QualityResolution(code)), code);
    EXPECT_EQ(ResolutionQuality(720), 720);
}

} // namespace
} // namespace glyphora
