// A dictionary of exactly 100001 words in the main window: it loads and saves unchanged, every
// command that would add a row refuses with a message and loses nothing, Last and Go reach row
// 100000 and no further, and a file or a merge with more words than the table holds is refused.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "compose/Compose.h"
#include "core/WordEditing.h"
#include "tests/app/AppFixture.h"
#include "tests/reliability/KeptDictionary.h"
#include "ui/Latin1.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

const QString kFullForNewWord =
    "The dictionary is full: it holds 100001 words. The word was not stored.";
const QString kFullForNewRow =
    "The dictionary is full: it holds 100001 words. No word can be added.";

// Hides a Compose window that a refused command should never have shown, so that the test
// fails at once instead of waiting for someone to close it.
class ComposeGuard {
public:
    explicit ComposeGuard(MainWindow& main) {
        QObject::connect(&timer_, &QTimer::timeout, [this, &main] {
            if (auto* compose = main.findChild<Compose*>(); compose && compose->isVisible()) {
                shown = true;
                compose->hide();
            }
        });
        timer_.start(10);
    }
    bool shown = false;

private:
    QTimer timer_;
};

QString Text(const std::string& bytes) {
    return QString::fromStdString(bytes);
}

} // namespace

class FullTableTest : public QObject {
    Q_OBJECT

    std::string fullFile_; // 100001 numbered words, made once
    std::unique_ptr<AppFixture> app;
    DictionarySnapshot started_; // the dictionary as the start showed it

    Dictionary& Doc() { return app->main->Document(); }
    WordInProgress& Progress() { return app->main->Progress(); }
    ProgramSettings& Settings() { return app->main->Context().settings; }
    MainWindow& Main() { return *app->main; }
    std::string SavedFile() { return app->ReadFile("Dictionaries/Words.gld"); }

    // True when the last case left the window as the start made it, but for the row shown.
    bool Unchanged() {
        if (!app || Main().Ended() || Progress().NewWordFlag || Progress().EditWordFlag ||
            Progress().InsertFlag || !app->prompt.AllAnswersUsed())
            return false;
        DictionarySnapshot now = DictionarySnapshot::Of(Main());
        now.currentWord = started_.currentWord;
        return now == started_ && SavedFile() == fullFile_;
    }

private slots:
    void initTestCase() { fullFile_ = NumberedWordsFile(kTableRows); }
    void cleanupTestCase() { app.reset(); }

    // Starting on 100001 words takes a while under the sanitizers: a window that the last case
    // left unchanged serves the next one, on row 0; any other starts afresh.
    void init() {
        if (Unchanged()) {
            app->prompt.records.clear();
            Doc().SetCurrentWord(0);
            Main().ShowWord();
            return;
        }
        app = std::make_unique<AppFixture>();
        SettingsText settings;
        settings.showInfo = false;
        app->WriteSettings(settings);
        app->folder.WriteFile("Dictionaries/Words.gld", fullFile_);
        QVERIFY(app->Start());
        started_ = DictionarySnapshot::Of(Main());
    }

    void loadsEveryWordAndSavesThemUnchanged() {
        QVERIFY(app->prompt.records.empty());
        QCOMPARE(Doc().WordCount(), kLastRow);
        QCOMPARE(Doc().CurrentWord(), 0);
        QVERIFY(Doc().Word(kLastRow) == NumberedWord(kLastRow));
        QCOMPARE(Main().MeaningTxt()->text(), QString("m0"));
        QVERIFY(Main().SaveDictionary());
        QVERIFY(app->prompt.records.empty());
        QVERIFY(SavedFile() == fullFile_);
    }

