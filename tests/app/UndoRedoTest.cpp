// Edit > Undo and Redo in the main window: the names in the menu, the keys inside and outside a
// text box, the word in progress, the unsaved mark across a save, and the commands that look
// disabled while another command waits.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/CommandTable.h"
#include "tests/app/AppFixture.h"
#include "tests/support/DictionaryFixture.h"

using namespace glyphora;
using namespace glyphora::testing;

class UndoRedoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    MainWindow& Main() { return *app->main; }
    Dictionary& Doc() { return app->main->Document(); }
    QAction* Undo() { return Main().ActionOf(Command::Undo); }
    QAction* Redo() { return Main().ActionOf(Command::Redo); }
    std::vector<std::string> Meanings() { return FieldOf(Doc(), Meaning); }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->Start());
        Main().show();
        QVERIFY(QTest::qWaitForWindowActive(&Main()));
    }
    void cleanup() { app.reset(); }

    void theMenuNamesWhatUndoAndRedoDo() {
        QVERIFY(!Undo()->isEnabled());
        QVERIFY(!Redo()->isEnabled());
        QCOMPARE(Undo()->text(), QString("&Undo"));
        Doc().SetCurrentWord(1);
        app->prompt.QueueAnswer(Answer::Yes); // Confirm Delete
        Main().RunCommand(Command::DeleteWord);
        QCOMPARE(Meanings(), (std::vector<std::string>{"good", "mouth"}));
        QVERIFY(Undo()->isEnabled());
        QCOMPARE(Undo()->text(), QString("&Undo Delete word 1"));

        Undo()->trigger();
        QCOMPARE(Meanings(), (std::vector<std::string>{"good", "owl", "mouth"}));
        QCOMPARE(Doc().CurrentWord(), 1);
        QCOMPARE(Main().MeaningTxt()->text(), QString("owl"));
        QVERIFY(!Undo()->isEnabled());
        QCOMPARE(Redo()->text(), QString("&Redo Delete word 1"));
        QVERIFY(Main().ShownCaption().endsWith("Words.gld")); // back to what the file holds

        Redo()->trigger();
        QCOMPARE(Meanings(), (std::vector<std::string>{"good", "mouth"}));
        QCOMPARE(Main().MeaningTxt()->text(), QString("mouth"));
        QVERIFY(!Redo()->isEnabled());
    }

    // Ctrl+Z belongs to the text box that has the focus; elsewhere it is the window's Undo.
    void theKeysUndoTheTypingInABoxAndTheDictionaryElsewhere() {
        Main().RunCommand(Command::DuplicateWord);
        QCOMPARE(Doc().WordCount(), 3);
        QLineEdit* meaning = Main().MeaningTxt();
        meaning->setFocus();
        QTest::keyClick(meaning, Qt::Key_End);
        QTest::keyClicks(meaning, "s");
        QCOMPARE(meaning->text(), QString("goods"));
        QTest::keyClick(meaning, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(meaning->text(), QString("good"));
        QCOMPARE(Doc().WordCount(), 3); // the duplicate is still there

        // The box was typed in: leaving it, the word counts as edited, and the window's first
        // Undo offers to give that up.
        Main().cmdNext()->setFocus();
        app->prompt.QueueAnswer(Answer::Yes);
        QTest::keyClick(Main().cmdNext(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(app->prompt.AllAnswersUsed());
        QCOMPARE(Doc().WordCount(), 3);
        QTest::keyClick(Main().cmdNext(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Doc().WordCount(), 2);
        QTest::keyClick(Main().cmdNext(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Doc().WordCount(), 3);
    }

    // Typed and not stored, the word's changes are the newest: Undo asks to give them up first.
    void undoGivesUpTheChangesOnScreenOnlyWhenTheUserSaysSo() {
        Main().RunCommand(Command::DuplicateWord);
        Main().MeaningTxt()->setFocus();
        QTest::keyClick(Main().MeaningTxt(), Qt::Key_End);
        QTest::keyClicks(Main().MeaningTxt(), " edited");
        Main().cmdNext()->setFocus();
        QVERIFY(Main().Progress().EditWordFlag);
        QCOMPARE(Undo()->text(), QString("&Undo Changes to the Word Shown"));

        app->prompt.QueueAnswer(Answer::No);
        Undo()->trigger();
        QCOMPARE(app->prompt.records.back().text,
                 std::string("The word shown has changes that are not stored. Do you want to "
                             "give them up?"));
        QCOMPARE(Main().MeaningTxt()->text(), QString("good edited"));
        QCOMPARE(Doc().WordCount(), 3);

        app->prompt.QueueAnswer(Answer::Yes);
        Undo()->trigger();
        QCOMPARE(Main().MeaningTxt()->text(), QString("good"));
        QVERIFY(!Main().Progress().Pending());
        QCOMPARE(Doc().WordCount(), 3); // the Duplicate waits for the next Undo
        QCOMPARE(Undo()->text(), QString("&Undo Duplicate word 0"));
        QVERIFY(app->prompt.AllAnswersUsed());
    }

    // After a save the file holds the dictionary; taking a change back makes it differ again.
    void undoAcrossASaveMarksTheDictionaryUnsaved() {
        Main().RunCommand(Command::DuplicateWord);
        QVERIFY(Main().SaveDictionary());
        QVERIFY(!Main().isWindowModified());
        Undo()->trigger();
        QVERIFY(Main().isWindowModified());
        QVERIFY(Main().ShownCaption().endsWith("*"));
        QCOMPARE(Doc().ChangesSinceFile().removed, 1);
        Redo()->trigger();
        QVERIFY(!Main().isWindowModified());
    }

    // While a command waits for its window, a command that may not run looks so everywhere.
    void commandsThatCannotRunNowLookDisabled() {
        Main().RunCommand(Command::DuplicateWord);
        const auto toolButton = [this](Command command) {
            const auto rows = ToolbarRows();
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].command == command)
                    return Main().findChild<QToolButton*>(QString("cmdTool_%1").arg(i));
            return static_cast<QToolButton*>(nullptr);
        };
        Main().SetCommandWaiting(true);
        for (const Command refused :
             {Command::SaveDictionary, Command::DeleteWord, Command::Undo, Command::Sort})
            QVERIFY(!Main().ActionOf(refused)->isEnabled());
        QVERIFY(!toolButton(Command::NewWord)->isEnabled());
        QVERIFY(!Main().cmdNext()->isEnabled());
        QVERIFY(Main().ActionOf(Command::CopyWord)->isEnabled());
        QVERIFY(toolButton(Command::Typewriter)->isEnabled());
        // The keys of a disabled command do nothing either.
        QTest::keyClick(&Main(), Qt::Key_PageDown);
        QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Doc().CurrentWord(), 1);
        QCOMPARE(Doc().WordCount(), 3);

        Main().SetCommandWaiting(false);
        QVERIFY(Main().ActionOf(Command::SaveDictionary)->isEnabled());
        QVERIFY(Undo()->isEnabled());
        QVERIFY(Main().cmdNext()->isEnabled());
    }
};

QTEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"
