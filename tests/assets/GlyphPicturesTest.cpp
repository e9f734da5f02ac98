// The generated glyph pictures: one per listed sign, library and direction, readable by Qt at
// the size the header gives, cropped to the ink, and mirrored between Left and Right; and their
// twins four times finer over the same crop.
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "glyphs/GifSize.h"
#include "glyphs/GlyphPicturePath.h"
#include "tests/assets/GeneratedData.h"

namespace glyphora {
namespace {

using testing::kAppFolder;

QImage Picture(bool basic, bool left, const std::string& code, const char* suffix = "") {
    const auto path = GlyphPicturePath(kAppFolder, basic, left, code, suffix);
    return path ? QImage(QString::fromStdString(*path)) : QImage();
}

// The mean of each 4 x 4 block of grey levels: the twin brought back to the picture's scale.
QImage ShrunkFourTimes(const QImage& sharp) {
    QImage grey = sharp.convertToFormat(QImage::Format_Grayscale8);
    QImage out(grey.width() / 4, grey.height() / 4, QImage::Format_Grayscale8);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int sum = 0;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx)
                    sum += grey.constScanLine(4 * y + dy)[4 * x + dx];
            out.scanLine(y)[x] = uchar(sum / 16);
        }
    return out;
}

// The largest difference of grey level between two grey pictures of one size, after a 3 x 3
// blur that forgives where an antialiased edge falls within a pixel.
int LargestDifference(const QImage& a, const QImage& b) {
    const auto blurred = [](const QImage& image, int x, int y) {
        int sum = 0, n = 0;
        for (int yy = std::max(y - 1, 0); yy <= std::min(y + 1, image.height() - 1); ++yy)
            for (int xx = std::max(x - 1, 0); xx <= std::min(x + 1, image.width() - 1); ++xx) {
                sum += image.constScanLine(yy)[xx];
                ++n;
            }
        return sum / n;
    };
    const QImage greyA = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage greyB = b.convertToFormat(QImage::Format_Grayscale8);
    int largest = 0;
    for (int y = 0; y < greyA.height(); ++y)
        for (int x = 0; x < greyA.width(); ++x)
            largest = std::max(largest, std::abs(blurred(greyA, x, y) - blurred(greyB, x, y)));
    return largest;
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

// The twin shows the same part of the sign as the picture, four times as wide and as high: a
// crop or an offset of its own would shift the print against the arrangement on screen. Every
// twin's size is read from its header; the drawings of the Basic twins are all compared, those
// of the much larger Extended library one in ten.
TEST_P(GeneratedPictures, EverySignHasASharpTwinOverTheSameCrop) {
    const bool basic = GetParam();
    std::size_t index = 0;
    for (const std::string& code : testing::LibraryCodes(basic)) {
        const auto size = ReadGifSizeTwips(*GlyphPicturePath(kAppFolder, basic, true, code));
        ASSERT_TRUE(size) << code;
        for (const bool left : {true, false}) {
            const auto sharpSize =
                ReadGifSizeTwips(*GlyphPicturePath(kAppFolder, basic, left, code, "@4x"));
            ASSERT_TRUE(sharpSize) << code;
            EXPECT_EQ(sharpSize->width, 4 * size->width) << code;
            EXPECT_EQ(sharpSize->height, 4 * size->height) << code;
        }
        if (!basic && index++ % 10 != 0)
            continue;
        const QImage sharp = Picture(basic, true, code, "@4x");
        ASSERT_EQ(sharp.size(), Picture(basic, true, code).size() * 4) << code;
        EXPECT_TRUE(sharp.isGrayscale()) << code;
        EXPECT_EQ(Picture(basic, false, code, "@4x"), sharp.mirrored(true, false)) << code;
        EXPECT_LE(LargestDifference(ShrunkFourTimes(sharp), Picture(basic, true, code)), 30)
            << code << " is not the picture drawn finer";
    }
}

TEST_P(GeneratedPictures, FoldersHoldOnlyTheListedSigns) {
    const bool basic = GetParam();
    const std::size_t listed = testing::LibraryCodes(basic).size();
    for (const char* direction : {"Left", "Right", "Left@4x", "Right@4x"}) {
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
