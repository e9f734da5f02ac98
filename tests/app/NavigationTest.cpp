// Moving through the dictionary: prompts and flags, Go's input, Random, and the hide boxes.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/app/AppFixture.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

// Eleven words: rows 0 to 10, meaning "m<row>".
std::vector<std::string> ElevenWords() {
    std::vector<std::string> records;
    for (int i = 0; i <= 10; ++i)
        records.push_back(Record(
            {"L", "B", "G17(0,0) ", "G17", "t" + std::to_string(i), "m" + std::to_string(i), ""}));
    return records;
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    Dictionary& Doc() { return app->main->Document(); }
    WordInProgress& Progress() { return app->main->Progress(); }
    ProgramSettings& Settings() { return app->main->Context().settings; }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        app->WriteDictionary("Words.gld", ElevenWords());
        QVERIFY(app->Start());
    }
    void cleanup() { app.reset(); }

    void commandsPromptAndMove_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("flagAfter");

        const int first = int(Command::First), prev = int(Command::Previous),
                  next = int(Command::Next), last = int(Command::Last),
                  random = int(Command::RandomWord);
        const QString store = "Do you want to store the current item?";
        const QString save = "Do you want to save the current item?";
        // Every move leaves the word shown, so every move offers to keep its work.
        QTest::newRow("first asks to store")
            << first << 5 << true << int(Answer::No) << store << "" << 0 << false;
        QTest::newRow("last asks to store")
            << last << 5 << true << int(Answer::No) << store << "" << 10 << false;
        QTest::newRow("previous asks to store")
            << prev << 5 << true << int(Answer::No) << store << "" << 4 << false;
        QTest::newRow("next asks to save")
            << next << 5 << true << int(Answer::No) << save << "SAVE?" << 6 << false;
        QTest::newRow("random asks to save")
            << random << 5 << true << int(Answer::No) << save << "SAVE?" << 5 << false;
        QTest::newRow("next without pending work") << next << 5 << false << 0 << ""
                                                   << "" << 6 << false;
        QTest::newRow("next on the last word") << next << 10 << false << 0 << ""
                                               << "" << 10 << false;
        QTest::newRow("previous on row 0") << prev << 0 << false << 0 << ""
                                           << "" << 0 << false;
    }
    void commandsPromptAndMove() {
        QFETCH(int, command);
        QFETCH(int, from);
        QFETCH(bool, pending);
        QFETCH(int, answer);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(int, to);
        QFETCH(bool, flagAfter);
        Doc().SetCurrentWord(from);
        app->main->ShowWord();
        Progress().EditWordFlag = pending;
        if (!prompt.isEmpty())
            app->prompt.QueueAnswer(Answer(answer));
        app->main->RunCommand(Command(command));
        if (prompt.isEmpty()) {
            QVERIFY(app->prompt.records.empty());
        } else {
            QCOMPARE(app->prompt.records.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(app->prompt.records[0].text), prompt);
            QCOMPARE(QString::fromStdString(app->prompt.records[0].title), title);
            QCOMPARE(app->prompt.records[0].buttons, Buttons::YesNo);
            QCOMPARE(app->prompt.records[0].icon, Icon::Question);
        }
        QCOMPARE(Doc().CurrentWord(), to);
        QCOMPARE(Progress().EditWordFlag, flagAfter);
        QCOMPARE(app->main->txtNumber()->text(), QString::number(to));
        QCOMPARE(app->main->MeaningTxt()->text(), QString("m%1").arg(to));
    }

    void previousYesStoresTheShownWord() {
        Doc().SetCurrentWord(3);
        app->main->ShowWord();
        app->main->MeaningTxt()->setText("edited");
        Progress().EditWordFlag = true;
        app->prompt.QueueAnswer(Answer::Yes);
        app->main->RunCommand(Command::Previous);
        QCOMPARE(Doc().Word(3)[Meaning], std::string("edited"));
        QVERIFY(Doc().DictionaryChanged());
        QCOMPARE(Doc().CurrentWord(), 2);
        // Store only: the file is not written.
        QVERIFY(app->ReadFile("Dictionaries/Words.gld").find("edited") == std::string::npos);
    }

    void nextYesSavesTheDictionary() {
        app->main->MeaningTxt()->setText("saved meaning");
        Progress().EditWordFlag = true;
        app->prompt.QueueAnswer(Answer::Yes);
        app->main->RunCommand(Command::Next);
        QVERIFY(app->ReadFile("Dictionaries/Words.gld").find("saved meaning") != std::string::npos);
        QVERIFY(!Doc().DictionaryChanged());
        QCOMPARE(Doc().CurrentWord(), 1);
    }

    // A new word given up at Go is gone: the next Save cannot take the row shown for it.
    void goAsksBeforeLeavingANewWord() {
        Doc().SetCurrentWord(4);
        Progress().NewWordFlag = Progress().InsertFlag = true;
        app->main->txtNumber()->setText("7");
        app->prompt.QueueAnswer(Answer::No);
        app->main->RunCommand(Command::Go);
        QCOMPARE(app->prompt.Messages(),
                 std::vector<std::string>{"Do you want to store the current item?"});
        QVERIFY(!Progress().NewWordFlag && !Progress().InsertFlag);
        QCOMPARE(Doc().CurrentWord(), 7);
        QCOMPARE(Doc().WordCount(), 10);
    }

    void goAcceptsOnlyRowNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("a row") << "7" << 7;
        QTest::newRow("blanks around") << " 3 " << 3;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("row 0") << "0" << 0;
        QTest::newRow("past the last word") << "11" << 10;
        QTest::newRow("last row of the table") << "100000" << 10;
        QTest::newRow("beyond the table") << "100001" << 2;
        QTest::newRow("huge") << "99999999999999999999" << 2;
        QTest::newRow("negative") << "-1" << 2;
        QTest::newRow("fraction") << "1.5" << 2;
        QTest::newRow("letters") << "abc" << 2;
        QTest::newRow("digits then letters") << "12a" << 2;
        QTest::newRow("plus sign") << "+4" << 2;
        QTest::newRow("empty") << "" << 2;
    }
    void goAcceptsOnlyRowNumbers() {
        QFETCH(QString, typed);
        QFETCH(int, row);
        Doc().SetCurrentWord(2);
        app->main->ShowWord();
        app->main->txtNumber()->setText(typed);
        app->main->findChild<QPushButton*>("cmdGo")->click();
        QCOMPARE(Doc().CurrentWord(), row);
        QVERIFY(app->prompt.records.empty());
    }

    void enterInTheNumberBoxGoes() {
        app->main->show();
        QVERIFY(QTest::qWaitForWindowActive(app->main.get()));
        QCOMPARE(QApplication::focusWidget(), app->main->cmdNext()); // after start-up
        app->main->txtNumber()->setFocus();
        app->main->txtNumber()->setText("8");
        QTest::keyClick(app->main->txtNumber(), Qt::Key_Return);
        QCOMPARE(Doc().CurrentWord(), 8);
    }

    void randomIsSeededFromTheClockEveryTime() {
        app->random = QueuedRandom({0.95, 0.0});
        app->clock.seconds = 12345.678;
        app->main->RunCommand(Command::RandomWord);
        QCOMPARE(app->random.lastSeed, std::uint64_t{12345678});
        QCOMPARE(Doc().CurrentWord(), 10); // whole part of 11 words x 0.95
        app->clock.seconds = 20.0;
        app->main->RunCommand(Command::RandomWord);
        QCOMPARE(app->random.lastSeed, std::uint64_t{20000});
        QCOMPARE(Doc().CurrentWord(), 0);
    }

    // Each of the 11 rows takes an equal part of [0, 1): the last word too.
    void randomReachesEveryRowAlike() {
        for (int row = 0; row <= 10; ++row) {
            app->random = QueuedRandom({(row + 0.5) / 11});
            app->main->RunCommand(Command::RandomWord);
            QCOMPARE(Doc().CurrentWord(), row);
        }
        app->random = QueuedRandom({0.9999999});
        app->main->RunCommand(Command::RandomWord);
        QCOMPARE(Doc().CurrentWord(), 10);
    }

    void randomOnOneWordShowsIt() {
        AppFixture one;
        one.WriteDictionary("Words.gld", {Record({"L", "B", "", "X1", "t", "bread", ""})});
        one.random = QueuedRandom({0.999});
        QVERIFY(one.Start());
        one.main->RunCommand(Command::RandomWord);
        QCOMPARE(one.main->Document().CurrentWord(), 0);
        QCOMPARE(one.main->MeaningTxt()->text(), QString("bread"));
    }

    void lastOnAnEmptyDictionaryDrawsNothing() {
        AppFixture empty;
        empty.WriteDictionary("Words.gld", {Record({"Header only", "", "", "", "", "", ""})});
        SettingsText settings;
        settings.showInfo = false;
        empty.WriteSettings(settings);
        QVERIFY(empty.Start());
        QCOMPARE(empty.main->Document().WordCount(), -1);
        empty.main->RunCommand(Command::Last);
        QCOMPARE(empty.main->Document().CurrentWord(), -1);
        QCOMPARE(empty.main->txtNumber()->text(), QString("0"));
    }

    void hiddenFieldsStayHiddenWhileMoving_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("field");
        QTest::newRow("enriched") << "ChkHideEnriched"
                                  << "RichGardinerlbl";
        QTest::newRow("gardiner") << "ChkHideGardiner"
                                  << "GardinerTxt";
        QTest::newRow("transliteration") << "ChkHideTrans"
                                         << "TransLitTxt";
        QTest::newRow("meaning") << "ChkHideMeaning"
                                 << "MeaningTxt";
        QTest::newRow("comment") << "ChkHideComment"
                                 << "CommentTxt";
    }
    void hiddenFieldsStayHiddenWhileMoving() {
        QFETCH(QString, check);
        QFETCH(QString, field);
        app->main->show();
        auto* box = app->main->findChild<QCheckBox*>(check);
        auto* shown = app->main->findChild<QWidget*>(field);
        QVERIFY(box && shown);
        QVERIFY(shown->isVisible());
        box->click();
        QVERIFY(!shown->isVisible());
        app->main->RunCommand(Command::Next);
        app->main->RunCommand(Command::Last);
        QVERIFY(!shown->isVisible());
        QCOMPARE(app->main->MeaningTxt()->text(), QString("m10"));
        box->click();
        QVERIFY(shown->isVisible());
    }

    // Typing into a box and then clicking a button marks the word as edited; only entering
    // and leaving does not.
    void typingThenLeavingTheBoxMarksAnEdit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asks");
        QTest::newRow("typed") << "x" << true;
        QTest::newRow("only entered") << "" << false;
    }
    void typingThenLeavingTheBoxMarksAnEdit() {
        QFETCH(QString, typed);
        QFETCH(bool, asks);
        app->main->show();
        QVERIFY(QTest::qWaitForWindowActive(app->main.get()));
        app->main->MeaningTxt()->setFocus();
        QTest::keyClicks(app->main->MeaningTxt(), typed);
        QVERIFY(!Progress().EditWordFlag); // not while still typing
        QTest::mouseClick(app->main->findChild<QPushButton*>("cmdNext"), Qt::LeftButton);
        QCOMPARE(app->prompt.records.size(), std::size_t(asks ? 1 : 0));
        QCOMPARE(Doc().CurrentWord(), 1);
    }

    void aShortcutWhileTypingStillAsks() {
        app->main->show();
        QVERIFY(QTest::qWaitForWindowActive(app->main.get()));
        app->main->CommentTxt()->setFocus();
        QTest::keyClicks(app->main->CommentTxt(), "note");
        QTest::keyClick(app->main->CommentTxt(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(app->prompt.Messages(),
                 std::vector<std::string>{"Do you want to save the current item?"});
    }

    // The new word's texts put in by ShowWord are not an edit of it.
    void showingAWordIsNoEdit() {
        app->main->show();
        QVERIFY(QTest::qWaitForWindowActive(app->main.get()));
        app->main->MeaningTxt()->setFocus();
        app->main->RunCommand(Command::Last);
        app->main->CommentTxt()->setFocus();
        QVERIFY(!Progress().EditWordFlag);
    }
};

QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
