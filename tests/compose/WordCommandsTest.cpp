// The word commands end to end on the main window: New, Get, OK, Store, Save and reload; Insert,
// Edit, Cut, Copy and Paste with the clipboard; the refusals while a command waits.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "compose/Compose.h"
#include "compose/GlyphBox.h"
#include "tests/app/AppFixture.h"
#include "ui/Latin1.h"

using namespace glyphora;
using glyphora::testing::AppFixture;
using glyphora::testing::Record;

class WordCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> f;

    MainWindow& Start() {
        MainWindow& main = f->Create(); // its constructor registers the word commands
        if (!main.Start())
            qFatal("the main window did not start");
        main.show();
        return main;
    }
    Dictionary& Doc() { return f->main->Document(); }
    WordInProgress& Progress() { return f->main->Progress(); }
    ProgramSettings& Settings() { return f->main->Context().settings; }
    // Runs `command`; `inCompose` acts in the Compose window while the command waits for it.
    void WithCompose(Command command, std::function<void(Compose&)> inCompose) {
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            Compose* compose = f->main->findChild<Compose*>();
            QVERIFY(compose && compose->isVisible());
            ran = true;
            inCompose(*compose);
        });
        f->main->RunCommand(command);
        QVERIFY(ran);
    }
    static void GetAndOk(Compose& compose, const char* notation) {
        compose.txtMdC->setText(notation);
        QTest::mouseClick(compose.cmdGet, Qt::LeftButton);
        QTest::mouseClick(compose.OkCmd, Qt::LeftButton);
    }
    std::string Gardiner(int row) { return Doc().Word(row)[GardinerNotation]; }

