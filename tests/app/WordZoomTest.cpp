// The zoom of the word display: glyphs drawn larger from their sharp twins, the display area and
// the window growing with them, the arrangement and the notation untouched, the zoom kept in the
// settings. CTest runs it on a normal screen and on one of twice the density.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/app/AppFixture.h"
#include "ui/Twips.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

// Where the word display and what stands below it are, and what the first glyph box shows.
struct Layout {
    QSize box0;
    QSize box1;
    int between = 0; ///< from the first box to the second
    int displayHeight = 0;
    int meaningTop = 0;
    int windowHeight = 0;
    QString notation;
    std::vector<QPoint> places; ///< ShownGlyphAt(i).box
    bool operator==(const Layout&) const = default;
};

Layout LayoutOf(const MainWindow& main) {
    Layout l;
    l.box0 = main.mainGlyphPic(0)->size();
    l.box1 = main.mainGlyphPic(1)->size();
    l.between = main.mainGlyphPic(1)->x() - main.mainGlyphPic(0)->x();
    l.displayHeight = main.DispAreaShp()->height();
    l.meaningTop = main.MeaningTxt()->y();
    l.windowHeight = main.height();
    l.notation = main.RichGardinerlbl()->text();
    for (int i = 0; i < 2; ++i)
        l.places.push_back(main.ShownGlyphAt(i).box);
    return l;
}

QColor Middle(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class WordZoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

    // Row 0 of the fixture is A1 (20 x 30 pixels) and A2 (10 x 30) 300 twips to its right;
    // only A1 has a sharp twin.
    void StartWithTwin(int zoom = 100) {
        app = std::make_unique<AppFixture>();
        app->folder.WriteSharpGlyph("A1", 20, 30);
        SettingsText settings;
        settings.wordZoom = zoom;
        app->WriteSettings(settings);
        QVERIFY(app->Start());
        app->main->show();
    }

private slots:
    void cleanup() { app.reset(); }

    void zoomDrawsTheGlyphsLargerAndKeepsTheArrangement() {
        StartWithTwin();
        MainWindow& main = *app->main;
        const Layout normal = LayoutOf(main);
        QCOMPARE(normal.box0, QSize(20, 30));
        QCOMPARE(normal.between, 20);

        for (int i = 0; i < 3; ++i) // 125, 150, 200
            main.RunCommand(Command::ZoomIn);
        QCOMPARE(main.WordZoom(), 200);
        const Layout zoomed = LayoutOf(main);
        QCOMPARE(zoomed.box0, QSize(40, 60));
        QCOMPARE(zoomed.box1, QSize(20, 60));
        QCOMPARE(zoomed.between, 40);
        // The display area grows, and what stands below it moves down as much, the window too.
        const int growth = TwipsToPixels(2532 + 1200) - TwipsToPixels(2532);
        QCOMPARE(zoomed.displayHeight, normal.displayHeight + growth);
        QCOMPARE(zoomed.meaningTop, normal.meaningTop + growth);
        QCOMPARE(zoomed.windowHeight, normal.windowHeight + growth);
        // Positions stay in twips: the notation, and what Edit and printing take, are the same.
        QCOMPARE(zoomed.notation, normal.notation);
        QCOMPARE(zoomed.places, normal.places);
        QCOMPARE(main.ShownGlyphAt(0).width, 300);

        main.RunCommand(Command::ZoomReset);
        QCOMPARE(main.WordZoom(), 100);
        QCOMPARE(LayoutOf(main), normal);
    }

    // On any screen the glyph is drawn in the screen's own pixels: from the sharp twin (red
    // here) wherever the picture itself would have to be enlarged, which blurs it.
    void glyphsAreDrawnInTheScreensPixelsFromTheirTwin() {
        StartWithTwin(150);
        MainWindow& main = *app->main;
        const qreal ratio = main.devicePixelRatioF();
        for (int zoom : {150, 100, 400}) {
            main.SetWordZoom(zoom);
            const QPixmap a1 = main.mainGlyphPic(0)->pixmap();
            QCOMPARE(a1.devicePixelRatio(), ratio);
            QCOMPARE(a1.size(), (QSizeF(20, 30) * (zoom / 100.0) * ratio).toSize());
            const bool enlarged = zoom * ratio != 100;
            QCOMPARE(Middle(a1), enlarged ? QColor(Qt::red) : QColor(Qt::black));
            // A2 has no twin: it is drawn from its picture, as before.
            QCOMPARE(Middle(main.mainGlyphPic(1)->pixmap()), QColor(Qt::black));
        }
        // The word's picture for export is drawn from the twin at every zoom.
        const QImage& picture = main.WordPicture();
        QCOMPARE(picture.pixelColor(4 * TwipsToPixels(32 + 150), 4 * TwipsToPixels(32 + 225)),
                 QColor(Qt::red));
    }

    void theZoomIsKeptInTheSettings() {
        StartWithTwin(250);
        QCOMPARE(app->main->WordZoom(), 250);
        QCOMPARE(app->main->mainGlyphPic(0)->size(), QSize(50, 75));
        app->main->RunCommand(Command::ZoomOut);
        app->main->close();
        QVERIFY(app->ReadFile("System/Settings.gls").find("\r\nWord Zoom = 200\r\n") !=
                std::string::npos);
    }

    // "+" shares its key with "=": Ctrl with either zooms in.
    void ctrlEqualsZoomsInToo() {
        StartWithTwin();
        QVERIFY(QTest::qWaitForWindowActive(app->main.get()));
        app->main->cmdNext()->setFocus();
        QTest::keySequence(app->main->cmdNext(), QKeySequence("Ctrl+="));
        QCOMPARE(app->main->WordZoom(), 125);
        QTest::keySequence(app->main->MeaningTxt(), QKeySequence("Ctrl+-"));
        QCOMPARE(app->main->WordZoom(), 100);
    }
};

QTEST_MAIN(WordZoomTest)
#include "WordZoomTest.moc"
