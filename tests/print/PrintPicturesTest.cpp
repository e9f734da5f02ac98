// The pictures glyphora-cli print draws: the sharp twin chosen as the window chooses it, sizes
// from the headers, grey pictures in one byte a pixel, and a budget the held pictures keep to.
#include "print/PrintPictures.h"

#include <QtTest>

#include "tests/compose/FakeProgramFolder.h"

namespace glyphora {

class PrintPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheSharpTwinOfFourTimesTheSize() {
        testing::FakeProgramFolder folder;
        folder.WriteGlyph("A1", 20, 30);
        folder.WriteSharpGlyph("A1", 20, 30); // red, 80 x 120
        folder.WriteGlyph("A2", 10, 30);
        folder.WriteSharpGlyph("A2", 11, 30); // a twin of another picture: not taken
        folder.WriteGlyph("G17", 16, 16);     // no twin
        PrintPictures pictures(folder.Path());
        struct Case {
            const char* code;
            QSize drawn;
            int widthTwips;
            int heightTwips;
        };
        for (const Case& c : {Case{"A1", {80, 120}, 300, 450}, Case{"A2", {10, 30}, 150, 450},
                              Case{"G17", {16, 16}, 240, 240}}) {
            const CardPicture picture = pictures.Picture(true, true, c.code);
            QCOMPARE(picture.picture.size(), c.drawn);
            QCOMPARE(picture.width, c.widthTwips);
            QCOMPARE(picture.height, c.heightTwips);
        }
        // A grey picture takes a byte a pixel; the red twin keeps its colour.
        QCOMPARE(pictures.Picture(true, true, "G17").picture.format(), QImage::Format_Grayscale8);
        QVERIFY(pictures.Picture(true, true, "A1").picture.pixelColor(1, 1).red() > 200);
        const CardPicture missing = pictures.Picture(true, true, "Z9");
        QVERIFY(missing.picture.isNull());
        QCOMPARE(missing.width, 0);
        QVERIFY(pictures.Picture(true, true, "../../etc").picture.isNull());
    }

    // However many pictures a print draws, those held stay within the budget; one let go is read
    // again when it is drawn again.
    void keepsToItsBudget() {
        testing::FakeProgramFolder folder;
        const std::vector<std::string> codes = {"A1", "A2", "A3", "A4", "A5", "A6"};
        for (const std::string& code : codes)
            folder.WriteGlyph(code, 100, 100); // 10000 bytes each in grey
        PrintPictures pictures(folder.Path(), 25000);
        for (int round = 0; round < 3; ++round)
            for (const std::string& code : codes) {
                const CardPicture picture = pictures.Picture(true, true, code);
                QCOMPARE(picture.picture.size(), QSize(100, 100));
                QVERIFY(pictures.HeldBytes() <= 25000);
            }
        QVERIFY(pictures.HeldBytes() >= 20000);
    }
};

} // namespace glyphora

QTEST_MAIN(glyphora::PrintPicturesTest)
#include "PrintPicturesTest.moc"