    // Each command at the first, a middle and the last row.
    void commandsThatAddARowRefuse_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const struct {
            const char* name;
            Command command;
            QString message;
            QString title;
        } commands[] = {
            {"store a new word", Command::StoreWord, kFullForNewWord, "Store"},
            {"insert", Command::InsertWord, kFullForNewRow, ""},
            {"duplicate", Command::DuplicateWord, kFullForNewRow, ""},
            {"paste", Command::PasteWord, kFullForNewRow, ""},
        };
        for (const auto& c : commands)
            for (const int row : {0, 50000, kLastRow})
                QTest::addRow("%s at row %d", c.name, row)
                    << int(c.command) << row << c.message << c.title;
    }
    void commandsThatAddARowRefuse() {
        QFETCH(int, command);
        QFETCH(int, row);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Doc().SetCurrentWord(row);
        Main().ShowWord();
        const ShownWord newWord{"A1(0,0) ", "A1", "nfr", "new meaning", "new comment"};
        if (Command(command) == Command::StoreWord) {
            Progress().NewWordFlag = true;
            Main().SetShownTexts(newWord);
        }
        QGuiApplication::clipboard()->setText(ToQt(PasteItemText(NumberedWord(-1))));
        const DictionarySnapshot before = DictionarySnapshot::Of(Main());

        ComposeGuard guard(Main());
        Main().RunCommand(Command(command));

        QVERIFY(!guard.shown);
        QCOMPARE(app->prompt.records.size(), std::size_t{1});
        QCOMPARE(Text(app->prompt.records[0].text), message);
        QCOMPARE(Text(app->prompt.records[0].title), title);
        QCOMPARE(app->prompt.records[0].icon, Icon::Exclamation);
        QVERIFY(DictionarySnapshot::Of(Main()) == before);
        if (Command(command) == Command::StoreWord) {
            // The refused word stays on screen, still waiting to be stored.
            QVERIFY(Progress().NewWordFlag);
            QCOMPARE(Main().MeaningTxt()->text(), QString("new meaning"));
        } else {
            QCOMPARE(Main().MeaningTxt()->text(), QString("m%1").arg(row));
        }
        QVERIFY(Main().SaveDictionary() || Command(command) == Command::StoreWord);
        QVERIFY(SavedFile() == fullFile_);
    }

    void lastAndGoStayInsideTheTable_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");
        const int go = int(Command::Go);
        QTest::newRow("last") << int(Command::Last) << "" << kLastRow;
        QTest::newRow("go to the last row") << go << "100000" << kLastRow;
        QTest::newRow("go to the row before") << go << " 99999 " << kLastRow - 1;
        QTest::newRow("go past the table is ignored") << go << "100001" << 7;
        QTest::newRow("go far past the table is ignored") << go << "4294967297" << 7;
        QTest::newRow("go to a negative row is ignored") << go << "-1" << 7;
        QTest::newRow("go to no number is ignored") << go << "1e5" << 7;
    }
    void lastAndGoStayInsideTheTable() {
        QFETCH(int, command);
        QFETCH(QString, typed);
        QFETCH(int, shown);
        Doc().SetCurrentWord(7);
        Main().ShowWord();
        Main().txtNumber()->setText(typed);
        Main().RunCommand(Command(command));
        QCOMPARE(Doc().CurrentWord(), shown);
        QCOMPARE(Main().MeaningTxt()->text(), QString("m%1").arg(shown));
        QVERIFY(app->prompt.records.empty());
    }

    void nextOnTheLastRowStaysThere() {
        Main().RunCommand(Command::Last);
        Main().RunCommand(Command::Next);
        QCOMPARE(Doc().CurrentWord(), kLastRow);
        QCOMPARE(Main().txtNumber()->text(), QString("100000"));
    }

    // After start-up a refused file keeps the dictionary in memory and the file it came from:
    // a later save writes the dictionary back where it belongs, never over the refused file.
    void moreWordsThanTheTableHoldsAreRefused_data() {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<int>("wordsInMemory");
        QTest::addColumn<int>("wordsInFile");
        QTest::addColumn<QString>("message");
        // FILE stands for the refused file's path.
        const QString refused = "9  Subscript out of range: FILE: more words than the dictionary "
                                "has room for (%1) at row 100001";
        QTest::newRow("plain load of 100002 words")
            << false << kTableRows << kTableRows + 1 << refused.arg(kTableRows);
        QTest::newRow("merge into a full table") << true << kTableRows << 1 << refused.arg(0);
        QTest::newRow("merge past the last row")
            << true << 3 << kTableRows - 2 << refused.arg(kTableRows - 3);
    }
    void moreWordsThanTheTableHoldsAreRefused() {
        QFETCH(bool, merge);
        QFETCH(int, wordsInMemory);
        QFETCH(int, wordsInFile);
        QFETCH(QString, message);
        std::string memoryFile = "Words.gld";
        if (wordsInMemory != kTableRows) {
            memoryFile = "Small.gld";
            app->folder.WriteFile("Dictionaries/Small.gld", NumberedWordsFile(wordsInMemory));
            app->prompt.QueueFile(app->DictionaryPath("Small.gld"));
            Main().RunCommand(Command::OpenDictionary);
            QCOMPARE(Doc().WordCount(), wordsInMemory - 1);
        }
        const std::string bigFile = NumberedWordsFile(wordsInFile);
        app->folder.WriteFile("Dictionaries/Big.gld", bigFile);
        const DictionarySnapshot before = DictionarySnapshot::Of(Main());
        app->prompt.records.clear();

        app->prompt.QueueFile(app->DictionaryPath("Big.gld"));
        Main().RunCommand(merge ? Command::MergeDictionary : Command::OpenDictionary);

        QVERIFY(!Main().Ended());
        message.replace("FILE", QString::fromStdString(app->DictionaryPath("Big.gld")));
        QCOMPARE(app->prompt.Messages(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(app->prompt.records[1].icon, Icon::Stop);
        QVERIFY(DictionarySnapshot::Of(Main()) == before);
        QVERIFY(Main().SaveDictionary());
        QVERIFY(app->ReadFile("Dictionaries/Big.gld") == bigFile);
        QVERIFY(app->ReadFile("Dictionaries/" + memoryFile) ==
                (wordsInMemory == kTableRows ? fullFile_ : NumberedWordsFile(wordsInMemory)));
    }
};

QTEST_MAIN(FullTableTest)
#include "FullTableTest.moc"
