// The generated glyph pictures: one per listed sign, library and direction, readable by Qt at
// the size the header gives, cropped to the ink, and mirrored between Left and Right.
#include <QImage>

#include <filesystem>

#include <gtest/gtest.h>

#include "glyphs/GifSize.h"
#include "glyphs/GlyphPicturePath.h"
#include "tests/assets/GeneratedData.h"

namespace glyphora {
namespace {

using testing::kAppFolder;

QImage Picture(bool basic, bool left, const std::string& code) {
    const auto path = GlyphPicturePath(kAppFolder, basic, left, code);
    return path ? QImage(QString::fromStdString(*path)) : QImage();
}

bool RowIsWhite(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) != 255)
            return false;
    return true;
}

bool ColumnIsWhite(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) != 255)
            return false;
    return true;
}

class GeneratedPictures : public ::testing::TestWithParam<bool> {};

TEST_P(GeneratedPictures, EveryListedSignHasBothReadablePictures) {
    const bool basic = GetParam();
    for (const std::string& code : testing::LibraryCodes(basic)) {
        const QImage left = Picture(basic, true, code);
        const QImage right = Picture(basic, false, code);
        ASSERT_FALSE(left.isNull()) << code;
        ASSERT_FALSE(right.isNull()) << code;
        const auto size = ReadGifSizeTwips(*GlyphPicturePath(kAppFolder, basic, true, code));
        ASSERT_TRUE(size) << code;
        EXPECT_EQ(left.width() * 15, size->width) << code;
        EXPECT_EQ(left.height() * 15, size->height) << code;
        EXPECT_TRUE(left.isGrayscale()) << code;
        EXPECT_EQ(right, left.mirrored(true, false)) << code << " Right is not Left mirrored";
        // Cropped to the ink with one white pixel around it.
        const int w = left.width(), h = left.height();
        ASSERT_GE(w, 3) << code;
        ASSERT_GE(h, 3) << code;
        EXPECT_TRUE(RowIsWhite(left, 0) && RowIsWhite(left, h - 1) && ColumnIsWhite(left, 0) &&
                    ColumnIsWhite(left, w - 1))
            << code << " has no white margin";
        EXPECT_FALSE(RowIsWhite(left, 1) || RowIsWhite(left, h - 2) || ColumnIsWhite(left, 1) ||
                     ColumnIsWhite(left, w - 2))
            << code << " is not cropped to its ink";
    }
}

TEST_P(GeneratedPictures, FoldersHoldOnlyTheListedSigns) {
    const bool basic = GetParam();
    const std::size_t listed = testing::LibraryCodes(basic).size();
    for (const char* direction : {"Left", "Right"}) {
        const auto folder =
            std::filesystem::path(kAppFolder) / (basic ? "Basic" : "Extended") / direction;
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            files += entry.is_regular_file();
        EXPECT_EQ(files, listed) << folder;
    }
}

TEST_P(GeneratedPictures, ShareOneScaleWithTheSeatedManFortyPixelsHigh) {
    const bool basic = GetParam();
    const QImage man = Picture(basic, true, "A1");
    EXPECT_NEAR(man.height() - 2, 40, 1);
    // A flat sign stays low and a stroke stays thin at that scale.
    EXPECT_LT(Picture(basic, true, "N35").height() * 2, man.height());
    EXPECT_LT(Picture(basic, true, "Z1").width() * 2, man.width());
}

INSTANTIATE_TEST_SUITE_P(Libraries, GeneratedPictures, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Basic" : "Extended"; });

} // namespace
} // namespace glyphora