private slots:
    void init() { f = std::make_unique<AppFixture>(); }
    void cleanup() { f.reset(); }

    void newWordGetOkStoreSaveAndReload() {
        MainWindow& main = Start();
        WithCompose(Command::NewWord, [](Compose& c) { GetAndOk(c, "A1-G17"); });
        QVERIFY(main.findChild<Compose*>() == nullptr);
        QVERIFY(Progress().NewWordFlag);
        QCOMPARE(Doc().WordCount(), 2); // only on screen so far
        QCOMPARE(main.GardinerTxt()->text(), QString("A1-G17"));
        // A1 is 300 x 450 twips, G17 240 x 240: lined up on the middle line.
        QCOMPARE(main.RichGardinerlbl()->text(), QString("A1(0,0) - G17(300,105) "));
        QCOMPARE(main.MeaningTxt()->text(), QString());
        QCOMPARE(main.txtNumber()->text(), QString("3"));
        QVERIFY(main.mainGlyphPic(1)->isVisibleTo(&main));

        main.MeaningTxt()->setText("life");
        main.RunCommand(Command::StoreWord);
        main.RunCommand(Command::SaveDictionary);
        QCOMPARE(Doc().WordCount(), 3);

        f->main.reset();
        Start();
        QCOMPARE(Doc().WordCount(), 3);
        const WordRecord& word = Doc().Word(3);
        QCOMPARE(word, (WordRecord{"L", "B", "A1(0,0) - G17(300,105) ", "A1-G17", "", "life", ""}));
        Doc().SetCurrentWord(3);
        f->main->ShowWord();
        QCOMPARE(f->main->MeaningTxt()->text(), QString("life"));
        QVERIFY(f->main->mainGlyphPic(1)->isVisibleTo(f->main.get()));
        QCOMPARE(f->main->mainGlyphPic(1)->x() - f->main->mainGlyphPic(0)->x(), 20);
    }

    // A Compose window left with Cancel does not come back as it was left: the next New word
    // starts empty and an Edit shows the word on screen, whatever was typed before.
    void everyComposeRunStartsFromItsOwnWord() {
        MainWindow& main = Start();
        WithCompose(Command::NewWord, [](Compose& c) {
            c.txtMdC->setText("G17");
            QTest::mouseClick(c.cmdGet, Qt::LeftButton);
            QTest::mouseClick(c.cmdCancel, Qt::LeftButton);
        });
        QVERIFY(!Progress().NewWordFlag);
        QCOMPARE(main.GardinerTxt()->text(), QString("A1-A2"));
        int placed = -1;
        QString typed;
        WithCompose(Command::NewWord, [&](Compose& c) {
            placed = c.TotSelected;
            typed = c.txtMdC->text();
            QTest::mouseClick(c.cmdCancel, Qt::LeftButton);
        });
        QCOMPARE(placed, 0);
        QCOMPARE(typed, QString());
        std::vector<std::string> codes;
        WithCompose(Command::EditWord, [&](Compose& c) {
            for (int i = 0; i < c.TotSelected; ++i)
                codes.push_back(SlotsOf(f->main->Context()).slot[i].code);
            QTest::mouseClick(c.cmdCancel, Qt::LeftButton);
        });
        QCOMPARE(codes, (std::vector<std::string>{"A1", "A2"}));
    }

    void cancelledInsertLeavesNoOpenedRow() {
        Start();
        WithCompose(Command::InsertWord,
                    [](Compose& c) { QTest::mouseClick(c.cmdCancel, Qt::LeftButton); });
        QCOMPARE(Doc().WordCount(), 2);
        QVERIFY(!Progress().InsertFlag);
        QVERIFY(!Progress().NewWordFlag);
        QCOMPARE(Gardiner(1), std::string("G17"));
    }

    void insertPutsTheStoredWordAfterTheCurrentOne() {
        MainWindow& main = Start();
        WithCompose(Command::InsertWord, [](Compose& c) { GetAndOk(c, "D21"); });
        QVERIFY(Progress().InsertFlag);
        QCOMPARE(main.txtNumber()->text(), QString("1"));
        main.RunCommand(Command::StoreWord);
        QCOMPARE(Doc().WordCount(), 3);
        QCOMPARE(Doc().CurrentWord(), 1);
        QCOMPARE(Gardiner(0), std::string("A1-A2"));
        QCOMPARE(Gardiner(1), std::string("D21"));
        QCOMPARE(Gardiner(2), std::string("G17"));
    }

    void editRecomposesTheShownGlyphs() {
        MainWindow& main = Start();
        WithCompose(Command::EditWord, [](Compose& c) {
            QCOMPARE(c.TotSelected, 2);
            QCOMPARE(c.Gardinerlbl->text(), QString("Gardiner: A1-A2"));
            QTest::keyClick(c.GlyphPic[1], Qt::Key_Delete);
            QTest::mouseClick(c.OkCmd, Qt::LeftButton);
        });
        QVERIFY(Progress().EditWordFlag);
        QCOMPARE(main.GardinerTxt()->text(), QString("A1"));
        QCOMPARE(main.RichGardinerlbl()->text(), QString("A1(0,0) "));
        QCOMPARE(main.MeaningTxt()->text(), QString("good")); // the other fields stay
        QCOMPARE(Gardiner(0), std::string("A1-A2"));          // the table waits for Store
    }

    void whileACommandWaitsNoOtherMayChangeTheDictionary() {
        MainWindow& main = Start();
        QGuiApplication::clipboard()->setText("R|B|A1(0,0) |A1|r|mouth|");
        WithCompose(Command::NewWord, [&](Compose& c) {
            for (Command other : {Command::DeleteWord, Command::DuplicateWord, Command::PasteWord,
                                  Command::CutWord, Command::InsertWord, Command::EditWord})
                main.RunCommand(other);
            QTest::mouseClick(c.cmdCancel, Qt::LeftButton);
        });
        QCOMPARE(Doc().WordCount(), 2);
        QVERIFY(f->prompt.records.empty());
    }

    void copyAndPasteRoundTripThroughTheClipboard() {
        std::vector<std::string> records;
        for (int i = 0; i < 8; ++i)
            records.push_back(i == 4 ? Record({"R", "B", "A1(0,0) ", "A1", "r", "mouth", ""})
                                     : Record({"L", "B", "", "W" + std::to_string(i), "", "", ""}));
        f->WriteDictionary("Words.gld", records);
        MainWindow& main = Start();
        Doc().SetCurrentWord(4);
        main.ShowWord();
        main.RunCommand(Command::CopyWord);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("R|B|A1(0,0) |A1|r|mouth|"));
        main.RunCommand(Command::PasteWord);
        QCOMPARE(Doc().WordCount(), 8);
        QCOMPARE(Doc().CurrentWord(), 5);
        QCOMPARE(Doc().Word(5), Doc().Word(4));
        QCOMPARE(Gardiner(6), std::string("W5"));
        QCOMPARE(main.txtNumber()->text(), QString("5"));
        QVERIFY(Doc().DictionaryChanged());

        QGuiApplication::clipboard()->setText("r|B|x|x|x|x|x");
        main.RunCommand(Command::PasteWord);
        QGuiApplication::clipboard()->clear();
        main.RunCommand(Command::PasteWord);
        QCOMPARE(f->prompt.Messages(),
                 (std::vector<std::string>{"Invalid Paste Item", "Nothing to Paste"}));
        QCOMPARE(Doc().WordCount(), 8);
    }

    void cutRemovesWithoutTheQuestionAndDeleteAsksAgain() {
        MainWindow& main = Start();
        main.RunCommand(Command::CutWord);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("L|B|A1(0,0) - A2(300,0) |A1-A2|nfr|good|first"));
        QCOMPARE(Doc().WordCount(), 1);
        QVERIFY(f->prompt.records.empty());
        QCOMPARE(main.GardinerTxt()->text(), QString("G17"));
        f->prompt.QueueAnswer(Answer::No);
        main.RunCommand(Command::DeleteWord);
        QCOMPARE(f->prompt.Messages(),
                 (std::vector<std::string>{"Do you want to delete the current item?"}));
        QCOMPARE(Doc().WordCount(), 1);
    }

    void anEmptyDictionaryTakesAPastedWordIntoRowZero() {
        MainWindow& main = Start();
        for (int i = 0; i < 3; ++i)
            main.RunCommand(Command::CutWord);
        QCOMPARE(Doc().WordCount(), -1);
        QCOMPARE(main.GardinerTxt()->text(), QString());
        for (Command command : {Command::CutWord, Command::DeleteWord, Command::DuplicateWord})
            main.RunCommand(command);
        QCOMPARE(Doc().WordCount(), -1);
        main.RunCommand(Command::PasteWord); // the last word cut
        QCOMPARE(Doc().WordCount(), 0);
        QCOMPARE(Doc().CurrentWord(), 0);
        QCOMPARE(Gardiner(0), std::string("D21"));
        QCOMPARE(main.GardinerTxt()->text(), QString("D21"));
    }
};

QTEST_MAIN(WordCommandsTest)
#include "WordCommandsTest.moc"
