// ShowWord, PaintWordPicture and the position bar: pictures, centring, window width, fields.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/app/AppFixture.h"
#include "ui/Twips.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

// Where a glyph box stands on the window's surface (it stands on the display area's canvas).
QRect OnSurface(const QWidget& box) {
    return {box.mapTo(box.window()->findChild<QWidget*>("MainSurface"), QPoint(0, 0)), box.size()};
}

int VisibleGlyphBoxes(const MainWindow& main) {
    int n = 0;
    for (int i = 0; i < kSlotCount; ++i)
        n += main.mainGlyphPic(i)->isVisibleTo(&main);
    return n;
}

} // namespace

class WordDisplayTest : public QObject {
    Q_OBJECT

    // Starts on a dictionary of the given records.
    std::unique_ptr<AppFixture> StartOn(const std::vector<std::string>& records) {
        auto app = std::make_unique<AppFixture>();
        app->WriteDictionary("Words.gld", records);
        if (!app->Start())
            return nullptr;
        return app;
    }

private slots:
    void fewerGlyphsHideTheRest() {
        auto app = StartOn(
            {Record({"L", "B", "A1(0,0) - A2(300,0) - G17(450,0) - D21(690,0) - A1(1140,0) ", "",
                     "", "", ""}),
             Record({"L", "B", "A1(0,0) - A2(300,0) ", "", "", "", ""})});
        QVERIFY(app);
        QCOMPARE(VisibleGlyphBoxes(*app->main), 5);
        app->main->RunCommand(Command::Next);
        QCOMPARE(VisibleGlyphBoxes(*app->main), 2);
        for (int i = 2; i < kSlotCount; ++i)
            QVERIFY(!app->main->mainGlyphPic(i)->isVisibleTo(app->main.get()));
    }

    // Two glyphs side by side, 450 twips wide and 450 high, centred in the display area.
    void glyphsAreCentredInTheDisplayArea() {
        auto app = StartOn({Record({"L", "B", "A1(0,0) - A2(300,0) ", "A1-A2", "", "", ""})});
        QVERIFY(app);
        const GlyphSlots& shown = SlotsOf(app->main->Context());
        QCOMPARE(shown.ComposedWidth, 450);
        QCOMPARE(shown.ComposedHeight, 450);
        const double cx = 120 + (6960 - 500) / 2.0; // 3350
        const double cy = 480 + 2532 / 2.0;         // 1746
        QLabel* a1 = app->main->mainGlyphPic(0);
        QLabel* a2 = app->main->mainGlyphPic(1);
        QCOMPARE(OnSurface(*a1).topLeft(),
                 QPoint(TwipsToPixels(cx - 225), TwipsToPixels(cy - 225)));
        QCOMPARE(OnSurface(*a2).topLeft(),
                 QPoint(TwipsToPixels(cx - 225 + 300), TwipsToPixels(cy - 225)));
        QCOMPARE(a1->size(), QSize(20, 30));
        QCOMPARE(a2->size(), QSize(10, 30));
        const QRect area = app->main->DispAreaShp()->geometry();
        QVERIFY(area.contains(OnSurface(*a1)) && area.contains(OnSurface(*a2)));
        QCOMPARE(app->main->RichGardinerlbl()->text(), QString("A1(0,0) - A2(300,0) "));
    }

    void windowWidthFollowsTheWord_data() {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("composed");
        QTest::newRow("no glyph") << "" << 6960 << 0;
        QTest::newRow("narrow word") << "A1(0,0) " << 6960 << 300;
        // A1 at 7700 is 300 wide: 8000 twips, so 8000 + 120 + 500.
        QTest::newRow("8000 twips wide") << "A2(0,0) - A1(7700,0) " << 8620 << 8000;
        // Wider than the display area of the smallest window, though narrower than the window.
        QTest::newRow("6600 twips wide") << "A2(0,0) - A1(6300,0) " << 7220 << 6600;
    }
    void windowWidthFollowsTheWord() {
        QFETCH(QString, notation);
        QFETCH(int, width);
        QFETCH(int, composed);
        auto app = StartOn({Record({"L", "B", notation.toStdString(), "", "", "", ""})});
        QVERIFY(app);
        QCOMPARE(SlotsOf(app->main->Context()).ComposedWidth, composed);
        QCOMPARE(app->main->WidthTwips(), width);
        QCOMPARE(app->main->width(), TwipsToPixels(width));
        QCOMPARE(app->main->DispAreaShp()->width(), TwipsToPixels(width - 500));
    }

