// Sort with its window, questions and progress window (cancel included); Sort Gardiner, Shuffle,
// Flip of the word shown, Flip All and Guess as the main window runs them; the number formats of
// their messages.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/FlipCommands.h"
#include "app/SearchCommands.h"
#include "dialogs/CancelDialog.h"
#include "dialogs/Sort.h"
#include "tests/app/AppFixture.h"
#include "tests/support/DictionaryFixture.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

QString Text(const std::string& bytes) {
    return QString::fromStdString(bytes);
}

// `count` words with meanings from "w<count-1>" down to "w0", zero-padded so that the text
// order is the number order.
std::vector<std::string> DescendingWords(int count) {
    std::vector<std::string> records;
    for (int i = count - 1; i >= 0; --i)
        records.push_back(
            Record({"L", "B", "G17(0,0) ", "G17", "m",
                    QString("w%1").arg(i, 5, 10, QChar('0')).toStdString(), std::to_string(i)}));
    return records;
}

std::vector<std::string> Column(const Dictionary& dictionary, Field field) {
    return FieldOf(dictionary, field);
}

std::vector<WordRecord> Rows(const Dictionary& dictionary) {
    return WordsOf(dictionary);
}

} // namespace

class ToolCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    Dictionary& Doc() { return app->main->Document(); }
    WordInProgress& Progress() { return app->main->Progress(); }
    ProgramSettings& Settings() { return app->main->Context().settings; }
    SearchCommands& Commands() { return *app->main->findChild<SearchCommands*>(); }
    FlipCommands& Flips() { return *app->main->findChild<FlipCommands*>(); }

    void StartOn(const std::vector<std::string>& records) {
        app = std::make_unique<AppFixture>();
        app->WriteDictionary("Words.gld", records);
        QVERIFY(app->Start());
        app->main->show();
    }

    // Answers the modal Sort window from inside its event loop.
    void AnswerSortWindow(std::function<void(Sort&)> answer) {
        QTimer::singleShot(0, app->main.get(), [this, answer] {
            Sort* sort = Commands().SortWindow();
            QVERIFY(sort != nullptr && sort->isModal() && sort->isVisible());
            answer(*sort);
        });
    }
    static std::function<void(Sort&)> Choose(const char* option, bool caseSensitive = true,
                                             bool reverse = false) {
        return [=](Sort& sort) {
            sort.findChild<QRadioButton*>(option)->click();
            sort.chkCase->setChecked(caseSensitive);
            sort.ChkReverse->setChecked(reverse);
            sort.findChild<QPushButton*>("cmdOK")->click();
        };
    }

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { app.reset(); }

    void numberFormats_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("zero") << 0.0 << "C"
                              << ""
                              << "0.";
        QTest::newRow("one") << 1.0 << "C"
                             << "1"
                             << "1.";
        QTest::newRow("hundreds") << 999.0 << "C"
                                  << "999"
                                  << "999.";
        QTest::newRow("thousands") << 1500.0 << "C"
                                   << "1,500"
                                   << "1500.";
        QTest::newRow("the whole table") << 100001.0 << "C"
                                         << "100,001"
                                         << "100001.";
        QTest::newRow("millions") << 1234567.0 << "C"
                                  << "1,234,567"
                                  << "1234567.";
        QTest::newRow("german") << 1500.0 << "de_DE"
                                << "1.500"
                                << "1500,";
        QTest::newRow("fraction") << 1.5 << "C"
                                  << ""
                                  << "1.5";
        QTest::newRow("three decimals at most") << 0.1234 << "C"
                                                << ""
                                                << "0.123";
        QTest::newRow("rounded half up") << 2.0005 << "C"
                                         << ""
                                         << "2.001";
        QTest::newRow("rounded to a whole") << 2.9999 << "C"
                                            << ""
                                            << "3.";
        QTest::newRow("german fraction") << 0.25 << "de_DE"
                                         << ""
                                         << "0,25";
    }
    void numberFormats() {
        QFETCH(double, value);
        QFETCH(QString, locale);
        QFETCH(QString, grouped);
        QFETCH(QString, seconds);
        const QLocale chosen(locale);
        if (value == std::floor(value))
            QCOMPARE(FormatGroupedCount(static_cast<long long>(value), chosen), grouped);
        QCOMPARE(FormatSeconds(value, chosen), seconds);
    }

    void sortByMeaning() {
        StartOn(DescendingWords(30));
        Doc().SetCurrentWord(7);
        AnswerSortWindow(Choose("optMeaning"));
        app->prompt.QueueAnswer(Answer::Yes);
        app->main->RunCommand(Command::Sort);
        std::vector<std::string> meanings = Column(Doc(), Meaning);
        QVERIFY(std::is_sorted(meanings.begin(), meanings.end()));
        QCOMPARE(Text(Doc().Word(0)[Comment]), QString("0")); // rows move whole
        QCOMPARE(Doc().CurrentWord(), 0);
        QCOMPARE(app->main->MeaningTxt()->text(), QString("w00000"));
        QVERIFY(Doc().DictionaryChanged());
        QVERIFY(!app->main->Context().state.CancelRequested);
        QVERIFY(!Commands().CancelDialog()->isVisible());
        QCOMPARE(app->prompt.Messages(),
                 (std::vector<std::string>{
                     "Do you want to proceed?\nEdit > Undo puts the words back in their order.",
                     "Done in 0. s"}));
        QCOMPARE(app->prompt.records[0].buttons, Buttons::YesNo);
        QCOMPARE(app->prompt.records[0].icon, Icon::Exclamation);
        QCOMPARE(Text(app->prompt.records[1].title), QString("DONE"));
        QCOMPARE(app->prompt.records[1].icon, Icon::Information);
    }

    void sortWindowKeepsItsChoices() {
        StartOn(DescendingWords(5));
        AnswerSortWindow(Choose("optComment", false, true));
        app->prompt.QueueAnswer(Answer::Yes);
        app->main->RunCommand(Command::Sort);
        QCOMPARE(Column(Doc(), Comment), (std::vector<std::string>{"4", "3", "2", "1", "0"}));
        Sort* sort = Commands().SortWindow();
        QCOMPARE(sort->windowTitle(), QString("Sort by"));
        QVERIFY(sort->findChild<QRadioButton*>("optComment")->isChecked());
        QVERIFY(!sort->chkCase->isChecked());
        QVERIFY(sort->ChkReverse->isChecked());
        QCOMPARE(sort->ChosenKey(), SortKey::Comment);
    }

    void sortWindowGreysTheCaseBoxForTheClassicOrder() {
        StartOn(DescendingWords(3));
        QCheckBox* chkCase = nullptr;
        AnswerSortWindow([&chkCase](Sort& sort) {
            chkCase = sort.chkCase;
            QVERIFY(chkCase->isEnabled());
            chkCase->setChecked(false);
            sort.optTrClass->click();
            QVERIFY(!chkCase->isEnabled());
            QVERIFY(!chkCase->toolTip().isEmpty());
            // A click on the greyed box changes nothing.
            QTest::mouseClick(chkCase, Qt::LeftButton);
            QVERIFY(!chkCase->isChecked());
            sort.optGardiner->click();
            QVERIFY(chkCase->isEnabled());
            QVERIFY(chkCase->toolTip().isEmpty());
            sort.optTrClass->click();
            sort.findChild<QPushButton*>("cmdOK")->click();
        });
        app->prompt.QueueAnswer(Answer::No);
        app->main->RunCommand(Command::Sort);
        // Shown again, the window still greys the box of the classic order it kept.
        Sort* sort = Commands().SortWindow();
        QCOMPARE(sort->ChosenKey(), SortKey::TransliterationClassic);
        QVERIFY(!sort->chkCase->isEnabled());
        QVERIFY(!sort->chkCase->isChecked());
    }

    void sortTimesWithTheClock() {
        StartOn(DescendingWords(3));
        AnswerSortWindow(Choose("optMeaning"));
        app->prompt.QueueAnswer(Answer::Yes);
        // The clock moves on when the progress window first lets events run.
        app->clock.seconds = 86399.5;
        QTimer::singleShot(0, app->main.get(), [this] {
            QTimer::singleShot(0, app->main.get(), [this] { app->clock.seconds = 1.25; });
        });
        app->main->RunCommand(Command::Sort);
        // Past midnight the time of day starts again from 0.
        QCOMPARE(app->prompt.Messages().back(), std::string("Done in 1.75 s"));
    }

    void sortEndsWithNothingChanged_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("saveAnswer");
        QTest::addColumn<bool>("cancelWindow");
        QTest::addColumn<int>("proceedAnswer");
        QTest::addColumn<QStringList>("messages");
        const QString save = "Do you want to save before sorting?";
        const QString proceed =
            "Do you want to proceed?\nEdit > Undo puts the words back in their order.";
        QTest::newRow("cancel the save question")
            << true << int(Answer::Cancel) << false << 0 << QStringList{save};
        QTest::newRow("cancel the sort window") << false << 0 << true << 0 << QStringList{};
        QTest::newRow("no to proceed")
            << false << 0 << false << int(Answer::No) << QStringList{proceed};
        QTest::newRow("no to saving, then no to proceed")
            << true << int(Answer::No) << false << int(Answer::No) << QStringList{save, proceed};
    }
    void sortEndsWithNothingChanged() {
        QFETCH(bool, changed);
        QFETCH(int, saveAnswer);
        QFETCH(bool, cancelWindow);
        QFETCH(int, proceedAnswer);
        QFETCH(QStringList, messages);
        StartOn(DescendingWords(4));
        if (changed)
            Doc().MarkUnsaved();
        const std::vector<WordRecord> before = Rows(Doc());
        if (changed)
            app->prompt.QueueAnswer(Answer(saveAnswer));
        const bool windowOpens = !changed || Answer(saveAnswer) != Answer::Cancel;
        if (windowOpens)
            AnswerSortWindow(
                cancelWindow
                    ? [](Sort& sort) { sort.findChild<QPushButton*>("cmdCancel")->click(); }
                    : Choose("optMeaning"));
        if (proceedAnswer)
            app->prompt.QueueAnswer(Answer(proceedAnswer));
        app->main->RunCommand(Command::Sort);
        QStringList shown;
        for (const std::string& text : app->prompt.Messages())
            shown << Text(text);
        QCOMPARE(shown, messages);
        QVERIFY(Rows(Doc()) == before);
        if (!windowOpens)
            QCoreApplication::processEvents(); // the timer nobody needed
    }

    void yesSavesBeforeSorting() {
        StartOn(DescendingWords(4));
        app->main->MeaningTxt()->setText("edited");
        Progress().EditWordFlag = true;
        app->prompt.QueueAnswer(Answer::Yes);
        AnswerSortWindow(Choose("optMeaning"));
        app->prompt.QueueAnswer(Answer::Yes);
        app->main->RunCommand(Command::Sort);
        QCOMPARE(Text(app->prompt.records[0].text), QString("Do you want to save before sorting?"));
        QCOMPARE(app->prompt.records[0].buttons, Buttons::YesNoCancel);
        QVERIFY(app->ReadFile("Dictionaries/Words.gld").find("edited") != std::string::npos);
        QVERIFY(!Progress().EditWordFlag);
        QVERIFY(Doc().DictionaryChanged()); // by the sort
    }

    // Cancel is pressed as soon as the progress window lets events run after the first pass.
    void cancelStopsAfterThePass() {
        StartOn(DescendingWords(400));
        const auto unsortedRows = Rows(Doc());
        AnswerSortWindow(Choose("optMeaning"));
        app->prompt.QueueAnswer(Answer::Yes);
        QTimer canceller;
        canceller.setInterval(0);
        bool progressShown = false;
        connect(&canceller, &QTimer::timeout, this, [&] {
            frmCancelDialog* dialog = Commands().CancelDialog();
            if (dialog == nullptr || !dialog->isVisible())
                return;
            progressShown = dialog->lblProcess->text() == "Sorting Started" &&
                            dialog->windowTitle() == "Sorting Started" &&
                            dialog->Label1->text() == "Press \"Cancel\" to quit" &&
                            dialog->isModal();
            QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
            canceller.stop();
        });
        canceller.start();
        app->main->RunCommand(Command::Sort);
        QVERIFY(progressShown);
        const std::vector<std::string> meanings = Column(Doc(), Meaning);
        QVERIFY(!std::is_sorted(meanings.begin(), meanings.end()));
        // Every word is still there with all its fields; only the order is partial.
        auto rows = Rows(Doc());
        auto expected = unsortedRows;
        std::sort(rows.begin(), rows.end());
        std::sort(expected.begin(), expected.end());
        QVERIFY(rows == expected);
        QVERIFY(!app->main->Context().state.CancelRequested);
        QVERIFY(!Commands().CancelDialog()->isVisible());
        QCOMPARE(app->prompt.Messages().back(), std::string("Done in 0. s"));
        QCOMPARE(Doc().CurrentWord(), 0);
    }

    void sortGardinerRewritesTheNotations() {
        StartOn({Record({"R", "B", "A1(0,0) - A2(600,0) ", "A1:A2", "", "a", ""}),
                 Record({"L", "B", "", "", "", "no glyphs", "kept"}),
                 Record({"L", "B", "A2(600,0) - A1(0,0) ", "A2", "", "c", ""})});
        app->prompt.QueueInput("20");
        app->main->RunCommand(Command::SortGardiner);
        QCOMPARE(app->prompt.records.size(), std::size_t{1});
        QCOMPARE(Text(app->prompt.records[0].text),
                 QString("How much % overlap do you want to allow?"));
        QCOMPARE(Text(app->prompt.records[0].title), QString("Choose Overlap"));
        // Right to left: the glyph further right is read first.
        QCOMPARE(Text(Doc().Word(0)[GardinerNotation]), QString("A2 - A1 "));
        QCOMPARE(Text(Doc().Word(0)[EnrichedNotation]), QString("A2( 600, 0) - A1( 0, 0) "));
        QCOMPARE(Text(Doc().Word(1)[GardinerNotation]), QString(""));
        QCOMPARE(Text(Doc().Word(2)[GardinerNotation]), QString("A1 - A2 "));
        QCOMPARE(Doc().CurrentWord(), 2);
        QVERIFY(Doc().DictionaryChanged());
    }

    void sortGardinerWithoutAnAnswerChangesNothing_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("cancelled") << true;
        QTest::newRow("empty") << false;
    }
    void sortGardinerWithoutAnAnswerChangesNothing() {
        QFETCH(bool, cancelled);
        StartOn({Record({"R", "B", "A1(0,0) - A2(600,0) ", "A1:A2", "", "a", ""})});
        app->prompt.QueueInput(cancelled ? std::nullopt : std::optional<std::string>(""));
        app->main->RunCommand(Command::SortGardiner);
        QCOMPARE(Text(Doc().Word(0)[GardinerNotation]), QString("A1:A2"));
        QVERIFY(!Doc().DictionaryChanged());
    }

    void shuffleAsksAndShuffles() {
        StartOn(DescendingWords(3));
        Doc().MarkUnsaved();
        app->prompt.QueueAnswer(Answer::Yes);
        app->prompt.QueueAnswer(Answer::No);
        app->random = QueuedRandom({0.0, 0.0}); // rows 2 and 0 change places, then 1 and 0
        app->clock.seconds = 5.5;
        Doc().SetCurrentWord(2);
        app->main->RunCommand(Command::Shuffle);
        QCOMPARE(app->prompt.Messages(),
                 (std::vector<std::string>{"Are you sure you want to shuffle the dictionary?\nEdit "
                                           "> Undo puts the words back in their order.",
                                           "Do you want so save the dictionary?"}));
        QCOMPARE(Text(app->prompt.records[0].title), QString("Confirm"));
        QCOMPARE(app->prompt.records[0].icon, Icon::Exclamation);
        QCOMPARE(app->prompt.records[1].buttons, Buttons::YesNoCancel);
        QCOMPARE(app->random.lastSeed, std::uint64_t{5500000}); // microseconds
        QCOMPARE(Column(Doc(), Comment), (std::vector<std::string>{"1", "0", "2"}));
        QCOMPARE(Doc().CurrentWord(), 0);
        QVERIFY(Doc().DictionaryChanged());
    }

    void shuffleNoChangesNothing() {
        StartOn(DescendingWords(3));
        app->prompt.QueueAnswer(Answer::No);
        app->main->RunCommand(Command::Shuffle);
        QCOMPARE(Column(Doc(), Comment), (std::vector<std::string>{"2", "1", "0"}));
        QCOMPARE(app->prompt.records.size(), std::size_t{1});
    }

    // A1 is 20 pixels (300 twips) wide, A2 10 pixels (150 twips).
    void flipTheWordShown_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("enriched");
        QTest::addColumn<bool>("edited");
        const QString flipped = "A1( 150, 0) - A2( 0, 0) ";
        const QString unchanged = "A1(0,0) - A2(300,0) ";
        QTest::newRow("invert") << int(Command::FlipInvert) << "R" << flipped << false;
        QTest::newRow("right") << int(Command::FlipRight) << "R" << flipped << false;
        QTest::newRow("left on a left word") << int(Command::FlipLeft) << "L" << unchanged << true;
    }
    void flipTheWordShown() {
        QFETCH(int, command);
        QFETCH(QString, direction);
        QFETCH(QString, enriched);
        QFETCH(bool, edited);
        StartOn({Record({"L", "B", "A1(0,0) - A2(300,0) ", "A1-A2", "nfr", "good", ""}),
                 Record({"L", "B", "G17(0,0) ", "G17", "m", "owl", ""})});
        app->main->RunCommand(Command(command));
        QCOMPARE(Text(Doc().Word(0)[Direction]), direction);
        QCOMPARE(Text(Doc().Word(0)[EnrichedNotation]), enriched);
        QCOMPARE(Text(Doc().Word(0)[GardinerNotation]), QString("A1-A2"));
        QCOMPARE(Progress().EditWordFlag, edited);
        QCOMPARE(app->main->RichGardinerlbl()->text(), enriched);
        QCOMPARE(Text(Doc().Word(1)[Direction]), QString("L"));
    }

    // A new word shown but not stored is stored first and flipped; no other row changes.
    void flipOfAPendingNewWordTouchesNoOtherRow() {
        StartOn({Record({"L", "B", "A1(0,0) ", "A1", "", "first", ""}),
                 Record({"L", "B", "G17(0,0) ", "G17", "m", "owl", ""})});
        const std::vector<WordRecord> before = Rows(Doc());
        Doc().SetCurrentWord(1);
        app->main->SetShownTexts({"A1(0,0) - A2(300,0) ", "A1-A2", "nfr", "new", ""});
        Progress().NewWordFlag = true;
        app->main->RunCommand(Command::FlipInvert);
        QCOMPARE(Doc().WordCount(), 2);
        QVERIFY(Doc().Word(0) == before[0]);
        QVERIFY(Doc().Word(1) == before[1]);
        QCOMPARE(Text(Doc().Word(2)[Meaning]), QString("new"));
        QCOMPARE(Text(Doc().Word(2)[Direction]), QString("R"));
        QCOMPARE(Text(Doc().Word(2)[EnrichedNotation]), QString("A1( 150, 0) - A2( 0, 0) "));
        QCOMPARE(Doc().CurrentWord(), 2);
        QVERIFY(!Progress().NewWordFlag);
    }

    void flipAllAsksWithTheCount() {
        StartOn(DescendingWords(3));
        app->main->RunCommand(Command::FlipAllInvert);
        QCOMPARE(app->prompt.records.size(), std::size_t{1});
        QCOMPARE(Text(app->prompt.records[0].text), QString("It may take a while to flip 3 words"));
        QCOMPARE(Text(app->prompt.records[0].title), QString("Warning"));
        QCOMPARE(app->prompt.records[0].buttons, Buttons::OKCancel);
        QCOMPARE(app->prompt.records[0].icon, Icon::Warning);
        QCOMPARE(Column(Doc(), Direction), (std::vector<std::string>{"L", "L", "L"}));
    }

    void flipAllFlipsEveryWordAndKeepsTheWordShown() {
        StartOn({Record({"L", "B", "A1(0,0) - A2(300,0) ", "A1-A2", "", "a", ""}),
                 Record({"R", "B", "G17(0,0) ", "G17", "", "b", ""}),
                 Record({"L", "B", "", "", "", "c", ""})});
        Doc().SetCurrentWord(1);
        app->main->ShowWord();
        app->prompt.QueueAnswer(Answer::OK);
        app->main->RunCommand(Command::FlipAllLeft);
        QCOMPARE(Column(Doc(), Direction), (std::vector<std::string>{"L", "L", "L"}));
        QCOMPARE(Text(Doc().Word(1)[EnrichedNotation]), QString("G17( 0, 0) "));
        QCOMPARE(Text(Doc().Word(0)[EnrichedNotation]), QString("A1(0,0) - A2(300,0) "));
        QCOMPARE(Doc().CurrentWord(), 1);
        QCOMPARE(app->main->MeaningTxt()->text(), QString("b"));
        QVERIFY(Doc().DictionaryChanged());
        // The progress window stays up, no longer holding the other windows, until Cancel.
        frmCancelDialog* dialog = Flips().CancelDialog();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->lblProcess->text(), QString("Flipping Started"));
        QCOMPARE(dialog->prgProgress->value(), dialog->prgProgress->maximum());
        dialog->CancelButton->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(app->main->Context().state.CancelRequested);
    }

    void flipAllCancelStopsAfterTheNextWord() {
        StartOn(DescendingWords(1000));
        app->prompt.QueueAnswer(Answer::OK);
        QTimer canceller;
        canceller.setInterval(0);
        connect(&canceller, &QTimer::timeout, this, [&] {
            frmCancelDialog* dialog = Flips().CancelDialog();
            if (dialog != nullptr && dialog->isVisible()) {
                dialog->CancelButton->click();
                canceller.stop();
            }
        });
        canceller.start();
        app->main->RunCommand(Command::FlipAllInvert);
        // Events first run after word 255; the press is seen after word 256.
        const std::vector<std::string> directions = Column(Doc(), Direction);
        QCOMPARE(std::count(directions.begin(), directions.end(), "R"), 257);
        QCOMPARE(Text(directions[256]), QString("R"));
        QCOMPARE(Text(directions[257]), QString("L"));
        QVERIFY(!Flips().CancelDialog()->isVisible());
    }

    void guessWritesTheSoundValues() {
        StartOn({Record(
            {"L", "B", "G17(0,0) - D21(300,0) - G17(600,0) ", "G17-D21-G17", "x", "a", ""})});
        app->main->cmdTransGuess()->click();
        QCOMPARE(app->main->TransLitTxt()->text(), QString("mr"));
        QCOMPARE(Text(Doc().Word(0)[Transliteration]), QString("x"));
        // The guess is an edit of the word shown: leaving it offers to keep it.
        QVERIFY(Progress().EditWordFlag);
    }
};

QTEST_MAIN(ToolCommandsTest)
#include "ToolCommandsTest.moc"
