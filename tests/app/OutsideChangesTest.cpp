// The main window and the rest of the system: another program changes the open dictionary's
// file, a second Glyphora opens it. The window notices, asks, and writes nothing over silently.
#include <QStatusBar>
#include <QTest>

#include "app/OutsideChanges.h"
#include "core/DictionaryFile.h"
#include "tests/app/AppFixture.h"
#include "tests/core/TempFolder.h"

using namespace glyphora;
using glyphora::testing::AppFixture;
using glyphora::testing::Record;
using glyphora::testing::TempFolder;

class OutsideChangesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

    MainWindow& Main() { return *app->main; }
    std::string Path() { return app->DictionaryPath("Words.gld"); }
    // Another program appends a word to the dictionary's file, as a text editor would.
    void AppendFromOutside() {
        TempFolder::Write(Path(), app->ReadFile("Dictionaries/Words.gld") +
                                      Record({"L", "B", "", "D21", "r", "from outside", ""}));
    }
    int Words() { return Main().Document().Words(); }
    QString Status() { return Main().statusBar()->currentMessage(); }
    void LookAtTheFile() { Main().findChild<OutsideChanges*>("OutsideChanges")->Check(); }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->Start());
        Main().show();
    }
    void cleanup() { app.reset(); }

    // Nothing unsaved: the program offers to reload, once for each change.
    void withNothingUnsavedTheChangeIsOfferedToReload() {
        QCOMPARE(Words(), 3);
        AppendFromOutside();
        app->prompt.QueueAnswer(Answer::No);
        LookAtTheFile();
        QCOMPARE(app->prompt.Messages(),
                 std::vector<std::string>{"Words.gld was changed on disk by another program. "
                                          "Reload it, to see what was saved there?"});
        LookAtTheFile();
        QCOMPARE(app->prompt.Messages().size(), std::size_t(1));
        QCOMPARE(Words(), 3);

        // Changed again, and seen by the watcher of the file: Yes reloads.
        AppendFromOutside();
        app->prompt.QueueAnswer(Answer::Yes);
        QTRY_COMPARE(Words(), 5);
        QCOMPARE(Main().Document().Word(4)[Meaning], std::string("from outside"));
        QVERIFY(!Main().Document().DictionaryChanged());
    }

    // Unsaved work: said in the status bar, and the save asks before it writes over the change.
    void withUnsavedWorkTheSaveAsks() {
        QTest::keyClicks(Main().MeaningTxt(), " typed");
        AppendFromOutside();
        LookAtTheFile();
        QVERIFY(app->prompt.Messages().empty());
        QVERIFY(Status().contains("was changed on disk by another program"));
        app->prompt.QueueChoice(3); // Cancel
        QVERIFY(!Main().SaveDictionary());
        QCOMPARE(ReadDictionaryFile(Path(), kTableRows).records.size(), std::size_t(4));
        QVERIFY(Main().ShownCaption().endsWith("*"));
        app->prompt.QueueChoice(0); // Overwrite
        QVERIFY(Main().SaveDictionary());
        const auto saved = ReadDictionaryFile(Path(), kTableRows).records;
        QCOMPARE(saved.size(), std::size_t(3));
        QVERIFY2(saved[0][Meaning].find("typed") != std::string::npos, saved[0][Meaning].c_str());
    }

    // A second Glyphora on the same file opens it read-only and says so.
    void aSecondProgramOpensItReadOnly() {
        testing::ScriptedPrompter prompt;
        prompt.QueueChoice(0);
        MainWindow second(app->folder.Path(), {}, prompt, app->clock, app->random);
        QVERIFY(second.Start());
        QCOMPARE(prompt.Messages().size(), std::size_t(1));
        QVERIFY(prompt.Messages()[0].starts_with("Words.gld is open in Glyphora (process "));
        QVERIFY(second.ShownCaption().endsWith("Dictionary: Words.gld (read-only)"));
        QVERIFY(second.statusBar()->currentMessage().contains("read-only, as it is open in"));
        QCOMPARE(second.Document().Words(), 3);

        // Its save offers Save As, and writes nothing over the first one's file.
        QTest::keyClicks(second.MeaningTxt(), " second");
        const std::string before = app->ReadFile("Dictionaries/Words.gld");
        prompt.QueueChoice(1);
        QVERIFY(!second.SaveDictionary());
        QCOMPARE(app->ReadFile("Dictionaries/Words.gld"), before);
    }
};

QTEST_MAIN(OutsideChangesTest)
#include "OutsideChangesTest.moc"
