// A review in the main window: the question hides what the hide boxes say, Space reveals, 1 to 4
// rate, Again comes back, Escape gives the window back; day after day with the test's clock; the
// review database failing; history kept through Store; statistics and the review choices.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <sqlite3.h>

#include <filesystem>

#include "app/ReviewMode.h"
#include "dialogs/Statistics.h"
#include "dialogs/Typewriter.h"
#include "review/LocalDays.h"
#include "review/ReviewLocations.h"
#include "tests/app/AppFixture.h"
#include "ui/Latin1.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

// Six words: row r has the meaning "m<r>" and the transliteration "t<r>".
std::vector<std::string> SixWords() {
    const char* codes[] = {"A1", "A2", "G17", "D21", "A1-G17", "D21-A2"};
    std::vector<std::string> records;
    for (int i = 0; i < 6; ++i)
        records.push_back(
            Record({"L", "B", std::string(codes[i]).substr(0, 3) + "(0,0) ", codes[i],
                    "t" + std::to_string(i), "m" + std::to_string(i), "c" + std::to_string(i)}));
    return records;
}

} // namespace

class ReviewModeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    ReviewMode* review = nullptr;

    MainWindow& Main() { return *app->main; }
    Dictionary& Doc() { return Main().Document(); }
    WordInProgress& Progress() { return Main().Progress(); }
    ProgramSettings& Settings() { return Main().Context().settings; }
    QWidget* Find(const char* name) { return Main().findChild<QWidget*>(name); }
    QPushButton* Button(const char* name) { return Main().findChild<QPushButton*>(name); }
    int Page() { return Main().findChild<QStackedWidget*>("stkReview")->currentIndex(); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = Main().focusWidget();
        QTest::keyClick(target ? target : &Main(), key, modifiers);
    }
    // The day `offset` days after the fixture's first day, at ten in the morning.
    void SetDay(int offset) {
        const std::string day = review::FormatDay(firstDay + offset);
        app->clock.date = {std::stoi(day.substr(0, 4)), std::stoi(day.substr(5, 2)),
                           std::stoi(day.substr(8, 2))};
        app->clock.seconds = 36000;
    }
    // The review's words until none is left, each rated by `rating` (1 to 4) from the keys.
    std::vector<int> ReviewAll(const std::function<int(int row, int showing)>& rating) {
        std::vector<int> rows;
        std::map<int, int> showings;
        while (review->Running() && Page() == 0 && rows.size() < 50) {
            const int row = Doc().CurrentWord();
            rows.push_back(row);
            Key(Qt::Key_Space);
            Key(static_cast<Qt::Key>(Qt::Key_0 + rating(row, showings[row]++)));
            app->clock.seconds += 20;
        }
        return rows;
    }
    // The number a query of the review database gives, as another program reads it.
    int Count(const char* sql) {
        sqlite3* db = nullptr;
        sqlite3_open(review->DatabasePath().c_str(), &db);
        sqlite3_stmt* s = nullptr;
        int count = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            count = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(db);
        return count;
    }
    int SavedReviews() { return Count("SELECT count(*) FROM reviews"); }
    void ExpectAsked(std::initializer_list<QWidget*> hidden) {
        for (QWidget* field : {static_cast<QWidget*>(Main().GardinerTxt()),
                               static_cast<QWidget*>(Main().TransLitTxt()),
                               static_cast<QWidget*>(Main().MeaningTxt()),
                               static_cast<QWidget*>(Main().CommentTxt())}) {
            const bool shouldHide = std::find(hidden.begin(), hidden.end(), field) != hidden.end();
            QVERIFY2(field->isVisible() != shouldHide, qPrintable(field->objectName()));
        }
    }

    // The intervals as the formulas give them, without the spread of the load balance.
    void ExactIntervals(int newWords = 10) {
        review::ReviewSettings exact;
        exact.newWordsPerDay = newWords;
        exact.loadBalance = false;
        QVERIFY(Main().ReviewPreferences.write(exact));
    }

    std::int64_t firstDay = 0;

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        app->WriteDictionary("Words.gld", SixWords());
        QVERIFY(app->Start());
        Main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Main()));
        review = Main().findChild<ReviewMode*>("ReviewMode");
        QVERIFY(review);
        firstDay = review::LocalDay(app->clock.SecondsSinceEpoch());
        SetDay(0);
    }
    void cleanup() { app.reset(); }

    void aWholeReviewAsksRevealsRatesAndGivesTheWindowBack() {
        ExactIntervals();
        const std::string fileBefore = app->ReadFile("Dictionaries/Words.gld");
        Doc().SetCurrentWord(2);
        Main().ShowWord();
        QVERIFY(Main().ActionOf(Command::Review));
        QCOMPARE(Main().ActionOf(Command::Review)->shortcut(), QKeySequence("Ctrl+Shift+R"));
        Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(review->Running());
        QVERIFY(Find("fraReview")->isVisible());
        QVERIFY(!Find("cmdNext")->isVisible());
        QCOMPARE(Doc().CurrentWord(), 0); // new words in dictionary order
        QCOMPARE(review->Bar()->format(), QString("6 left"));

        // No hide box ticked: the meaning and the transliteration are asked, and Guess goes.
        ExpectAsked({Main().TransLitTxt(), Main().MeaningTxt()});
        QVERIFY(!Main().cmdTransGuess()->isVisible());
        QCOMPARE(Page(), 0);
        Key(Qt::Key_Space);
        QCOMPARE(Page(), 1);
        ExpectAsked({});
        QCOMPARE(Button("cmdAgain")->text(), QString("1  Again\n10 min"));
        QCOMPARE(Button("cmdGood")->text(), QString("3  Good\n3 days"));
        QCOMPARE(Button("cmdEasy")->text(), QString("4  Easy\n16 days"));

        // Again on the first word: it comes back after the others.
        Key(Qt::Key_1);
        QCOMPARE(Doc().CurrentWord(), 1);
        QCOMPARE(review->Bar()->format(), QString("6 left"));
        const auto rest = ReviewAll([](int, int) { return 3; });
        QCOMPARE(rest, (std::vector<int>{1, 2, 3, 4, 5, 0}));
        QCOMPARE(Page(), 2);
        QCOMPARE(review->Bar()->format(), QString("Done: 7 ratings, 6 words"));
        QVERIFY(Button("cmdReviewMissed")->isEnabled());
        QCOMPARE(Button("cmdReviewMissed")->text(),
                 QString("Review again the words I missed today (1)"));
        QCOMPARE(SavedReviews(), 7);
        // The offers are reached with Tab: the missed word once more.
        QCOMPARE(Main().focusWidget(), Button("cmdEndReview"));
        Key(Qt::Key_Backtab);
        Key(Qt::Key_Backtab);
        QCOMPARE(Main().focusWidget(), Button("cmdReviewMissed"));
        Key(Qt::Key_Space);
        QCOMPARE(Page(), 0);
        QCOMPARE(ReviewAll([](int, int) { return 3; }), std::vector<int>{0});
        QCOMPARE(SavedReviews(), 8);

        Key(Qt::Key_Escape);
        QVERIFY(!review->Running());
        QVERIFY(!Find("fraReview")->isVisible());
        QVERIFY(Find("cmdNext")->isVisible());
        QVERIFY(Main().cmdTransGuess()->isVisible());
        ExpectAsked({});
        QVERIFY(!Main().MeaningTxt()->isReadOnly());
        QVERIFY(Main().HideCheck(Meaning)->isEnabled());
        // The dictionary is as it was, and the commands run again.
        QCOMPARE(app->ReadFile("Dictionaries/Words.gld"), fileBefore);
        QVERIFY(!Doc().DictionaryChanged() && !Progress().EditWordFlag);
        Main().RunCommand(Command::First);
        QCOMPARE(Doc().CurrentWord(), 0);
    }

    void theHideBoxesChooseTheQuestionAndNothingRevealsItByAccident() {
        Main().HideCheck(GardinerNotation)->setChecked(true);
        Main().HideCheck(Comment)->setChecked(true);
        Main().RunCommand(Command::Review);
        ExpectAsked({Main().GardinerTxt(), Main().CommentTxt()});
        QVERIFY(!Main().HideCheck(Meaning)->isEnabled());

        // The flash-card keys, typing into a field, and the commands that move or edit change
        // nothing while the question stands.
        Key(Qt::Key_Control);
        Key(Qt::Key_G);
        QVERIFY(Main().HideCheck(GardinerNotation)->isChecked());
        ExpectAsked({Main().GardinerTxt(), Main().CommentTxt()});
        Main().MeaningTxt()->setFocus();
        QTest::keyClicks(Main().MeaningTxt(), "xyz");
        QCOMPARE(Main().MeaningTxt()->text(), QString("m0"));
        for (Command command : {Command::Next, Command::RandomWord, Command::EditWord,
                                Command::DeleteWord, Command::Review, Command::Options})
            Main().RunCommand(command);
        QCOMPARE(Doc().CurrentWord(), 0);
        QCOMPARE(Doc().WordCount(), 5);
        QVERIFY(!Progress().EditWordFlag);

        // The glyphs can be asked too.
        auto* cover = Main().findChild<QLabel*>("lblReviewCover");
        QVERIFY(!cover->isVisible());
        Main().findChild<QCheckBox*>("chkReviewHideGlyphs")->setChecked(true);
        // Over the glyphs: nothing else is under the pointer anywhere in the display area.
        const auto covers = [&] {
            const QRect area = Main().DispAreaShp()->geometry();
            QWidget* surface = Main().centralWidget();
            return cover->isVisible() && cover->geometry() == area &&
                   surface->childAt(area.center()) == cover &&
                   surface->childAt(area.topLeft() + QPoint(2, 2)) == cover;
        };
        QVERIFY(covers());
        // The zoom runs during a review: the display grows, the glyphs are drawn again, the
        // panel moves down with the navigation row; the glyphs stay covered.
        auto* panel = Find("fraReview");
        for (Command zoom : {Command::ZoomIn, Command::ZoomIn, Command::ZoomOut}) {
            Main().RunCommand(zoom);
            QVERIFY(covers());
            QVERIFY(panel->geometry().top() >= Main().CommentTxt()->geometry().bottom());
            QCOMPARE(panel->y(), Main().cmdNext()->y());
        }
        Main().RunCommand(Command::ZoomReset);
        QVERIFY(covers());
        Button("cmdShowAnswer")->click();
        QVERIFY(!cover->isVisible());
        Button("cmdHard")->click();
        QVERIFY(covers()); // the next question hides them again
        Button("cmdEndReview")->click();
        QVERIFY(!cover->isVisible());
        ExpectAsked({Main().GardinerTxt(), Main().CommentTxt()}); // as the boxes say
    }

    // The typewriter, Guess, typed keys and a paste into a field: no way changes a word while it
    // is asked.
    void theFieldsTakeNothingDuringAReview() {
        const std::string fileBefore = app->ReadFile("Dictionaries/Words.gld");
        Main().RunCommand(Command::Typewriter);
        auto* typewriter = qobject_cast<frmTypewriter*>(Main().Context().state.TypewriterWindow);
        QVERIFY(typewriter);
        Main().RunCommand(Command::Review);
        QVERIFY(review->Running());
        const WordRecord asked = Doc().Word(Doc().CurrentWord());
        Key(Qt::Key_Space);
        for (QPushButton* key : {typewriter->btnKey[16], typewriter->btnSpace, typewriter->btnBksp})
            key->click();
        Main().RunCommand(Command::TransliterationGuess);
        QApplication::clipboard()->setText("pasted");
        for (QLineEdit* box : {static_cast<QLineEdit*>(Main().TransLitTxt()),
                               static_cast<QLineEdit*>(Main().MeaningTxt())}) {
            box->setFocus();
            QTest::keyClicks(box, "xy");
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(Main().TransLitTxt()->text(), ToQt(asked[Transliteration]));
        QCOMPARE(Main().MeaningTxt()->text(), ToQt(asked[Meaning]));
        Key(Qt::Key_Escape);
        QVERIFY(!review->Running());
        QVERIFY(!Progress().EditWordFlag && !Doc().DictionaryChanged());
        QCOMPARE(Doc().Word(Doc().CurrentWord()), asked);
        QCOMPARE(app->ReadFile("Dictionaries/Words.gld"), fileBefore);
        // Afterwards the typewriter types again.
        typewriter->btnKey[16]->click();
        QVERIFY(Main().TransLitTxt()->text().endsWith(typewriter->btnKey[16]->text()));
    }

    void aPendingEditIsOfferedFirst() {
        Main().MeaningTxt()->setFocus();
        QTest::keyClick(Main().MeaningTxt(), Qt::Key_End);
        QTest::keyClicks(Main().MeaningTxt(), "!");
        app->prompt.QueueAnswer(Answer::Cancel);
        Main().RunCommand(Command::Review);
        QVERIFY(!review->Running());
        QCOMPARE(app->prompt.Messages().back(),
                 std::string("Do you want to store the current item?"));
        app->prompt.QueueAnswer(Answer::Yes);
        Main().RunCommand(Command::Review);
        QVERIFY(review->Running());
        QCOMPARE(Doc().Word(0)[Meaning], std::string("m0!"));
        QVERIFY(Doc().DictionaryChanged());
    }

    void dayAfterDayTheWordsComeBackWhenDue() {
        // Two new words a day.
        ExactIntervals(2);
        for (int day = 0; day < 3; ++day) {
            SetDay(day);
            Main().RunCommand(Command::Review);
            const auto rows = ReviewAll([](int, int) { return 3; });
            QCOMPARE(rows, (std::vector<int>{2 * day, 2 * day + 1}));
            Key(Qt::Key_Escape);
        }
        // Day 3: the words of day 0 are due (Good gave three days); nothing new is left.
        SetDay(3);
        Main().RunCommand(Command::Review);
        QCOMPARE(ReviewAll([](int, int) { return 3; }), (std::vector<int>{0, 1}));
        QCOMPARE(review->Bar()->format(), QString("Done: 2 rated"));
        // Nothing more today: studying ahead takes the words of days 1 and 2.
        QVERIFY(!Button("cmdReviewMissed")->isEnabled());
        QCOMPARE(Button("cmdStudyAhead")->text(), QString("Study ahead (4)"));
        Button("cmdStudyAhead")->click();
        QCOMPARE(ReviewAll([](int, int) { return 3; }), (std::vector<int>{2, 3, 4, 5}));
        Key(Qt::Key_Escape);

        SetDay(4);
        Main().RunCommand(Command::Review);
        QCOMPARE(Page(), 2);
        QCOMPARE(review->Bar()->format(), QString("Nothing is due today"));
        Key(Qt::Key_Escape);
        QCOMPARE(SavedReviews(), 12);
    }

    void aDamagedDatabaseIsReportedAndTheReviewGoesOnUnsaved() {
        const std::string path = review->DatabasePath();
        const std::string damaged(8192, '\x5a');
        app->folder.WriteFile("System/reviews.sqlite3", damaged);
        Main().RunCommand(Command::Review);
        QVERIFY(review->Running());
        const std::string message = app->prompt.Messages().back();
        QVERIFY2(message.find("cannot be used: the file is damaged or is not a review database") !=
                     std::string::npos,
                 message.c_str());
        QVERIFY(message.find("its ratings are not saved") != std::string::npos);
        QCOMPARE(
            ReviewAll([](int row, int showing) { return row == 2 && showing == 0 ? 1 : 4; }).size(),
            std::size_t{7});
        QCOMPARE(app->ReadFile("System/reviews.sqlite3"), damaged);
        QCOMPARE(app->prompt.Messages().size(), std::size_t{1});
        // The missed word is offered again from what the review kept in memory.
        QVERIFY(Button("cmdReviewMissed")->isEnabled());
    }

    void aLockedDatabaseStopsSavingWithOneMessage() {
        Main().RunCommand(Command::Review);
        Key(Qt::Key_Space);
        Key(Qt::Key_3);
        QCOMPARE(SavedReviews(), 1);
        sqlite3* other = nullptr;
        sqlite3_open(review->DatabasePath().c_str(), &other);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        Key(Qt::Key_Space);
        Key(Qt::Key_3);
        QVERIFY(review->Running());
        QCOMPARE(app->prompt.Messages().size(), std::size_t{1});
        QVERIFY(app->prompt.Messages().back().find("could not be saved") != std::string::npos);
        QVERIFY(app->prompt.Messages().back().find("locked") != std::string::npos);
        ReviewAll([](int, int) { return 3; });
        QCOMPARE(app->prompt.Messages().size(), std::size_t{1});
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(SavedReviews(), 1);
        QVERIFY(!Doc().DictionaryChanged());
    }

    // The card of a word, as another program reads the database: its interval, or -1 when
    // there is none.
    int IntervalOf(const std::string& dictionary, const review::WordKey& word) {
        std::string error;
        auto store = review::ReviewStore::Open(review->DatabasePath(), error);
        const auto id = store->FindDictionary(review::DictionaryIdentity(dictionary));
        if (!id || *id == 0)
            return -1;
        const auto card = store->Card(*id, {word, review::CardDirection::WritingToMeaning});
        return card && *card ? (*card)->schedule.scheduledDays : -1;
    }
    // File > Open of a dictionary, its information window closed with OK.
    void Open(const std::string& path) {
        ModalScript modals;
        modals.Then(ModalScript::Click("Command1"));
        app->prompt.QueueFile(path);
        Main().RunCommand(Command::OpenDictionary);
        QCOMPARE(Doc().DictionaryPath(), path);
    }
    void TypeIntoMeaning(const char* text) {
        Main().MeaningTxt()->setFocus();
        QTest::keyClick(Main().MeaningTxt(), Qt::Key_End);
        QTest::keyClicks(Main().MeaningTxt(), text);
    }

    // Edited and stored, the word's history stays under the key its file holds, where a review
    // finds it; the save moves it to the new key. Not saved, it is the file's word's still.
    void anEditedWordsHistoryMovesWithTheSave() {
        ExactIntervals();
        Main().RunCommand(Command::Review);
        ReviewAll([](int, int) { return 4; });
        Key(Qt::Key_Escape);
        const std::string file = app->DictionaryPath("Words.gld");
        const review::WordKey before = review::KeyOf(Doc().Word(0));
        Main().RunCommand(Command::First);
        TypeIntoMeaning(", edited");
        Main().RunCommand(Command::StoreWord);
        const review::WordKey after = review::KeyOf(Doc().Word(0));
        QCOMPARE(IntervalOf(file, before), 16);
        QCOMPARE(IntervalOf(file, after), -1);
        // The review finds its history all the same: nothing is new, nothing due.
        Main().RunCommand(Command::Review);
        QCOMPARE(review->Bar()->format(), QString("Nothing is due today"));
        Key(Qt::Key_Escape);
        Main().RunCommand(Command::SaveDictionary);
        QVERIFY(!Doc().DictionaryChanged());
        QCOMPARE(IntervalOf(file, after), 16);
        QCOMPARE(IntervalOf(file, before), -1);

        // Edited again and given up (the file opened again, not saved): the history stays with
        // the file's word.
        TypeIntoMeaning(" twice");
        Main().RunCommand(Command::StoreWord);
        const review::WordKey twice = review::KeyOf(Doc().Word(0));
        app->prompt.QueueAnswer(Answer::No);
        Open(file);
        QCOMPARE(review::KeyOf(Doc().Word(0)), after);
        QCOMPARE(IntervalOf(file, after), 16);
        QCOMPARE(IntervalOf(file, twice), -1);
    }

    // Duplicate, the copy changed and saved: the original keeps its card, the copy is new.
    void aCopyOfARatedWordNeverTakesItsCard() {
        ExactIntervals();
        Main().RunCommand(Command::Review);
        ReviewAll([](int, int) { return 4; });
        Key(Qt::Key_Escape);
        const std::string file = app->DictionaryPath("Words.gld");
        Main().RunCommand(Command::First);
        Main().RunCommand(Command::DuplicateWord);
        QCOMPARE(Doc().CurrentWord(), 1);
        TypeIntoMeaning(", the copy");
        Main().RunCommand(Command::StoreWord);
        Main().RunCommand(Command::SaveDictionary);
        QCOMPARE(IntervalOf(file, review::KeyOf(Doc().Word(0))), 16);
        QCOMPARE(IntervalOf(file, review::KeyOf(Doc().Word(1))), -1);
        Main().RunCommand(Command::Review);
        QCOMPARE(Doc().CurrentWord(), 1); // the copy, the one new word
        QCOMPARE(review->Bar()->format(), QString("1 left"));
    }

    // Save As: the new file goes on with the history; the old one keeps its own.
    void saveAsTakesTheHistoryAlong() {
        ExactIntervals();
        Main().RunCommand(Command::Review);
        ReviewAll([](int, int) { return 4; });
        Key(Qt::Key_Escape);
        const std::string copy = app->DictionaryPath("Copy.gld");
        ModalScript modals;
        modals.Then(ModalScript::Click("Command1"));
        app->prompt.QueueFile(copy);
        Main().RunCommand(Command::SaveDictionaryAs);
        QCOMPARE(Doc().DictionaryPath(), copy);
        const review::WordKey word = review::KeyOf(Doc().Word(3));
        QCOMPARE(IntervalOf(copy, word), 16);
        QCOMPARE(IntervalOf(app->DictionaryPath("Words.gld"), word), 16);
        const std::size_t messages = app->prompt.Messages().size();
        Main().RunCommand(Command::Review);
        QCOMPARE(review->Bar()->format(), QString("Nothing is due today"));
        QCOMPARE(app->prompt.Messages().size(), messages); // nothing offered: it is its own
    }

    void statisticsShowTheChartsAndTheirNumbers() {
        ExactIntervals();
        Main().RunCommand(Command::Review);
        ReviewAll([](int row, int showing) { return row == 0 && showing == 0 ? 1 : 3; });
        Key(Qt::Key_Escape);
        Main().RunCommand(Command::Statistics);
        auto* window = Main().findChild<Statistics*>();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->Pages()->count(), 5);
        for (const char* chart :
             {"chartReviews", "chartTime", "chartDue", "chartRetention", "chartWords"})
            QVERIFY2(window->findChild<QWidget*>(chart), chart);
        auto* reviews = window->findChild<QTableWidget*>("tblReviews");
        QCOMPARE(reviews->rowCount(), 30);
        QCOMPARE(reviews->item(29, 1)->text(), QString("7"));
        auto* words = window->findChild<QTableWidget*>("tblWords");
        QCOMPARE(words->item(0, 1)->text(), QString("0"));
        QCOMPARE(words->item(1, 1)->text(), QString("6"));
        auto* due = window->findChild<QTableWidget*>("tblDue");
        QCOMPARE(due->item(3, 1)->text(), QString("5"));
    }

    void theReviewChoicesAreSetInPreferences() {
        ModalScript modals;
        modals.Then([](QDialog& window) {
            auto* newWords = window.findChild<QSpinBox*>("spnNewWords");
            auto* retention = window.findChild<QDoubleSpinBox*>("spnRetention");
            QCOMPARE(newWords->value(), 10);
            QCOMPARE(retention->value(), 0.9);
            newWords->setValue(3);
            retention->setValue(0.95);
            ModalScript::Click("cmdOK")(window);
        });
        Main().RunCommand(Command::Options);
        QCOMPARE(modals.windowsSeen, std::vector<std::string>{"Preferences"});
        const auto settings = Main().ReviewPreferences.read();
        QCOMPARE(settings->newWordsPerDay, 3);
        QCOMPARE(settings->desiredRetention, 0.95);
        Main().RunCommand(Command::Review);
        QCOMPARE(review->Bar()->format(), QString("3 left"));
        Key(Qt::Key_Space);
        // At 0.9, Good gave a new word three days; at 0.95 two, spread by the card to one.
        QCOMPARE(Button("cmdGood")->text(), QString("3  Good\n1 day"));
    }

    // Three ratings taken back, with Ctrl+Z, the Undo button and Tools > Undo Rating: each word
    // is asked again as it was, its rating gone from the database.
    void ratingsAreTakenBackOneByOne() {
        ExactIntervals();
        Main().RunCommand(Command::Review);
        QAction* undo = Main().ActionOf(Command::UndoRating);
        QVERIFY(undo && !undo->isEnabled());
        for (const int rating : {3, 1, 4}) {
            Key(Qt::Key_Space);
            Key(static_cast<Qt::Key>(Qt::Key_0 + rating));
        }
        QCOMPARE(Doc().CurrentWord(), 3);
        QCOMPARE(SavedReviews(), 3);
        QVERIFY(undo->isEnabled());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Doc().CurrentWord(), 2);
        QCOMPARE(Page(), 0);
        QCOMPARE(SavedReviews(), 2);
        Button("cmdUndoRating")->click();
        QCOMPARE(Doc().CurrentWord(), 1);
        QCOMPARE(SavedReviews(), 1);
        undo->trigger();
        QCOMPARE(Doc().CurrentWord(), 0);
        QCOMPARE(SavedReviews(), 0);
        QCOMPARE(Count("SELECT count(*) FROM cards"), 0); // new words are new again
        QVERIFY(!undo->isEnabled());
        QCOMPARE(review->Bar()->format(), QString("6 left"));
        // The review goes on from there, the word shown rated first.
        Key(Qt::Key_Space);
        QCOMPARE(Button("cmdGood")->text(), QString("3  Good\n3 days"));
        Key(Qt::Key_3);
        QCOMPARE(Doc().CurrentWord(), 1);
        Key(Qt::Key_Escape);
        QVERIFY(!undo->isEnabled());
    }

    // Again at 23:59, the review goes on after midnight: the word comes back in it, the new
    // word begun at 00:05 is one of the evening's, and tomorrow's allowance is whole.
    void aWordMissedBeforeMidnightStaysInTheReview() {
        ExactIntervals(2);
        app->clock.seconds = 86340;
        Main().RunCommand(Command::Review);
        QCOMPARE(Doc().CurrentWord(), 0);
        Key(Qt::Key_Space);
        Key(Qt::Key_1);
        SetDay(1);
        app->clock.seconds = 300;
        QCOMPARE(ReviewAll([](int, int) { return 3; }), (std::vector<int>{1, 0}));
        QCOMPARE(review->Bar()->format(), QString("Done: 3 ratings, 2 words"));
        QCOMPARE(Button("cmdReviewMissed")->text(),
                 QString("Review again the words I missed today (1)"));
        Key(Qt::Key_Escape);
        app->clock.seconds = 3 * 3600;
        Main().RunCommand(Command::Review);
        QCOMPARE(review->Bar()->format(), QString("Nothing is due today"));
        Key(Qt::Key_Escape);
        // At 4 the next day begins: two new words, and the evening's missed word, Good at 00:05
        // for one day.
        app->clock.seconds = 4 * 3600;
        Main().RunCommand(Command::Review);
        QCOMPARE(ReviewAll([](int, int) { return 3; }), (std::vector<int>{2, 3, 0}));
    }

    // Both ways: the word's writing is asked from its meaning on a card of its own.
    void bothDirectionsAskTheirOwnWay() {
        ExactIntervals(1);
        Main().RunCommand(Command::Review);
        auto* direction = Main().findChild<QComboBox*>("cboReviewDirection");
        QVERIFY(direction && direction->currentIndex() == 0);
        direction->setCurrentIndex(2);
        emit direction->activated(2);
        auto* cover = Main().findChild<QLabel*>("lblReviewCover");
        QCOMPARE(Doc().CurrentWord(), 0);
        ExpectAsked({Main().TransLitTxt(), Main().MeaningTxt()});
        QVERIFY(!cover->isVisible());
        QCOMPARE(review->Bar()->format(), QString("2 left"));
        Key(Qt::Key_Space);
        Key(Qt::Key_3);
        // From the meaning: the glyphs, the notation, the transliteration and the comment.
        QCOMPARE(Doc().CurrentWord(), 0);
        ExpectAsked({Main().GardinerTxt(), Main().TransLitTxt(), Main().CommentTxt()});
        QVERIFY(cover->isVisible());
        Key(Qt::Key_Space);
        QVERIFY(!cover->isVisible());
        ExpectAsked({});
        Key(Qt::Key_1);
        Key(Qt::Key_Escape);
        QCOMPARE(Count("SELECT count(*) FROM cards WHERE direction = 0 AND state = 2"), 1);
        QCOMPARE(Count("SELECT count(*) FROM cards WHERE direction = 1 AND state = 1"), 1);
        QCOMPARE(Main().ReviewPreferences.read()->meaningToWriting, true); // remembered
    }

    // "-" leaves a word out until tomorrow, "!" until it is resumed with Tools > Suspended
    // from Reviews.
    void buriedAndSuspendedWordsAreLeftOut() {
        ExactIntervals(3);
        Main().RunCommand(Command::Review);
        QCOMPARE(Doc().CurrentWord(), 0);
        QTest::keyClicks(Main().focusWidget(), "-");
        QCOMPARE(Doc().CurrentWord(), 1);
        Key(Qt::Key_Space);
        QTest::keyClicks(Main().focusWidget(), "!");
        QCOMPARE(Doc().CurrentWord(), 2);
        QCOMPARE(review->Bar()->format(), QString("1 left"));
        Key(Qt::Key_Escape);
        Main().RunCommand(Command::Review);
        // Both left out today; the word shown but not rated is still new.
        QCOMPARE(ReviewAll([](int, int) { return 3; }), (std::vector<int>{2, 3, 4}));
        Key(Qt::Key_Escape);
        SetDay(1);
        Main().RunCommand(Command::Review);
        // The buried word back, the suspended one not.
        QCOMPARE(ReviewAll([](int, int) { return 3; }), (std::vector<int>{0, 5}));
        Key(Qt::Key_Escape);
        // The menu shows the word suspended, and resumes it.
        QAction* suspended = Main().ActionOf(Command::SuspendWord);
        Doc().SetCurrentWord(1);
        Main().ShowWord();
        emit Main().findChild<QMenu*>("mnuTools")->aboutToShow();
        QVERIFY(suspended->isChecked());
        suspended->trigger();
        emit Main().findChild<QMenu*>("mnuTools")->aboutToShow();
        QVERIFY(!suspended->isChecked());
        SetDay(2);
        Main().RunCommand(Command::Review);
        QCOMPARE(Doc().CurrentWord(), 1);
    }

    void theAnswerTimeIsRecordedAndShown() {
        Main().RunCommand(Command::Review);
        app->clock.seconds += 4.25;
        Key(Qt::Key_Space);
        app->clock.seconds += 3.25;
        Key(Qt::Key_3);
        app->clock.seconds += 600; // called away: counted as a minute
        Key(Qt::Key_Space);
        Key(Qt::Key_3);
        Key(Qt::Key_Escape);
        QCOMPARE(Count("SELECT sum(answer_ms) FROM reviews"), 7500 + 60000);
        Main().RunCommand(Command::Statistics);
        auto* window = Main().findChild<Statistics*>();
        QVERIFY(window);
        QVERIFY2(window->findChild<QLabel*>("lblSummary")->text().contains("33.8 s a word"),
                 qPrintable(window->findChild<QLabel*>("lblSummary")->text()));
        auto* time = window->findChild<QTableWidget*>("tblTime");
        QCOMPARE(time->item(29, 1)->text(), QString("1"));
        QCOMPARE(time->item(29, 2)->text(), QString("33.8"));
        // The other direction has no rating yet.
        auto* direction = window->findChild<QComboBox*>("cboDirection");
        QCOMPARE(direction->currentIndex(), 1);
        direction->setCurrentIndex(2);
        QCOMPARE(window->findChild<QTableWidget*>("tblReviews")->item(29, 1)->text(), QString("0"));
        QCOMPARE(window->findChild<QTableWidget*>("tblWords")->item(0, 1)->text(), QString("6"));
    }

    // Another program rates the word shown meanwhile: the window's rating builds on it.
    void aRatingByAnotherProgramIsNotOverwritten() {
        Main().RunCommand(Command::Review);
        Key(Qt::Key_Space);
        {
            std::string error;
            auto other = review::ReviewStore::Open(review->DatabasePath(), error);
            QVERIFY(other);
            const auto dictionary =
                other->Dictionary(review::DictionaryIdentity(app->DictionaryPath("Words.gld")));
            QVERIFY(other->Rate(
                *dictionary,
                {review::KeyOf(Doc().Word(0)), review::CardDirection::WritingToMeaning},
                review::Rating::Good, app->clock.SecondsSinceEpoch(), review::SchedulerOptions()));
        }
        Key(Qt::Key_4);
        QCOMPARE(Count("SELECT reps FROM cards"), 2);
        QCOMPARE(SavedReviews(), 2);
    }

    // The database deleted while the review runs: the window says so and goes on in a new one.
    void aDatabaseDeletedDuringTheReviewIsNoticed() {
        Main().RunCommand(Command::Review);
        Key(Qt::Key_Space);
        Key(Qt::Key_3);
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(review->DatabasePath() + suffix);
        Key(Qt::Key_Space);
        Key(Qt::Key_3);
        QVERIFY(review->Running());
        QVERIFY2(app->prompt.Messages().back().find("was deleted or replaced by another program "
                                                    "during the review") != std::string::npos,
                 app->prompt.Messages().back().c_str());
        QCOMPARE(SavedReviews(), 1);
        Key(Qt::Key_Space);
        Key(Qt::Key_3);
        QCOMPARE(SavedReviews(), 2);
        QCOMPARE(app->prompt.Messages().size(), std::size_t{1});
    }

    // The dictionary renamed outside the program: its first review offers the history kept
    // under the old name, which comes along.
    void aRenamedDictionaryIsOfferedItsHistory() {
        Main().RunCommand(Command::Review);
        ReviewAll([](int, int) { return 3; });
        Key(Qt::Key_Escape);
        const std::string renamed = app->DictionaryPath("Renamed.gld");
        std::filesystem::rename(app->DictionaryPath("Words.gld"), renamed);
        Open(renamed);
        app->prompt.QueueAnswer(Answer::Yes);
        Main().RunCommand(Command::Review);
        const std::string offer = app->prompt.Messages().back();
        QVERIFY2(offer.find("fits its words: 6 of the 6 words rated there") != std::string::npos &&
                     offer.find("renamed or moved") != std::string::npos,
                 offer.c_str());
        QCOMPARE(review->Bar()->format(), QString("Nothing is due today"));
        Key(Qt::Key_Escape);
        QCOMPARE(Count("SELECT count(*) FROM dictionaries"), 1);
        // A copy of it is offered a copy of the history; No leaves it new, and asks no more.
        const std::string copy = app->DictionaryPath("Copy.gld");
        std::filesystem::copy_file(renamed, copy);
        Open(copy);
        app->prompt.QueueAnswer(Answer::No);
        Main().RunCommand(Command::Review);
        QVERIFY(app->prompt.Messages().back().find("copied") != std::string::npos);
        QCOMPARE(Doc().CurrentWord(), 0);
        Key(Qt::Key_Escape);
        const std::size_t asked = app->prompt.Messages().size();
        Main().RunCommand(Command::Review);
        QCOMPARE(app->prompt.Messages().size(), asked);
    }

    void theToolbarButtonStartsAReview() {
        auto* button = Main().findChild<QToolButton*>("cmdTool_20");
        QVERIFY(button);
        QCOMPARE(button->toolTip(), QString("Review the Words Due"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(review->Running());
        QCOMPARE(QApplication::focusWidget(), Button("cmdShowAnswer"));
    }
};

QTEST_MAIN(ReviewModeTest)

#include "ReviewModeTest.moc"
