// How a glyph box draws its picture on screens of every density: from the sharp twin's own
// pixels at the box's size, the active empty box framed, the focused box marked.
#include <QtTest>

#include "compose/GlyphBox.h"

using namespace glyphora;

namespace {

// A twin four times finer than a 10 x 20 picture: red, with one black pixel of the picture's
// scale (4 x 4 of its own) in the top-left corner.
QImage Twin() {
    QImage twin(40, 80, QImage::Format_RGB32);
    twin.fill(Qt::red);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            twin.setPixel(x, y, qRgb(0, 0, 0));
    twin.setDevicePixelRatio(4);
    return twin;
}

bool Dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 60;
}

int DarkInColumn(const QImage& image, int x) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        dark += qGray(image.pixel(x, y)) < 180;
    return dark;
}

} // namespace

class GlyphBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The corner pixel covers one pixel of the picture's scale, which is as many pixels of the
    // screen as its density says: a twin drawn at the wrong scale covers more or fewer.
    void drawsTheTwinAtTheNaturalSizeInTheScreensPixels() {
        QWidget window;
        GlyphBox box(&window, 0, 0, 612, 612);
        box.SetPicture(Twin());
        QCOMPARE(box.size(), QSize(10, 20));
        window.show();
        const QImage shot = box.grab().toImage();
        const qreal ratio = box.devicePixelRatioF();
        QCOMPARE(shot.size(), (QSizeF(10, 20) * ratio).toSize());
        const int covered = qRound(ratio);
        QVERIFY(Dark(shot, 0, 0));
        QVERIFY(Dark(shot, covered - 1, covered - 1));
        QVERIFY(!Dark(shot, covered, covered));
        QVERIFY(!Dark(shot, shot.width() / 2, shot.height() / 2));
    }

    void aSmallerBoxShowsTheWholePictureSmaller() {
        QWidget window;
        GlyphBox box(&window, 0, 0, 612, 612);
        box.SetPicture(Twin());
        box.resize(5, 10);
        window.show();
        const QImage shot = box.grab().toImage();
        QCOMPARE(shot.size(), (QSizeF(5, 10) * box.devicePixelRatioF()).toSize());
        QCOMPARE(QColor(shot.pixel(shot.width() - 1, shot.height() - 1)).red(), 255);
        QCOMPARE(box.Picture().size(), QSize(40, 80)); // a pick takes the whole picture
    }

    // The empty box a double-click fills shows a frame; a disabled one shows none.
    void theActiveEmptyBoxIsFramed() {
        QWidget window;
        GlyphBox active(&window, 0, 0, 612, 612);
        GlyphBox inactive(&window, 1000, 0, 612, 612);
        for (GlyphBox* box : {&active, &inactive})
            box->SetBackground(Qt::white);
        inactive.setEnabled(false);
        window.show();
        const QImage a = active.grab().toImage();
        const QImage b = inactive.grab().toImage();
        QVERIFY(DarkInColumn(a, 0) > a.height() / 3);
        QCOMPARE(DarkInColumn(b, 0), 0);
    }

    void theFocusedBoxIsMarked() {
        QWidget window;
        GlyphBox box(&window, 0, 0, 612, 612);
        box.SetPicture(Twin());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = box.grab().toImage();
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        const QImage focused = box.grab().toImage();
        QVERIFY(focused != before);
        const QColor edge = focused.pixelColor(focused.width() - 1, focused.height() / 2);
        QCOMPARE(edge, box.palette().color(QPalette::Highlight));
    }
};

QTEST_MAIN(GlyphBoxTest)
#include "GlyphBoxTest.moc"
