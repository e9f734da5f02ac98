// The name offered for a saved word picture, and the picture as it is exported.
#include "print/WordImageExport.h"

#include <gtest/gtest.h>

namespace glyphora {
namespace {

struct NameCase {
    const char* notation;
    const char* name;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.notation << '"'; }
};

class ProposedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProposedName, IsTheNotationAsAPlainFileName) {
    EXPECT_EQ(ProposedImageName(GetParam().notation), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    WordImageExport, ProposedName,
    ::testing::Values(NameCase{"A1:D21*X1", "A1-D21-X1"},
                      NameCase{"G17 D21:X1 A1", "G17 D21-X1 A1"}, // blanks stay
                      NameCase{"A1-A2", "A1-A2"}, NameCase{"", ""},
                      // A name never leads out of the Images folder.
                      NameCase{"../../etc/x", "..-..-etc-x"}, NameCase{"A1\\D21", "A1-D21"},
                      NameCase{"..", ""}, NameCase{"A1\tD21", "A1-D21"}));

TEST(ExportedWordImage, KeepsTheSizeAndTurnsTransparencyWhite) {
    QImage picture(7, 5, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(3, 2, qRgba(0, 0, 0, 255));
    picture.setDotsPerMeterX(4 * 3780);
    picture.setDotsPerMeterY(4 * 3780);

    const QImage exported = ExportedWordImage(picture);

    EXPECT_EQ(exported.size(), QSize(7, 5));
    EXPECT_FALSE(exported.hasAlphaChannel());
    EXPECT_EQ(exported.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(exported.pixel(3, 2), qRgb(0, 0, 0));
    // The word's resolution, four times the screen's: its size in twips stays.
    EXPECT_EQ(exported.dotsPerMeterX(), 4 * 3780);
    EXPECT_EQ(exported.dotsPerMeterY(), 4 * 3780);
    EXPECT_TRUE(ExportedWordImage(QImage()).isNull());
}

} // namespace
} // namespace glyphora
