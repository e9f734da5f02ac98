// The print and word picture commands in the main window: what they print from the window,
// the options window on the way, the clipboard, the bitmap file and the glyph borders.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/PrintCommands.h"
#include "print/PrintOptions.h"
#include "print/WordImageExport.h"
#include "tests/app/AppFixture.h"
#include "tests/print/RecordingSurface.h"
#include "ui/Twips.h"

using namespace glyphora;
using namespace glyphora::testing;

class PrintCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    std::vector<DrawCall> log;
    std::vector<DrawCall> measured; // the page the sheets are counted on
    std::vector<QImage> pictures;
    int opened = 0;
    double pageHeight = 15120;
    PrintCommands* commands = nullptr;

    MainWindow& Main() { return *app->main; }
    Dictionary& Doc() { return Main().Document(); }
    WordInProgress& Progress() { return Main().Progress(); }
    ProgramSettings& Settings() { return Main().Context().settings; }

    // Print Multiple, answering the options window with `step` and the estimate, if it comes,
    // with `answer`.
    void PrintMultiple(ModalScript::Step step, std::optional<Answer> answer = Answer::Yes) {
        ModalScript script;
        script.Then(std::move(step));
        if (answer)
            app->prompt.QueueAnswer(*answer);
        Main().RunCommand(Command::PrintMultiple);
        QCOMPARE(script.windowsSeen, std::vector<std::string>{"frmPrintOptions"});
    }
    static ModalScript::Step PrintAll() {
        return [](QDialog& window) {
            window.findChild<QCheckBox*>("chkAll")->click();
            window.findChild<QAbstractButton*>("cmdPrint")->click();
        };
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->Start());
        log.clear();
        measured.clear();
        opened = 0;
        pageHeight = 15120;
        // The program's own print commands, on a recording printer.
        commands = new PrintCommands(
            Main(),
            [this]() -> std::unique_ptr<PrintSurface> {
                ++opened;
                return std::make_unique<RecordingSurface>(log, 11520, pageHeight, &pictures);
            },
            [this]() -> std::unique_ptr<PrintSurface> {
                return std::make_unique<RecordingSurface>(measured, 11520, pageHeight);
            });
        commands->Register();
    }
    void cleanup() { app.reset(); }

    void everyCommandHasItsHandler() {
        for (Command c : {Command::PrintOne, Command::FormFeed, Command::PrintMultiple,
                          Command::CopyWordImage, Command::SaveWordImage, Command::ShowBorders})
            QVERIFY(Main().HasCommandHandler(c));
        QAction* borders = Main().ActionOf(Command::ShowBorders);
        QVERIFY(borders && borders->isCheckable() && !borders->isChecked());
    }

    void printOneBeforeTheOptionsPrintsAnEmptyLine() {
        Main().RunCommand(Command::PrintOne);
        QCOMPARE(opened, 1);
        QVERIFY(Drawn(log).empty());
        QVERIFY(commands->Job().DocumentOpen());
        Main().RunCommand(Command::FormFeed);
        QCOMPARE(Drawn(log), std::vector<DrawCall>{testing::EndDocument()});
    }

    // Row 0 is A1 (20 x 30 pixels: 300 x 450 twips) and A2 (10 x 30) at 300 twips to its right:
    // at half size 225 x 225, in the middle of a text line of 288 (31.5 down). The text starts
    // 300 past the widest group of the column, its baseline 216 below the top margin.
    void printMultiplePrintsWhatTheWindowShowsForEachRow() {
        PrintMultiple(PrintAll());

        QCOMPARE(commands->Settings().ToWord, 2.0);
        const std::vector<DrawCall> drawn = Drawn(log);
        QVERIFY(drawn.size() > 4);
        QCOMPARE(drawn[0], Picture(500, 531.5, 150, 225));
        QCOMPARE(drawn[1], Picture(650, 531.5, 75, 225));
        QCOMPARE(drawn[2], Text(1025, 716, "nfr", 12));
        QCOMPARE(drawn[3], Text(1325, 716, "  good"));
        // Each row's meaning and comment, in order, and the page number.
        std::vector<std::string> plain;
        for (const DrawCall& call : drawn)
            if (call.kind == DrawCall::Kind::Text && call.points == 10)
                plain.push_back(call.text);
        QCOMPARE(plain, (std::vector<std::string>{"  good", "  first", "  owl", "  second",
                                                  "  mouth", "  third", "1"}));
        QCOMPARE(drawn.back(), testing::EndDocument());
        QVERIFY(!commands->Job().DocumentOpen());
        // The word the user was on is shown again, not the last row printed.
        QCOMPARE(Doc().CurrentWord(), 0);
        QCOMPARE(Main().MeaningTxt()->text(), QString("good"));
        QCOMPARE(app->prompt.Messages(),
                 std::vector<std::string>{"Are you sure you want to print?\n(this will require "
                                          "about 1 sheet of paper)"});
    }

    // The question counts the sheets on the printer's page with the layout the print then makes,
    // here on a page that holds few cards.
    void theQuestionSaysThePagesThePrintMakes() {
        pageHeight = 1500;
        Doc().SetCurrentWord(1);
        Main().ShowWord();
        PrintMultiple([](QDialog& window) {
            window.findChild<QRadioButton*>("optOneColumn")->click();
            window.findChild<QLineEdit*>("txtTopMargin")->setText("200");
            PrintAll()(window);
        });
        int pages = 1;
        for (const DrawCall& call : log)
            pages += call.kind == DrawCall::Kind::NewPage;
        QVERIFY(pages > 1);
        QCOMPARE(app->prompt.Messages(),
                 std::vector<std::string>{"Are you sure you want to print?\n(this will require "
                                          "about " +
                                          std::to_string(pages) + " sheets of paper)"});
        for (const DrawCall& call : measured)
            QCOMPARE(call.kind, DrawCall::Kind::Font); // counted without drawing
        QCOMPARE(Doc().CurrentWord(), 1);
        QCOMPARE(Main().MeaningTxt()->text(), QString("owl"));
    }

    void cancelOrNoPrintsNothing() {
        PrintMultiple(ModalScript::Click("cmdCancel"), std::nullopt);
        QCOMPARE(opened, 0);
        QVERIFY(app->prompt.Messages().empty());
        PrintMultiple(PrintAll(), Answer::No);
        QCOMPARE(opened, 0);
        QCOMPARE(app->prompt.Messages().size(), std::size_t(1));
    }

    void theOptionsWindowKeepsWhatWasTyped() {
        PrintMultiple(
            [](QDialog& window) {
                window.findChild<QLineEdit*>("txtSpacing")->setText("90");
                window.findChild<QAbstractButton*>("cmdCancel")->click();
            },
            std::nullopt);
        QString spacing;
        PrintMultiple(
            [&spacing](QDialog& window) {
                spacing = window.findChild<QLineEdit*>("txtSpacing")->text();
                window.findChild<QAbstractButton*>("cmdCancel")->click();
            },
            std::nullopt);
        QCOMPARE(spacing, QString("90"));
    }

    // The card is the same at every zoom of the display, its glyphs drawn from their sharp twins
    // (A1 has one, four times as fine; A2 has none and prints its picture).
    void printingTakesTheSharpPicturesWhateverTheZoom() {
        app->folder.WriteSharpGlyph("A1", 20, 30);
        Main().Context().pictures = GlyphPictureCache(app->folder.Path());
        PrintMultiple(PrintAll()); // the options, confirmed
        std::vector<std::vector<DrawCall>> cards;
        for (int zoom : {100, 300}) {
            Main().SetWordZoom(zoom);
            Doc().SetCurrentWord(0);
            Main().ShowWord();
            log.clear();
            pictures.clear();
            Main().RunCommand(Command::PrintOne);
            Main().RunCommand(Command::FormFeed);
            cards.push_back(Drawn(log));
            QCOMPARE(pictures.size(), std::size_t(2));
            QCOMPARE(pictures[0].size(), QSize(80, 120));
            QCOMPARE(pictures[1].size(), QSize(10, 30));
        }
        QCOMPARE(cards[1], cards[0]);
        QCOMPARE(cards[0][0], Picture(500, 531.5, 150, 225));
    }

    // Print 1 takes the texts the field boxes hold, edited or not.
    void printOneTakesTheFieldBoxes() {
        PrintMultiple(PrintAll());
        log.clear();
        Main().MeaningTxt()->setText("river");
        Main().RunCommand(Command::PrintOne);
        Main().RunCommand(Command::FormFeed);
        bool found = false;
        for (const DrawCall& call : log)
            found |= call.kind == DrawCall::Kind::Text && call.text == "  river";
        QVERIFY(found);
    }

    void copyPutsTheWordPictureOnTheClipboard_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("heightTwips");
        QTest::newRow("two glyphs") << 0 << 450 << 450;
        QTest::newRow("one glyph") << 1 << 240 << 240;
    }
    void copyPutsTheWordPictureOnTheClipboard() {
        QFETCH(int, row);
        QFETCH(int, widthTwips);
        QFETCH(int, heightTwips);
        Doc().SetCurrentWord(row);
        Main().ShowWord();
        QGuiApplication::clipboard()->setText("something else");

        Main().RunCommand(Command::CopyWordImage);

        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        // A margin of 32 twips on every side: 64 twips wider and taller than the glyphs, in
        // pixels four times finer than the screen's, as its resolution says.
        QCOMPARE(copied.size(),
                 QSize(TwipsToPixels(widthTwips + 64), TwipsToPixels(heightTwips + 64)) * 4);
        QCOMPARE(copied.dotsPerMeterX(), 4 * kScreenDotsPerMetre);
        QCOMPARE(copied.size(), Main().WordPicture().size());
        QCOMPARE(copied.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(copied.pixel(copied.width() / 2, copied.height() / 2), qRgb(0, 0, 0));
    }

    void saveWritesABitmapWithTheProposedName() {
        Doc().SetCurrentWord(1);
        Main().ShowWord();
        Main().GardinerTxt()->setText("A1:D21*X1");
        QTemporaryDir dir;
        const QString path = dir.filePath("owl.bmp");
        QFile(path).open(QIODevice::WriteOnly); // replaced without asking
        app->prompt.QueueFile(path.toStdString());

        Main().RunCommand(Command::SaveWordImage);

        const PromptRecord& dialog = app->prompt.records.back();
        QCOMPARE(dialog.kind, PromptRecord::Kind::SaveFile);
        QCOMPARE(dialog.text, std::string("Pictures (*.bmp)|*.bmp"));
        QCOMPARE(dialog.title, app->folder.Path() + "/Images/A1-D21-X1");
        QImage saved;
        QVERIFY(saved.load(path, "BMP"));
        QCOMPARE(saved.size(), Main().WordPicture().size());
        QVERIFY(app->prompt.Messages().empty());
    }

    void aCancelledOrFailedSaveLeavesNoFile() {
        QTemporaryDir dir;
        app->prompt.QueueFile(std::nullopt);
        Main().RunCommand(Command::SaveWordImage);
        QVERIFY(app->prompt.Messages().empty());

        const QString path = dir.filePath("no-such-folder/word.bmp");
        app->prompt.QueueFile(path.toStdString());
        Main().RunCommand(Command::SaveWordImage);
        QCOMPARE(app->prompt.Messages(),
                 std::vector<std::string>{"Could not save word.bmp in " +
                                          dir.filePath("no-such-folder").toStdString() +
                                          ": No such file or directory. Nothing was changed on "
                                          "disk."});
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A write that fails midway (a full disk) keeps the picture that was there.
    void aFailedWriteKeepsThePreviousPicture() {
        QTemporaryDir dir;
        const QString path = dir.filePath("word.bmp");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an older picture");
        }
        WriteFaults faults;
        faults.failAfterBytes = 10;
        app->prompt.QueueFile(path.toStdString());
        SaveWordImage(Main().WordPicture(), "A1", app->folder.Path(), "", app->prompt, faults);
        QCOMPARE(app->prompt.Messages(),
                 std::vector<std::string>{"Could not save word.bmp in " + dir.path().toStdString() +
                                          ": No space left on device. Nothing was changed on "
                                          "disk."});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("an older picture"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"word.bmp"});
    }

    void showBordersTwiceReturnsToBorderlessBoxes() {
        QAction* item = Main().ActionOf(Command::ShowBorders);
        const QSize before = Main().mainGlyphPic(0)->size();
        Main().RunCommand(Command::ShowBorders);
        QVERIFY(item->isChecked());
        for (int i = 0; i < kSlotCount; ++i)
            QCOMPARE(Main().mainGlyphPic(i)->frameShape(), QFrame::Box);
        // The border goes around the picture.
        QCOMPARE(Main().mainGlyphPic(0)->size(), before + QSize(2, 2));
        // Later words keep it.
        Doc().SetCurrentWord(1);
        Main().ShowWord();
        QCOMPARE(Main().mainGlyphPic(0)->frameShape(), QFrame::Box);

        Main().RunCommand(Command::ShowBorders);
        QVERIFY(!item->isChecked());
        for (int i = 0; i < kSlotCount; ++i)
            QCOMPARE(Main().mainGlyphPic(i)->frameShape(), QFrame::NoFrame);
        // Not drawn into the exported picture.
        QCOMPARE(Main().WordPicture().size(), QSize(TwipsToPixels(304), TwipsToPixels(304)) * 4);
    }

    // The program's own printing, on a machine without a printer: a PDF file the user names.
    void withoutAPrinterPrintMultipleWritesAPdf() {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here, so the print goes to it rather than to a PDF");
        app = std::make_unique<AppFixture>();
        QVERIFY(app->Start());
        QTemporaryDir dir;
        const QString pdf = dir.filePath("cards.pdf");
        app->prompt.QueueFile(pdf.toStdString());
        PrintMultiple(PrintAll());

        QVERIFY(QFile::exists(pdf));
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* word : {"good", "owl", "mouth"})
            QVERIFY2(printed.contains(word), qPrintable(printed));
    }
};

QTEST_MAIN(PrintCommandsTest)
#include "PrintCommandsTest.moc"
