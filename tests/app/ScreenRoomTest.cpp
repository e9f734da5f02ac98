// Windows on a small screen: the main window never grows past the screen's available area, its
// word display scrolls for a word too large at the zoom, and the Lookup window scrolls where it
// does not fit. CTest runs it on a low laptop screen and on one of twice the scale.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "compose/Compose.h"
#include "compose/Lookup.h"
#include "tests/app/AppFixture.h"
#include "ui/Twips.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

// The enriched notation of `signs` A1 (20 x 30 pixels, 300 x 450 twips), one above the other
// or side by side.
std::string Signs(int signs, bool stacked) {
    std::string notation;
    for (int i = 0; i < signs; ++i)
        notation += std::string(i ? "- " : "") + "A1(" + std::to_string(stacked ? 0 : 300 * i) +
                    "," + std::to_string(stacked ? 450 * i : 0) + ") ";
    return notation;
}
std::string Column(int signs) {
    return Signs(signs, true);
}
std::string Row(int signs) {
    return Signs(signs, false);
}

QRect Available(const QWidget& window) {
    return window.screen()->availableGeometry();
}

QRect OnWindow(const QWidget& control) {
    return {control.mapTo(control.window(), QPoint(0, 0)), control.size()};
}

} // namespace

class ScreenRoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

    MainWindow& StartOn(const std::string& direction, const std::string& notation, int zoom) {
        app = std::make_unique<AppFixture>();
        SettingsText settings;
        settings.wordZoom = zoom;
        app->WriteSettings(settings);
        app->WriteDictionary("Words.gld", {Record({direction, "B", notation, "A1", "", "", ""}),
                                           Record({"L", "B", "A1(0,0) ", "A1", "", "", ""})});
        [&] { QVERIFY(app->Start()); }();
        app->main->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(app->main.get())); }();
        return *app->main;
    }

    // The window inside the screen, and every field, button and bar inside the window.
    static void CheckEverythingShown(MainWindow& main) {
        QVERIFY2(Available(main).contains(main.frameGeometry()),
                 qPrintable(QString("%1x%2 on %3x%4")
                                .arg(main.width())
                                .arg(main.height())
                                .arg(Available(main).width())
                                .arg(Available(main).height())));
        const QRect window = main.rect();
        for (QWidget* control : std::initializer_list<QWidget*>{
                 main.GardinerTxt(), main.TransLitTxt(), main.MeaningTxt(), main.CommentTxt(),
                 main.cmdNext(), main.txtNumber(), main.statusBar()})
            QVERIFY2(window.contains(OnWindow(*control)), qPrintable(control->objectName()));
        QVERIFY(!OnWindow(*main.DispAreaShp()).intersects(OnWindow(*main.GardinerTxt())));
    }

    static QScrollArea& Display(MainWindow& main) {
        return *static_cast<QScrollArea*>(main.DispAreaShp());
    }

private slots:
    void cleanup() { app.reset(); }

    void aWordThatFitsDoesNotScroll() {
        MainWindow& main = StartOn("L", Row(2), 100);
        CheckEverythingShown(main);
        QVERIFY(!Display(main).horizontalScrollBar()->isVisible());
        QVERIFY(!Display(main).verticalScrollBar()->isVisible());
    }

    // Zoom in step by step, as the user would, on a word taller than the screen allows.
    void aTallWordAtEveryZoomKeepsTheWindowOnTheScreen() {
        MainWindow& main = StartOn("L", Column(4), 100);
        for (int step = 0; step < 8; ++step) {
            main.RunCommand(Command::ZoomIn);
            CheckEverythingShown(main);
        }
        QCOMPARE(main.WordZoom(), 400);
        // 4 signs of 30 pixels at 400 %: the display area scrolls down to the last one.
        QScrollBar* down = Display(main).verticalScrollBar();
        QVERIFY(down->isVisible());
        QVERIFY(down->maximum() > 0);
        QLabel* last = main.mainGlyphPic(3);
        QVERIFY(Display(main).widget()->rect().contains(last->geometry()));
        down->setValue(down->maximum());
        QVERIFY(Display(main).viewport()->rect().contains(
            last->geometry().translated(Display(main).widget()->pos())));
        main.RunCommand(Command::ZoomReset);
        CheckEverythingShown(main);
        QVERIFY(!Display(main).verticalScrollBar()->isVisible());
    }

    void aWideWordScrollsAcrossFromWhereItIsRead_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("fromTheRight");
        QTest::newRow("written from the left") << "L" << false;
        QTest::newRow("written from the right") << "R" << true;
    }
    void aWideWordScrollsAcrossFromWhereItIsRead() {
        QFETCH(QString, direction);
        QFETCH(bool, fromTheRight);
        MainWindow& main = StartOn(direction.toStdString(), Row(16), 400);
        CheckEverythingShown(main);
        QScrollBar* across = Display(main).horizontalScrollBar();
        QVERIFY(across->isVisible());
        QCOMPARE(across->value(), fromTheRight ? across->maximum() : 0);
        for (int i = 0; i < 16; ++i) {
            QVERIFY(main.mainGlyphPic(i)->isVisibleTo(&main));
            QVERIFY(Display(main).widget()->rect().contains(main.mainGlyphPic(i)->geometry()));
        }
        // The next word is narrow again: the window springs back and nothing scrolls.
        main.RunCommand(Command::Next);
        CheckEverythingShown(main);
        QVERIFY(!across->isVisible());
    }

    // The glyph browser is taller than a screen of twice the scale.
    void theLookupWindowScrollsWhereItDoesNotFit() {
        MainWindow& main = StartOn("L", Row(2), 100);
        // What the Lookup window was like while it was shown.
        QRect frame;
        QRect available;
        bool scrolls = false;
        bool controlsThere = false;
        QTimer::singleShot(0, [&] {
            Compose* compose = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == "Compose" && window->isVisible())
                    compose = static_cast<Compose*>(window);
            if (!compose)
                return;
            QTimer::singleShot(50, [&, compose] {
                Lookup* lookup = compose->LookupWindow();
                if (!lookup)
                    return;
                frame = lookup->frameGeometry();
                available = Available(*lookup);
                scrolls = lookup->findChild<QScrollArea*>("ScrollingContent") != nullptr;
                controlsThere = lookup->cmbCategory->isVisibleTo(lookup) &&
                                lookup->txtTrans->isVisibleTo(lookup) &&
                                lookup->cmdGo->isVisibleTo(lookup);
                lookup->hide();
            });
            compose->Pick(0);
            compose->Cancel();
        });
        main.RunCommand(Command::NewWord);
        QVERIFY2(available.contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        QCOMPARE(scrolls, TwipsToPixels(8832) > available.height());
        // Every control is there to scroll to.
        QVERIFY(controlsThere);
    }
};

QTEST_MAIN(ScreenRoomTest)
#include "ScreenRoomTest.moc"
