// Start-up in its order with its failure paths, the Quit command and the close sequence.
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "glyphs/GlyphLibrary.h"
#include "tests/app/AppFixture.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

const std::string kCaption = std::string("Glyphora Ver: ") + GLYPHORA_VERSION + "    Dictionary: ";

std::string NotFound(const std::string& path) {
    return "The dictionary: '" + path +
           "' was not found.\r\nClick 'OK' to load another "
           "dictionary\r\nClick 'Cancel' to Quit";
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheSettingsDictionary() {
        AppFixture app;
        QVERIFY(app.Start());
        QCOMPARE(app.main->ShownCaption().toStdString(), kCaption + "Words.gld");
        QCOMPARE(app.main->Document().WordCount(), 2);
        QCOMPARE(app.main->GardinerTxt()->text(), QString("A1-A2"));
        QVERIFY(app.prompt.records.empty());
        QCOMPARE(app.main->Context().state.TypewriterTarget.data(), app.main->TransLitTxt());
        QCOMPARE(app.main->shpProgress()->width(), 0);
        QCOMPARE(app.main->Context().tables.PhoneticLast, 1);
    }

    // Settings, glyph list and dictionary path come before the about window; the dictionary
    // with its information window after it.
    void aboutComesBetweenGlyphListAndDictionary() {
        AppFixture app;
        SettingsText settings;
        settings.showAbout = true;
        settings.dictionaryName = "Headed.gld";
        app.WriteSettings(settings);
        app.WriteDictionary("Headed.gld",
                            {Record({"Egyptian words", "A. Scribe", "", "", "", "", ""}),
                             Record({"L", "B", "", "ra", "ra", "sun", ""})});
        MainWindow& main = app.Create();
        ModalScript modals;
        int glyphsAtAbout = -1;
        std::string captionAtAbout;
        std::string pathAtAbout;
        std::string infoCaption;
        modals.Then([&](QDialog& about) {
            glyphsAtAbout = main.Context().glyphs.GlyphCount;
            captionAtAbout = main.ShownCaption().toStdString();
            pathAtAbout = main.Document().DictionaryPath();
            ModalScript::Click("cmdOK")(about);
        });
        modals.Then([&](QDialog& info) {
            infoCaption = info.windowTitle().toStdString();
            ModalScript::Click("Command1")(info);
        });
        QVERIFY(main.Start());
        QCOMPARE(modals.windowsSeen, (std::vector<std::string>{"About", "frmHeader"}));
        QCOMPARE(glyphsAtAbout, 4);
        QCOMPARE(captionAtAbout, std::string("Glyphora"));
        QCOMPARE(pathAtAbout, app.DictionaryPath("Headed.gld"));
        QCOMPARE(infoCaption, app.DictionaryPath("Headed.gld"));
        QCOMPARE(main.ShownCaption().toStdString(), kCaption + "Headed.gld");
        QCOMPARE(main.Document().DictionaryHeader()[1], std::string("A. Scribe"));
    }

    void missingSettingsWarnsAndUsesDefaults() {
        AppFixture app;
        QFile::remove(QString::fromStdString(app.folder.Path() + "/System/Settings.gls"));
        ModalScript modals;
        modals.Then(ModalScript::Click("cmdOK")); // defaults show the about window
        QVERIFY(app.Start());
        QCOMPARE(app.prompt.records.size(), std::size_t{1});
        QCOMPARE(app.prompt.records[0].text,
                 std::string("Settings file not found, applying default settings"));
        QCOMPARE(app.prompt.records[0].title, std::string("Settings not found"));
        QCOMPARE(app.prompt.records[0].icon, Icon::Warning);
        QCOMPARE(modals.windowsSeen, std::vector<std::string>{"About"});
        QCOMPARE(app.main->ShownCaption().toStdString(), kCaption + "Words.gld");
    }

    void missingGlyphListEndsTheProgram() {
        AppFixture app;
        QFile::remove(QString::fromStdString(app.folder.Path() + "/Lists/BasicList.csv"));
        QVERIFY(!app.Start());
        QVERIFY(app.main->Ended());
        QCOMPARE(app.prompt.Messages(),
                 std::vector<std::string>{"The file: '" + app.folder.Path() +
                                          "/Lists/BasicList.csv' was not found. The program "
                                          "will stop"});
        QCOMPARE(app.main->ShownCaption(), QString("Glyphora"));
    }

    void missingTransliterationTableEndsTheProgram_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("phonetic") << "Phonetic.csv";
        QTest::newRow("trans2code") << "Trans2Code.csv";
    }
    void missingTransliterationTableEndsTheProgram() {
        QFETCH(QString, file);
        AppFixture app;
        QFile::remove(QString::fromStdString(app.folder.Path() + "/Lists/") + file);
        QVERIFY(!app.Start());
        QVERIFY(app.main->Ended());
        QCOMPARE(app.prompt.records.back().title, std::string("Error"));
        QCOMPARE(app.prompt.records.back().icon, Icon::Stop);
    }

    void missingDictionaryOkThenCancelledDialogStartsEmpty() {
        AppFixture app;
        QFile::remove(QString::fromStdString(app.DictionaryPath("Words.gld")));
        app.prompt.QueueAnswer(Answer::OK);
        app.prompt.QueueFile(std::nullopt);
        QVERIFY(app.Start());
        QCOMPARE(app.prompt.records.size(), std::size_t{2});
        QCOMPARE(app.prompt.records[0].text, NotFound(app.DictionaryPath("Words.gld")));
        QCOMPARE(app.prompt.records[0].title, std::string("Dictionary Not Found"));
        QCOMPARE(app.prompt.records[0].buttons, Buttons::OKCancel);
        QCOMPARE(app.prompt.records[1].kind, PromptRecord::Kind::OpenFile);
        QCOMPARE(app.prompt.records[1].text,
                 std::string("Dictionary (*.gld)|*.gld| Comma Separated Variables "
                             "(*.csv)|*.csv| All Files (*.*)|*.*"));
        QCOMPARE(app.main->ShownCaption(), QString("Glyphora"));
        QVERIFY(!app.main->Ended());
        QCOMPARE(app.main->GardinerTxt()->text(), QString());
    }

    void missingDictionaryOkThenChosenFileLoadsIt() {
        AppFixture app;
        QFile::remove(QString::fromStdString(app.DictionaryPath("Words.gld")));
        app.WriteDictionary("Other.gld", {Record({"R", "E", "", "X1", "t", "bread", ""})});
        app.prompt.QueueAnswer(Answer::OK);
        app.prompt.QueueFile(app.DictionaryPath("Other.gld"));
        QVERIFY(app.Start());
        QCOMPARE(app.main->ShownCaption().toStdString(), kCaption + "Other.gld");
        QCOMPARE(app.main->MeaningTxt()->text(), QString("bread"));
    }

    void missingDictionaryCancelEndsWithoutWritingSettings() {
        AppFixture app;
        QFile::remove(QString::fromStdString(app.DictionaryPath("Words.gld")));
        app.folder.WriteFile("System/Settings.gls", SettingsText{}.Text() + "kept as it was");
        app.prompt.QueueAnswer(Answer::Cancel);
        QSignalSpy ended(&app.Create(), &MainWindow::ProgramEnded);
        QVERIFY(!app.main->Start());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(app.prompt.records.size(), std::size_t{1});
        QCOMPARE(app.ReadFile("System/Settings.gls"), SettingsText{}.Text() + "kept as it was");
    }

    void commandLineNamesTheDictionary_data() {
        QTest::addColumn<bool>("quoted");
        QTest::newRow("quoted") << true;
        QTest::newRow("bare") << false;
    }
    void commandLineNamesTheDictionary() {
        QFETCH(bool, quoted);
        AppFixture app;
        app.folder.WriteFile("My Words/Greek.gld", Record({"L", "B", "", "D21", "r", "mouth", ""}));
        const std::string path = app.folder.Path() + "/My Words/Greek.gld";
        QVERIFY(app.Start({quoted ? "\"" + path + "\"" : path}));
        QCOMPARE(app.main->Document().DictionaryPath(), path);
        QCOMPARE(app.main->Document().DictionaryName(), std::string("Greek.gld"));
        QCOMPARE(app.main->ShownCaption().toStdString(), kCaption + "Greek.gld");
    }

    void argumentWithoutFolderIsPathAndName() {
        AppFixture app;
        app.prompt.QueueAnswer(Answer::OK);
        app.prompt.QueueFile(std::nullopt);
        QVERIFY(app.Start({"Solo.gld"}));
        QCOMPARE(app.main->Document().DictionaryPath(), std::string("Solo.gld"));
        QCOMPARE(app.main->Document().DictionaryName(), std::string("Solo.gld"));
        QCOMPARE(app.prompt.records[0].text, NotFound("Solo.gld"));
    }

    void withoutAboutNoOtherWindowOpens() {
        AppFixture app;
        ModalScript modals;
        modals.Then(ModalScript::Click("cmdOK"));
        QVERIFY(app.Start());
        QVERIFY(modals.windowsSeen.empty());
    }

    void quitWithNothingChangedAsksNothing() {
        AppFixture app;
        QVERIFY(app.Start());
        app.main->Context().settings.ShowAbout = true; // shows that the settings are written
        QSignalSpy ended(app.main.get(), &MainWindow::ProgramEnded);
        app.main->RunCommand(Command::Quit);
        QVERIFY(app.prompt.records.empty());
        QCOMPARE(ended.count(), 1);
        QVERIFY(app.ReadFile("System/Settings.gls").find("Show About = True\r\n") !=
                std::string::npos);
    }

    void quitPromptOffersCancel_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(Answer::Cancel) << false << false;
        QTest::newRow("no") << int(Answer::No) << true << false;
        QTest::newRow("yes") << int(Answer::Yes) << true << true;
    }
    void quitPromptOffersCancel() {
        QFETCH(int, answer);
        QFETCH(bool, ends);
        QFETCH(bool, saved);
        AppFixture app;
        QVERIFY(app.Start());
        const std::string before = app.ReadFile("Dictionaries/Words.gld");
        app.main->MeaningTxt()->setText("very good");
        app.main->Document().MarkUnsaved();
        app.prompt.QueueAnswer(Answer(answer));
        app.main->RunCommand(Command::Quit);
        QCOMPARE(app.prompt.records.size(), std::size_t{1});
        QCOMPARE(app.prompt.records[0].text, std::string("Do you want to save before quitting?"));
        QCOMPARE(app.prompt.records[0].title, std::string("Quitting"));
        QCOMPARE(app.prompt.records[0].buttons, Buttons::YesNoCancel);
        QCOMPARE(app.prompt.records[0].icon, Icon::Warning);
        QCOMPARE(app.main->Ended(), ends);
        const std::string after = app.ReadFile("Dictionaries/Words.gld");
        QCOMPARE(after != before, saved);
        QCOMPARE(after.find("very good") != std::string::npos, saved);
    }

    void quitDoesNotConsultDialogOK() {
        AppFixture app;
        QVERIFY(app.Start());
        app.main->Progress().DialogOK = true;
        app.main->RunCommand(Command::Quit);
        QVERIFY(app.prompt.records.empty());
        QVERIFY(app.main->Ended());
    }

    void closeAfterComposeOkAsksToSave_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(Answer::No);
        QTest::newRow("yes") << int(Answer::Yes);
    }
    void closeAfterComposeOkAsksToSave() {
        QFETCH(int, answer);
        AppFixture app;
        QVERIFY(app.Start());
        app.main->show();
        app.main->Progress().DialogOK = true;
        app.main->MeaningTxt()->setText("changed on screen");
        app.prompt.QueueAnswer(Answer(answer));
        app.main->close();
        QCOMPARE(app.prompt.records.size(), std::size_t{1});
        QCOMPARE(app.prompt.records[0].text, std::string("Do you want to save before quitting?"));
        QCOMPARE(app.prompt.records[0].title, std::string());
        QCOMPARE(app.prompt.records[0].buttons, Buttons::YesNo);
        QCOMPARE(app.prompt.records[0].icon, Icon::Question);
        QVERIFY(app.main->Ended());
        QCOMPARE(app.ReadFile("Dictionaries/Words.gld").find("changed on screen") !=
                     std::string::npos,
                 Answer(answer) == Answer::Yes);
    }

    void closeWithNothingPendingWritesSettingsOnly() {
        AppFixture app;
        QVERIFY(app.Start());
        app.main->show();
        QFile::remove(QString::fromStdString(app.folder.Path() + "/System/Settings.gls"));
        app.main->close();
        QVERIFY(app.prompt.records.empty());
        // The five settings as they were, then the lines that remember the dictionary.
        const std::string written = app.ReadFile("System/Settings.gls");
        const std::string five = SettingsText{}.Text();
        QVERIFY(written.starts_with(five.substr(0, five.size() - 2)));
        QVERIFY(written.find("\r\nDictionary Path = " + app.DictionaryPath("Words.gld") + "\r\n") !=
                std::string::npos);
    }

    // The menu item runs Quit from inside its own handler; the window survives it.
    void quitFromTheMenuEndsCleanly() {
        AppFixture app;
        QVERIFY(app.Start());
        QSignalSpy ended(app.main.get(), &MainWindow::ProgramEnded);
        app.main->findChild<QAction*>("mnuQuit")->trigger();
        QCOMPARE(ended.count(), 1);
        app.main->RunCommand(Command::Next); // nothing runs once the program has ended
        QCOMPARE(app.main->Document().CurrentWord(), 0);
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
