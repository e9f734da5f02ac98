// The natural size of a glyph picture from its GIF header, and the cache of sizes.
#include "glyphs/GifSize.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/core/TempFolder.h"

namespace glyphora {
namespace {

// Two string literals joined at compile time, so the macro has to expand to a literal.
const std::string kData = GLYPHORA_TEST_DATA "/glyphs";

TEST(ReadGifSizeTwips, PixelsTimesFifteen) {
    const auto a1 = ReadGifSizeTwips(kData + "/app/Basic/Left/A/A1.GIF");
    ASSERT_TRUE(a1);
    // 40 by 36 pixels at 15 twips each.
    EXPECT_EQ(a1->width, 600);
    EXPECT_EQ(a1->height, 540);
    const auto g17 = ReadGifSizeTwips(kData + "/app/Basic/Left/G/G17.GIF"); // a GIF87a
    ASSERT_TRUE(g17);
    // 4500 twips are 300 pixels, stored as 44 + 1 * 256; the low byte alone would give 660.
    EXPECT_EQ(g17->width, 4500) << "the width is little-endian over two bytes";
    EXPECT_EQ(g17->height, 30);
}

TEST(ReadGifSizeTwips, RefusesWhatIsNoGif) {
    EXPECT_FALSE(ReadGifSizeTwips(kData + "/missing.GIF"));
    EXPECT_FALSE(ReadGifSizeTwips(kData + "/not-a-gif.GIF"));
    EXPECT_FALSE(ReadGifSizeTwips(kData + "/truncated.GIF"));
    EXPECT_FALSE(ReadGifSizeTwips(kData + "/app")) << "a folder";
}

TEST(GifSizeCache, ReadsEachLibraryAndDirectionApart) {
    GifSizeCache cache(kData + "/app");
    EXPECT_EQ(cache.Size(true, true, "A1").width, 600);
    // The same code has another width in the other direction, so a cache that ignored the
    // direction would answer 600 here.
    EXPECT_EQ(cache.Size(true, false, "A1").width, 570);
    // The cache reports a missing picture as width 0, where ReadGifSizeTwips returns an empty
    // result.
    EXPECT_EQ(cache.Size(false, true, "A1").width, 0) << "no Extended pictures in the fixture";
    EXPECT_EQ(cache.Size(true, true, "../Left/A/A1").width, 0);
}

TEST(GifSizeCache, ReadsEachFileOnce) {
    // A folder of its own: CTest runs the cases of this binary side by side.
    const testing::TempFolder temp;
    const std::filesystem::path folder = temp.path();
    std::filesystem::create_directories(folder / "Basic/Left/A");
    const auto picture = folder / "Basic/Left/A/A1.GIF";
    std::filesystem::copy_file(kData + "/app/Basic/Left/A/A1.GIF", picture);

    GifSizeCache cache(folder.string());
    EXPECT_EQ(cache.Size(true, true, "A1").width, 600);
    EXPECT_EQ(cache.Size(true, true, "B1").width, 0);
    // From here a second look at the disk would show: A1 would drop to 0, and B1, now a copy of
    // G17, would become 4500.
    std::filesystem::remove(picture);
    std::filesystem::copy_file(kData + "/app/Basic/Left/G/G17.GIF", folder / "Basic/Left/A/B1.GIF");
    EXPECT_EQ(cache.Size(true, true, "A1").width, 600);
    EXPECT_EQ(cache.Size(true, true, "B1").width, 0) << "a missing picture is remembered too";
}

} // namespace
} // namespace glyphora