    // A narrow word after a wide one brings the window back to 6960.
    void narrowWordSpringsBack() {
        auto app = StartOn({Record({"L", "B", "A2(0,0) - A1(7700,0) ", "", "", "", ""}),
                            Record({"L", "B", "A1(0,0) ", "", "", "", ""})});
        QVERIFY(app);
        QCOMPARE(app->main->WidthTwips(), 8620);
        app->main->RunCommand(Command::Next);
        QCOMPARE(app->main->WidthTwips(), 6960);
    }

    void positionBar_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("barTwips");
        QTest::newRow("first of eleven") << 0 << 0;
        QTest::newRow("middle") << 5 << (6960 - 400) / 2;
        QTest::newRow("last of eleven") << 10 << 6960 - 400;
    }
    void positionBar() {
        QFETCH(int, row);
        QFETCH(int, barTwips);
        std::vector<std::string> records;
        for (int i = 0; i <= 10; ++i)
            records.push_back(Record({"L", "B", "", "", "", std::to_string(i), ""}));
        auto app = StartOn(records);
        QVERIFY(app);
        app->main->Document().SetCurrentWord(row);
        app->main->ShowWord();
        QCOMPARE(app->main->shpProgress()->width(), TwipsToPixels(barTwips));
    }

    void oneWordDictionaryShowsAnEmptyBar() {
        auto app = StartOn({Record({"L", "B", "A1(0,0) ", "A1", "", "man", ""})});
        QVERIFY(app);
        app->main->RunCommand(Command::Last);
        QCOMPARE(app->main->shpProgress()->width(), 0);
        QCOMPARE(app->main->MeaningTxt()->text(), QString("man"));
    }

    // The word's own fields pick the folders, whatever the settings say.
    void picturesComeFromTheWordsLibraryAndDirection_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("folder");
        QTest::newRow("B L") << "L"
                             << "B"
                             << "Basic/Left";
        QTest::newRow("B R") << "R"
                             << "B"
                             << "Basic/Right";
        QTest::newRow("E L") << "L"
                             << "E"
                             << "Extended/Left";
        QTest::newRow("empty fields") << ""
                                      << ""
                                      << "Extended/Right";
    }
    void picturesComeFromTheWordsLibraryAndDirection() {
        QFETCH(QString, direction);
        QFETCH(QString, library);
        QFETCH(QString, folder);
        AppFixture app;
        SettingsText settings;
        settings.library = "Extended";
        settings.direction = "Right";
        app.WriteSettings(settings);
        // Each folder's X1 has its own width, so the box shows which one was read.
        const std::vector<std::pair<std::string, int>> widths{
            {"Basic/Left", 11}, {"Basic/Right", 12}, {"Extended/Left", 13}, {"Extended/Right", 14}};
        for (const auto& [path, width] : widths) {
            app.folder.WriteFile(path + "/X/.keep", "");
            WriteGif(app.folder.Path() + "/" + path + "/X/X1.GIF", width, 9);
        }
        app.WriteDictionary("Words.gld", {Record({"L", "B", "X1(0,0) ", "X1", "", "", ""})});
        QVERIFY(app.Start());
        // A file cannot hold a word without a direction: set the fields in the table.
        WordRecord word = app.main->Document().Word(0);
        word[Direction] = direction.toStdString();
        word[Library] = library.toStdString();
        app.main->Document().ReplaceWord(0, word);
        app.main->ShowWord();
        int expected = 0;
        for (const auto& [path, width] : widths)
            if (path == folder.toStdString())
                expected = width;
        QCOMPARE(app.main->mainGlyphPic(0)->width(), expected);
    }

    void missingPictureLeavesItsSlotEmpty() {
        auto app = StartOn({Record(
            {"L", "B", "A1(0,0) - Q99(300,0) - A2(300,0) ", "A1-Q99-A2", "nfr", "good", ""})});
        QVERIFY(app);
        QVERIFY(app->main->mainGlyphPic(0)->isVisibleTo(app->main.get()));
        QVERIFY(!app->main->mainGlyphPic(1)->isVisibleTo(app->main.get()));
        QVERIFY(app->main->mainGlyphPic(2)->isVisibleTo(app->main.get()));
        QCOMPARE(app->main->MeaningTxt()->text(), QString("good"));
        QCOMPARE(app->main->GardinerTxt()->text(), QString("A1-Q99-A2"));
    }

    void hostileCodeIsAMissingPicture() {
        auto app = StartOn({Record({"L", "B", "../../Lists/BasicList(0,0) ", "", "", "x", ""})});
        QVERIFY(app);
        QCOMPARE(VisibleGlyphBoxes(*app->main), 0);
        QCOMPARE(app->main->MeaningTxt()->text(), QString("x"));
    }

    void brokenNotationShowsNoGlyph() {
        auto app = StartOn({Record({"L", "B", "A1(0,0) - A2(300", "", "", "still shown", ""})});
        QVERIFY(app);
        QCOMPARE(VisibleGlyphBoxes(*app->main), 0);
        QCOMPARE(app->main->MeaningTxt()->text(), QString("still shown"));
    }

    // The picture of the whole word has a 32-twip margin on every side; its pixels are four
    // times finer than the screen's, and so is its resolution.
    void wordPictureHasItsMargin() {
        auto app = StartOn({Record({"L", "B", "A1(0,0) - A2(300,60) ", "", "", "", ""})});
        QVERIFY(app);
        const QImage& picture = app->main->WordPicture();
        QCOMPARE(picture.width(), 4 * TwipsToPixels(450 + 64));
        QCOMPARE(picture.height(), 4 * TwipsToPixels(510 + 64));
        QCOMPARE(picture.dotsPerMeterX(), 4 * kScreenDotsPerMetre);
        // A1's black pixels start at (32, 32) twips; the margin stays white.
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(4 * TwipsToPixels(32) - 1, 4 * TwipsToPixels(32) - 1),
                 QColor(Qt::white));
        QCOMPARE(picture.pixelColor(4 * TwipsToPixels(32), 4 * TwipsToPixels(32)),
                 QColor(Qt::black));
    }

    void eachPictureFileIsReadOnce() {
        auto app = StartOn({Record({"L", "B", "A1(0,0) - A2(300,0) ", "", "", "", ""}),
                            Record({"L", "B", "A1(0,0) ", "", "", "", ""}),
                            Record({"R", "B", "A1(0,0) ", "", "", "", ""})});
        QVERIFY(app);
        for (int round = 0; round < 3; ++round) {
            app->main->RunCommand(Command::Next);
            app->main->RunCommand(Command::Next);
            app->main->RunCommand(Command::First);
        }
        // A1 and A2 from Left, A1 from Right, and the sharp twin looked for beside each.
        QCOMPARE(app->main->Context().pictures.FilesRead(), 6);
    }

    void fieldsShowTheRow() {
        auto app = StartOn({Record({"L", "B", "", "A1", "nfr", "good", "first"}),
                            Record({"R", "E", "", "G17", "m", "owl", "second"})});
        QVERIFY(app);
        app->main->RunCommand(Command::Next);
        QCOMPARE(app->main->GardinerTxt()->text(), QString("G17"));
        QCOMPARE(app->main->TransLitTxt()->text(), QString("m"));
        QCOMPARE(app->main->MeaningTxt()->text(), QString("owl"));
        QCOMPARE(app->main->CommentTxt()->text(), QString("second"));
        QCOMPARE(app->main->txtNumber()->text(), QString("1"));
        const ShownWord shown = app->main->CurrentShownWord();
        QCOMPARE(shown.meaning, std::string("owl"));
    }

    // A text wider than its box shows its beginning, not its end.
    void boxesShowTheBeginningOfTheirText() {
        const std::string meaning = "ng: to, towards, as far as; " + std::string(300, 'x') + " END";
        auto app = StartOn({Record({"L", "B", "", "A1", meaning, meaning, meaning}),
                            Record({"L", "B", "", "A1", "s", "x", ""})});
        QVERIFY(app);
        for (int move = 0; move < 2; ++move) {
            for (QLineEdit* box : {app->main->GardinerTxt(), app->main->TransLitTxt(),
                                   app->main->MeaningTxt(), app->main->CommentTxt()})
                QCOMPARE(box->cursorPosition(), 0);
            app->main->RunCommand(move == 0 ? Command::Next : Command::Previous);
        }
    }

    void longFieldsReachTheScreenWhole() {
        const std::string meaning(40000, 'm');
        auto app = StartOn({Record({"L", "B", "", "A1", "", meaning, ""})});
        QVERIFY(app);
        QCOMPARE(app->main->CurrentShownWord().meaning.size(), meaning.size());
    }

    // After the Compose window's OK the composed arrangement is placed without reading a row.
    void showSlotsPlacesTheComposedGlyphs() {
        auto app = StartOn({Record({"L", "B", "", "", "", "", ""})});
        QVERIFY(app);
        GlyphSlots& composed = SlotsOf(app->main->Context());
        composed.Clear();
        composed.slot[0].code = "D21";
        composed.slot[0].left = 0;
        composed.slot[1].code = "G17";
        composed.slot[1].left = 450;
        composed.ComposedWidth = 690;
        composed.ComposedHeight = 240;
        app->main->ShowSlots(true, true);
        QCOMPARE(VisibleGlyphBoxes(*app->main), 2);
        QCOMPARE(OnSurface(*app->main->mainGlyphPic(1)).x(), TwipsToPixels(3350 - 345 + 450));
        QCOMPARE(app->main->WordPicture().width(), 4 * TwipsToPixels(690 + 64));
    }
};

QTEST_MAIN(WordDisplayTest)
#include "WordDisplayTest.moc"
