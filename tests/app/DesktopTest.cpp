// The main window as a desktop user expects it: files of its own in the user's folders when the
// program folder is shared, the dictionary and window remembered from one run to the next, the
// recent dictionaries, the mark of unsaved work, the status bar, the Tab order and the guide.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <cstdlib>
#include <filesystem>

#include "app/ReviewMode.h"
#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "dialogs/UserGuide.h"
#include "tests/app/AppFixture.h"
#include "tests/core/TempFolder.h"
#include "ui/ScreenPlacement.h"
#include "ui/UserFolders.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

const QString kCaption = QString("Glyphora Ver: ") + GLYPHORA_VERSION + "    Dictionary: ";

std::string Read(const std::string& path) {
    return TempFolder::Read(path);
}

// The program folder of an AppFixture shared by every user: each has folders of their own.
struct SharedProgram {
    SharedProgram() {
        folders = UserDataFolders(app.folder.Path(),
                                  {home.Path("config"), home.Path("data"), home.Path("Pictures")});
    }
    bool Start(std::vector<std::string> arguments = {}) {
        app.Create(std::move(arguments)).SetDataFolders(folders);
        return app.main->Start();
    }
    AppFixture app;
    TempFolder home;
    DataFolders folders;
};

QStringList RecentItems(MainWindow& main) {
    QMenu* menu = main.RecentMenu();
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

QAction* RecentItem(MainWindow& main, int index) {
    RecentItems(main);
    return main.RecentMenu()->actions().at(index);
}

QString Status(MainWindow& main) {
    return main.statusBar()->currentMessage();
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // ---- Per-user data --------------------------------------------------------------------

    // First: once a test has ended the program (Quit, the close box), Qt's modal windows no
    // longer wait in this process.
    void preferencesAndPicturesGoToTheUsersFolders() {
        SharedProgram shared;
        QVERIFY(shared.Start());
        MainWindow& main = *shared.app.main;
        main.show();
        main.Context().settings.ShowAbout = true;
        ModalScript modals;
        modals.Then([](QDialog& preferences) {
            ModalScript::Click("cmdSave")(preferences);
            ModalScript::Click("CmdCancel")(preferences);
        });
        main.RunCommand(Command::Options);
        QCOMPARE(modals.windowsSeen, std::vector<std::string>{"Preferences"});
        QVERIFY(Read(shared.folders.settingsFile).find("Show About = True") != std::string::npos);
        QVERIFY(shared.app.ReadFile("System/Settings.gls").find("Show About = False") !=
                std::string::npos);

        shared.app.prompt.QueueFile(std::nullopt);
        main.RunCommand(Command::SaveWordImage);
        QCOMPARE(shared.app.prompt.records.back().title, shared.home.Path("Pictures") + "/A1-A2");
    }

    void aSharedProgramFolderIsNeverWritten() {
        SharedProgram shared;
        const std::string shippedSettings = shared.app.ReadFile("System/Settings.gls");
        const std::string shippedWords = shared.app.ReadFile("Dictionaries/Words.gld");
        QVERIFY(shared.Start());
        MainWindow& main = *shared.app.main;
        QCOMPARE(main.Document().DictionaryPath(), shared.folders.dictionariesFolder + "Words.gld");
        QCOMPARE(main.ShownCaption(), kCaption + "Words.gld");
        QVERIFY(shared.app.prompt.records.empty()); // the settings came from the shipped ones
        // The review history is the user's own too.
        auto* review = main.findChild<ReviewMode*>("ReviewMode");
        QVERIFY(review);
        QCOMPARE(review->DatabasePath(), shared.home.Path("data") + "/Glyphora/reviews.sqlite3");

        main.MeaningTxt()->setText("very good");
        main.RunCommand(Command::SaveDictionary);
        main.RunCommand(Command::Quit);
        QVERIFY(main.Ended());
        QVERIFY(Read(shared.folders.dictionariesFolder + "Words.gld").find("very good") !=
                std::string::npos);
        QVERIFY(Read(shared.folders.settingsFile)
                    .find("Dictionary Path = " + shared.folders.dictionariesFolder +
                          "Words.gld\r\n") != std::string::npos);
        QCOMPARE(shared.app.ReadFile("System/Settings.gls"), shippedSettings);
        QCOMPARE(shared.app.ReadFile("Dictionaries/Words.gld"), shippedWords);
    }

    void userFoldersFollowQStandardPaths_data() {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::newRow("unset") << QByteArray() << QByteArray();
        QTest::newRow("set") << QByteArray("/srv/conf") << QByteArray("/srv/data");
        QTest::newRow("relative, so ignored") << QByteArray("conf") << QByteArray("data");
    }
    // The program asks QStandardPaths; tools without Qt read the environment: they agree.
    void userFoldersFollowQStandardPaths() {
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, dataHome);
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray savedData = qgetenv("XDG_DATA_HOME");
        const auto set = [](const char* name, const QByteArray& value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set("XDG_CONFIG_HOME", configHome);
        set("XDG_DATA_HOME", dataHome);
        const BaseFolders desktop = DesktopBaseFolders();
        const BaseFolders environment = BaseFoldersFromEnvironment();
        set("XDG_CONFIG_HOME", savedConfig);
        set("XDG_DATA_HOME", savedData);
        QCOMPARE(desktop.configHome, environment.configHome);
        QCOMPARE(desktop.dataHome, environment.dataHome);
    }

    // ---- The dictionary and the window remembered -----------------------------------------

    void theLastDictionaryOpensAgainFromAnywhere() {
        AppFixture app;
        TempFolder elsewhere;
        const std::string greek = elsewhere.Path("Greek Words.gld");
        TempFolder::Write(greek, Record({"L", "B", "G17(0,0) ", "G17", "m", "in", ""}));
        QVERIFY(app.Start());
        app.prompt.QueueFile(greek);
        app.main->RunCommand(Command::OpenDictionary);
        app.main->RunCommand(Command::Quit);

        QVERIFY(app.Start());
        QCOMPARE(app.main->Document().DictionaryPath(), greek);
        QCOMPARE(app.main->ShownCaption(), kCaption + "Greek Words.gld");

        // A name edited in the settings by hand wins over the remembered path.
        const std::string settings = app.ReadFile("System/Settings.gls");
        std::string edited = settings;
        edited.replace(edited.find("Dictionary Name = Greek Words.gld"),
                       std::string("Dictionary Name = Greek Words.gld").size(),
                       "Dictionary Name = Words.gld");
        app.folder.WriteFile("System/Settings.gls", edited);
        QVERIFY(app.Start());
        QCOMPARE(app.main->Document().DictionaryPath(), app.DictionaryPath("Words.gld"));
    }

    void theWindowsPlaceIsRemembered() {
        AppFixture app;
        QVERIFY(app.Start());
        app.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.main.get()));
        const QSize size = app.main->size() + QSize(90, 40);
        app.main->resize(size);
        app.main->close();
        QVERIFY(app.ReadFile("System/Settings.gls").find("\r\nMain Window = ") !=
                std::string::npos);

        QVERIFY(app.Start());
        app.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.main.get()));
        QCOMPARE(app.main->size(), size);
    }

    void aWindowRememberedOffTheScreenComesBackOnIt() {
        AppFixture app;
        QVERIFY(app.Start());
        app.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.main.get()));
        const QRect screen = app.main->screen()->availableGeometry();
        app.main->move(screen.right() + 2000, screen.bottom() + 2000);
        app.main->close();

        QVERIFY(app.Start());
        app.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.main.get()));
        QVERIFY2(screen.intersects(app.main->frameGeometry()),
                 qPrintable(QString("at %1,%2").arg(app.main->x()).arg(app.main->y())));
    }

    // ---- File > Open Recent ----------------------------------------------------------------

    void recentDictionariesOpenTheLatestFirst() {
        AppFixture app;
        app.WriteDictionary("A.gld", {Record({"L", "B", "G17(0,0) ", "G17", "m", "in", ""})});
        app.WriteDictionary("B.gld", {Record({"L", "B", "D21(0,0) ", "D21", "r", "mouth", ""})});
        QVERIFY(app.Start());
        MainWindow& main = *app.main;
        for (const char* name : {"A.gld", "B.gld"}) {
            app.prompt.QueueFile(app.DictionaryPath(name));
            main.RunCommand(Command::OpenDictionary);
        }
        const QString folder = QString::fromStdString(app.folder.Path()) + "/Dictionaries/";
        QCOMPARE(RecentItems(main),
                 (QStringList{"&1  " + folder + "B.gld", "&2  " + folder + "A.gld",
                              "&3  " + folder + "Words.gld"}));

        // Choosing one opens it as Open does: asking first to save what is unsaved.
        main.Document().MarkUnsaved();
        app.prompt.QueueAnswer(Answer::No);
        RecentItem(main, 2)->trigger();
        QCOMPARE(app.prompt.Messages(),
                 std::vector<std::string>{"Do you want to save the current Dictionary?"});
        QCOMPARE(main.ShownCaption(), kCaption + "Words.gld");
        QCOMPARE(Status(main), QString("Opened Words.gld: 3 words"));
        QCOMPARE(RecentItems(main)[0], "&1  " + folder + "Words.gld");
    }

    void aRecentDictionaryThatIsGoneLeavesTheList() {
        AppFixture app;
        app.WriteDictionary("Gone.gld", {Record({"L", "B", "G17(0,0) ", "G17", "m", "in", ""})});
        QVERIFY(app.Start({app.DictionaryPath("Gone.gld")}));
        app.prompt.QueueFile(app.DictionaryPath("Words.gld"));
        app.main->RunCommand(Command::OpenDictionary);
        std::filesystem::remove(app.DictionaryPath("Gone.gld"));
        RecentItem(*app.main, 1)->trigger();
        QCOMPARE(app.prompt.Messages().back(),
                 "The dictionary '" + app.DictionaryPath("Gone.gld") +
                     "' is no longer there; it is taken off the list of recent dictionaries.");
        QCOMPARE(RecentItems(*app.main).size(), 1);
        QCOMPARE(app.main->ShownCaption(), kCaption + "Words.gld");
    }

    // ---- What the window tells the user ---------------------------------------------------

    void theCaptionMarksUnsavedWork() {
        AppFixture app;
        QVERIFY(app.Start());
        MainWindow& main = *app.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(main.ShownCaption(), kCaption + "Words.gld");
        main.MeaningTxt()->setFocus();
        QTest::keyClicks(main.MeaningTxt(), "!");
        QCOMPARE(main.ShownCaption(), kCaption + "Words.gld*");
        main.RunCommand(Command::SaveDictionary);
        QCOMPARE(main.ShownCaption(), kCaption + "Words.gld");
        main.RunCommand(Command::DuplicateWord);
        QVERIFY(main.isWindowModified());
    }

    void aNameWithQtsMarkIsShownAsItIs() {
        AppFixture app;
        app.WriteDictionary("odd[*].gld", {Record({"L", "B", "G17(0,0) ", "G17", "m", "in", ""})});
        QVERIFY(app.Start({app.DictionaryPath("odd[*].gld")}));
        QCOMPARE(app.main->ShownCaption(), kCaption + "odd[*].gld");
        app.main->Document().MarkUnsaved();
        app.main->UpdateModifiedMark();
        QCOMPARE(app.main->ShownCaption(), kCaption + "odd[*].gld*");
    }

    void theStatusBarSaysWhatWasDone_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("status");
        QTest::newRow("Save") << int(Command::SaveDictionary) << -1 << "Saved 3 words to Words.gld";
        QTest::newRow("Store") << int(Command::StoreWord) << -1 << "Stored word 0 of 3 words";
        QTest::newRow("Delete") << int(Command::DeleteWord) << int(Answer::Yes)
                                << "Deleted word 0; 2 words left";
        QTest::newRow("Delete refused")
            << int(Command::DeleteWord) << int(Answer::No) << "Opened Words.gld: 3 words";
        QTest::newRow("Copy") << int(Command::CopyWord) << -1 << "Copied word 0";
        QTest::newRow("Duplicate")
            << int(Command::DuplicateWord) << -1 << "Duplicated the word as word 1";
        QTest::newRow("Flip") << int(Command::FlipInvert) << -1 << "Flipped word 0";
    }
    void theStatusBarSaysWhatWasDone() {
        QFETCH(int, command);
        QFETCH(int, answer);
        QFETCH(QString, status);
        AppFixture app;
        QVERIFY(app.Start());
        QCOMPARE(Status(*app.main), QString("Opened Words.gld: 3 words"));
        if (answer >= 0)
            app.prompt.QueueAnswer(Answer(answer));
        app.main->RunCommand(Command(command));
        QCOMPARE(Status(*app.main), status);
    }

    void oneWordIsOneWord() {
        AppFixture app;
        app.WriteDictionary("One.gld", {Record({"L", "B", "G17(0,0) ", "G17", "m", "in", ""})});
        QVERIFY(app.Start({app.DictionaryPath("One.gld")}));
        QCOMPARE(Status(*app.main), QString("Opened One.gld: 1 word"));
        app.prompt.QueueAnswer(Answer::OK);
        app.main->RunCommand(Command::FlipAllInvert);
        QCOMPARE(app.prompt.Messages().front(), std::string("It may take a while to flip 1 word"));
    }

    // ---- Keys ------------------------------------------------------------------------------

    void tabVisitsTheVisibleControlsInOrder_data() {
        QTest::addColumn<int>("extraHeight");
        QTest::addColumn<QStringList>("order");
        const QStringList order{
            "GardinerTxt", "TransLitTxt",     "cmdTransGuess", "MeaningTxt",     "CommentTxt",
            "cmdFirst",    "cmdPrev",         "cmdNext",       "cmdLast",        "txtNumber",
            "cmdGo",       "ChkHideGardiner", "ChkHideTrans",  "ChkHideMeaning", "ChkHideComment"};
        QTest::newRow("as designed") << 0 << order;
        QTest::newRow("taller") << 200 << (QStringList(order) << "ChkHideEnriched");
    }
    void tabVisitsTheVisibleControlsInOrder() {
        QFETCH(int, extraHeight);
        QFETCH(QStringList, order);
        AppFixture app;
        QVERIFY(app.Start());
        MainWindow& main = *app.main;
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.resize(main.width(), main.height() + extraHeight);
        QTest::qWait(20);
        main.GardinerTxt()->setFocus();
        QStringList visited;
        for (int i = 0; i < order.size() + 1; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && focus->isVisible());
            QVERIFY2(main.rect().contains(QRect(focus->mapTo(&main, QPoint(0, 0)), focus->size())),
                     qPrintable(focus->objectName()));
            visited << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(visited, QStringList(order) << order.front());
    }

    // ---- Help ------------------------------------------------------------------------------

    void theUserGuideOpensFromTheProgramFolder() {
        AppFixture app;
        QVERIFY(app.Start());
        app.main->RunCommand(Command::UserGuide);
        QCOMPARE(app.prompt.Messages(),
                 std::vector<std::string>{"The user guide was not found: '" +
                                          UserGuideFile(app.folder.Path()) + "'."});
        app.folder.WriteFile("Guide/user-guide.md", "# The Glyphora guide\n\nFirst steps.\n");
        app.main->RunCommand(Command::UserGuide);
        auto* guide = app.main->findChild<UserGuide*>("frmUserGuide");
        QVERIFY(guide && guide->isVisible());
        QCOMPARE(guide->windowTitle(), QString("Glyphora User Guide"));
        QVERIFY(guide->Browser()->toPlainText().contains("First steps."));
        app.main->RunCommand(Command::UserGuide); // the same window again
        QCOMPARE(app.main->findChildren<UserGuide*>().size(), 1);
    }

    // ---- Dropping a file onto the window ---------------------------------------------------

    void droppingADictionaryOpensIt_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("onto");
        QTest::addColumn<bool>("opens");
        QTest::newRow(".gld onto the window") << "Other.gld"
                                              << "Main" << true;
        QTest::newRow(".csv onto a text box") << "Other.csv"
                                              << "MeaningTxt" << true;
        QTest::newRow(".GLD onto a glyph") << "Other.GLD"
                                           << "mainGlyphPic_0" << true;
        QTest::newRow("a text file") << "notes.txt"
                                     << "Main" << false;
        QTest::newRow("a text file onto a text box") << "notes.txt"
                                                     << "MeaningTxt" << false;
        QTest::newRow("no such file") << ""
                                      << "Main" << false;
        QTest::newRow("two files") << "Other.gld Words.gld"
                                   << "Main" << false;
    }
    // Asks to save first, as Open does.
    void droppingADictionaryOpensIt() {
        QFETCH(QString, file);
        QFETCH(QString, onto);
        QFETCH(bool, opens);
        AppFixture app;
        for (const char* name : {"Other.gld", "Other.csv", "Other.GLD"})
            app.WriteDictionary(name, {Record({"L", "B", "", "G17", "m", "owl", ""})});
        app.folder.WriteFile("Dictionaries/notes.txt", "owl\r\n");
        QVERIFY(app.Start());
        MainWindow& main = *app.main;
        main.show();
        main.MeaningTxt()->setText("typed");
        main.RunCommand(Command::StoreWord);
        QList<QUrl> urls;
        for (const QString& name : file.split(' ', Qt::SkipEmptyParts))
            urls << QUrl::fromLocalFile(
                QString::fromStdString(app.DictionaryPath(name.toStdString())));
        if (file.isEmpty())
            urls << QUrl::fromLocalFile(QString::fromStdString(app.DictionaryPath("None.gld")));
        QMimeData data;
        data.setUrls(urls);
        QWidget* target = onto == "Main" ? &main : main.findChild<QWidget*>(onto);
        QVERIFY(target);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QCOMPARE(enter.isAccepted(), opens);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        app.prompt.QueueAnswer(Answer::No);
        QTest::qWait(20);
        if (!opens) {
            QCOMPARE(main.Document().DictionaryName(), std::string("Words.gld"));
            QVERIFY(app.prompt.Messages().empty());
            QCOMPARE(main.MeaningTxt()->text(), QString("typed"));
            return;
        }
        QCOMPARE(app.prompt.Messages(),
                 std::vector<std::string>{"Do you want to save the current Dictionary?"});
        QCOMPARE(main.Document().DictionaryName(), file.toStdString());
        QCOMPARE(main.MeaningTxt()->text(), QString("owl"));
    }

    // ---- Windows on the screen -------------------------------------------------------------

    void windowsAreKeptInsideTheScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("inside") << QRect(100, 100, 300, 200) << QPoint(100, 100);
        QTest::newRow("past the right") << QRect(1500, 100, 300, 200) << QPoint(1300, 100);
        QTest::newRow("past the bottom") << QRect(100, 1100, 300, 200) << QPoint(100, 1000);
        QTest::newRow("before the left") << QRect(-50, 100, 300, 200) << QPoint(0, 100);
        QTest::newRow("wider than the screen") << QRect(500, 0, 2000, 200) << QPoint(0, 0);
    }
    void windowsAreKeptInsideTheScreen() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, place);
        QCOMPARE(PlaceInside(frame, QRect(0, 0, 1600, 1200)), place);
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
