// The Search window's controls and option rules, and Find, Find Next and Find Previous as the
// main window runs them.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/SearchCommands.h"
#include "dialogs/Search.h"
#include "dialogs/Typewriter.h"
#include "tests/app/AppFixture.h"
#include "ui/Twips.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

// Rows 0 to 4.
std::vector<std::string> FiveWords() {
    return {Record({"L", "B", "A1(0,0) ", "A1", "nfr", "good", "first"}),
            Record({"L", "B", "G17(0,0) ", "A1a-N35", "m", "of the gods", "second"}),
            Record({"L", "B", "D21(0,0) ", "D21", "r", "god, lord", "third"}),
            Record({"L", "B", "A2(0,0) ", "A1b", "ankh", "gods", ""}),
            Record({"L", "B", "G17(0,0) ", "G17", "m", "owl", "the last"})};
}

QString Text(const std::string& bytes) {
    return QString::fromStdString(bytes);
}

} // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    Dictionary& Doc() { return app->main->Document(); }
    WordInProgress& Progress() { return app->main->Progress(); }
    ProgramSettings& Settings() { return app->main->Context().settings; }
    SearchCommands& Commands() { return *app->main->findChild<SearchCommands*>(); }

    // Runs Find; `fill` works the Search window from inside the command's wait.
    void Find(std::function<void(Search&)> fill) {
        QTimer::singleShot(0, app->main.get(), [this, fill] {
            Search* search = Commands().SearchWindow();
            QVERIFY(search != nullptr && search->isVisible());
            fill(*search);
        });
        app->main->RunCommand(Command::Find);
    }
    static std::function<void(Search&)> Confirm(const QString& text, const char* option) {
        return [text, option](Search& search) {
            search.findChild<QRadioButton*>(option)->click();
            search.txtSearch->setText(text);
            search.cmdOK->click();
        };
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        app = std::make_unique<AppFixture>();
        app->WriteDictionary("Words.gld", FiveWords());
        QVERIFY(app->Start());
        app->main->show();
    }
    void cleanup() { app.reset(); }

    void windowAtLoad() {
        Search search(app->main->Context(), app->main->TransLitTxt(), app->main.get());
        QCOMPARE(search.windowTitle(), QString("Search"));
        QVERIFY(search.txtSearch->text().isEmpty());
        QCOMPARE(search.txtSearch->palette().color(QPalette::Text), QColor(Qt::blue));
        QVERIFY(search.optMeaning->isChecked());
        QVERIFY(!search.ChkExact->isChecked());
        QVERIFY(!search.chkExactWord->isChecked());
        QVERIFY(search.chkCase->isChecked());
        QVERIFY(!search.chkIgnoreVariants->isChecked());
        QVERIFY(!search.chkIgnoreVariants->isEnabled());
        QCOMPARE(search.chkIgnoreVariants->toolTip(),
                 QString("Consider variants same as base glyph: A1 = A1a = A1b etc."));
        QVERIFY(!search.cmdTypewriter->isEnabled());
        QCOMPARE(search.cmdTypewriter->toolTip(), QString("Show Typewriter"));
        QCOMPARE(search.Label1->text(),
                 QString("Wildcards: / = 0 or more characters; ? = any one character"));
        QVERIFY(search.cmdOK->isDefault());
        QCOMPARE(app->main->Context().state.TypewriterTarget.data(), search.txtSearch);
        QVERIFY(!search.SearchConfirmed());
        QCOMPARE(search.SearchField(), 0);
    }

    // Each option: the search box's font and colour, the typewriter button, and the variants
    // box, which only Gardiner's notation enables and only Meaning and Comment disable.
    void optionRules_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("typewriter");
        QTest::addColumn<bool>("variants");
        const QColor blue(Qt::blue), black(Qt::black);
        QTest::newRow("transliteration")
            << QStringList{"optTranslit"} << "Transliteration" << 10 << blue << true << false;
        QTest::newRow("gardiner") << QStringList{"optGardiner"} << "MS Sans Serif" << 8 << black
                                  << false << true;
        QTest::newRow("gardiner then transliteration keeps variants")
            << QStringList{"optGardiner", "optTranslit"} << "Transliteration" << 10 << blue << true
            << true;
        QTest::newRow("gardiner then comment") << QStringList{"optGardiner", "optComment"}
                                               << "MS Sans Serif" << 8 << black << false << false;
        QTest::newRow("transliteration then meaning")
            << QStringList{"optTranslit", "optMeaning"} << "MS Sans Serif" << 8 << black << false
            << false;
    }
    void optionRules() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        QFETCH(QColor, color);
        QFETCH(bool, typewriter);
        QFETCH(bool, variants);
        Search search(app->main->Context(), app->main->TransLitTxt(), app->main.get());
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        for (const QString& option : clicks)
            search.findChild<QRadioButton*>(option)->click();
        QCOMPARE(search.txtSearch->font().family(), family);
        QCOMPARE(search.txtSearch->font().pointSize(), pointSize);
        QCOMPARE(search.txtSearch->palette().color(QPalette::Text), color);
        QCOMPARE(search.cmdTypewriter->isEnabled(), typewriter);
        QCOMPARE(search.chkIgnoreVariants->isEnabled(), variants);
        QVERIFY(search.txtSearch->hasFocus());
    }

    void exactMatchAndExactWordExcludeEachOther() {
        Search search(app->main->Context(), app->main->TransLitTxt());
        search.ChkExact->click();
        search.chkExactWord->click();
        QVERIFY(!search.ChkExact->isChecked());
        QVERIFY(search.chkExactWord->isChecked());
        search.ChkExact->click();
        QVERIFY(search.ChkExact->isChecked());
        QVERIFY(!search.chkExactWord->isChecked());
        // Clearing one leaves the other alone.
        search.ChkExact->click();
        QVERIFY(!search.ChkExact->isChecked());
        QVERIFY(!search.chkExactWord->isChecked());
    }

    void emptyBoxKeepsTheWindowOpen() {
        Search search(app->main->Context(), app->main->TransLitTxt());
        search.show();
        search.cmdOK->click();
        QCOMPARE(app->prompt.records.size(), std::size_t{1});
        QCOMPARE(Text(app->prompt.records[0].text),
                 QString("You must write something in the search box"));
        QCOMPARE(Text(app->prompt.records[0].title), QString("Null String"));
        QCOMPARE(app->prompt.records[0].icon, Icon::Exclamation);
        QVERIFY(search.isVisible());
        QCOMPARE(app->main->Context().state.TypewriterTarget.data(), search.txtSearch);
    }

    void searchFieldOfEachOption_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("field");
        QTest::newRow("meaning") << "optMeaning" << 5;
        QTest::newRow("transliteration") << "optTranslit" << 4;
        QTest::newRow("gardiner") << "optGardiner" << 3;
        QTest::newRow("comment") << "optComment" << 6;
    }
    void searchFieldOfEachOption() {
        QFETCH(QString, option);
        QFETCH(int, field);
        Search search(app->main->Context(), app->main->TransLitTxt());
        search.show();
        search.findChild<QRadioButton*>(option)->click();
        search.txtSearch->setText("x");
        search.cmdOK->click();
        QVERIFY(search.SearchConfirmed());
        QCOMPARE(search.SearchField(), field);
        QVERIFY(!search.isVisible());
        QCOMPARE(app->main->Context().state.TypewriterTarget.data(), app->main->TransLitTxt());
    }

    void searchBoxFollowsTheWidth() {
        Search search(app->main->Context(), app->main->TransLitTxt());
        search.show();
        search.resize(TwipsToPixels(2000), search.height());
        QCOMPARE(search.width(), TwipsToPixels(4488));
        search.resize(TwipsToPixels(7200), search.height());
        QCOMPARE(search.txtSearch->width(), TwipsToPixels(7200) - TwipsToPixels(400));
    }

    void typewriterOpensBesideTheWindow_data() {
        QTest::addColumn<int>("searchLeft");
        QTest::addColumn<bool>("onTheRight");
        QTest::newRow("room on the right") << 0 << true;
        QTest::newRow("no room on the right") << -1 << false;
    }
    void typewriterOpensBesideTheWindow() {
        QFETCH(int, searchLeft);
        QFETCH(bool, onTheRight);
        Search search(app->main->Context(), app->main->TransLitTxt(), app->main.get());
        search.show();
        const QRect screen = search.screen()->geometry();
        // -1: as far right as the window fits on the screen.
        search.move(searchLeft < 0 ? screen.right() - search.frameGeometry().width() : searchLeft,
                    40);
        search.optTranslit->click();
        search.cmdTypewriter->click();
        auto* typewriter =
            qobject_cast<frmTypewriter*>(app->main->Context().state.TypewriterWindow.data());
        QVERIFY(typewriter != nullptr && typewriter->isVisible());
        const QRect frame = search.frameGeometry();
        if (onTheRight)
            QCOMPARE(typewriter->frameGeometry().left(), frame.left() + frame.width());
        else
            QCOMPARE(typewriter->frameGeometry().left() + typewriter->frameGeometry().width(),
                     frame.left());
        // The typewriter belongs to the main window, not to the Search window.
        QCOMPARE(typewriter->parentWidget(), app->main.get());
    }

    void findSearchesFromTheFirstWord() {
        Doc().SetCurrentWord(4);
        Find(Confirm("god", "optMeaning"));
        QCOMPARE(Doc().CurrentWord(), 1); // "ofthegods" holds "god"
        QCOMPARE(app->main->MeaningTxt()->text(), QString("of the gods"));
        QVERIFY(app->prompt.records.empty());
        QCOMPARE(Commands().SearchField(), 5);
        // OK keeps the window with its settings for the next Find.
        QVERIFY(Commands().SearchWindow() != nullptr);
        QCOMPARE(Commands().SearchWindow()->txtSearch->text(), QString("god"));
    }

    void findNextAndPreviousRepeatTheSearch() {
        Find([](Search& search) {
            search.txtSearch->setText("god");
            search.chkExactWord->click();
            search.cmdOK->click();
        });
        QCOMPARE(Doc().CurrentWord(), 2); // "god,lord"; "ofthegods" has letters around it
        app->main->RunCommand(Command::FindNext);
        QCOMPARE(app->prompt.Messages(), std::vector<std::string>{"Not Found!"});
        QCOMPARE(app->prompt.records[0].title, std::string("Not Found"));
        QCOMPARE(app->prompt.records[0].icon, Icon::Exclamation);
        QCOMPARE(Doc().CurrentWord(), 2);
        Doc().SetCurrentWord(4);
        app->main->RunCommand(Command::FindPrevious);
        QCOMPARE(Doc().CurrentWord(), 2);
    }

    void gardinerWithIgnoreVariants() {
        Find([](Search& search) {
            search.optGardiner->click();
            search.chkIgnoreVariants->click();
            search.ChkExact->click();
            search.txtSearch->setText("A1-N35");
            search.cmdOK->click();
        });
        QCOMPARE(Doc().CurrentWord(), 1); // "A1a-N35" compares as "A1-N35"
    }

    void noMoreWordsAtTheEnds_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("current");
        QTest::newRow("find next on the last word") << int(Command::FindNext) << 4;
        QTest::newRow("find previous on the first word") << int(Command::FindPrevious) << 0;
    }
    void noMoreWordsAtTheEnds() {
        QFETCH(int, command);
        QFETCH(int, current);
        Doc().SetCurrentWord(current);
        app->main->ShowWord();
        app->main->RunCommand(Command(command));
        QCOMPARE(app->prompt.records.size(), std::size_t{1});
        QCOMPARE(Text(app->prompt.records[0].text), QString("No more words to search"));
        QCOMPARE(Text(app->prompt.records[0].title), QString("END OF FILE"));
        QCOMPARE(app->prompt.records[0].icon, Icon::Information);
        QCOMPARE(Doc().CurrentWord(), current);
    }

    // Before any search the empty pattern over field 0 matches the next non-empty direction.
    void findNextBeforeAnySearchMovesOneWord() {
        Doc().SetCurrentWord(1);
        app->main->RunCommand(Command::FindNext);
        QCOMPARE(Doc().CurrentWord(), 2);
        app->main->RunCommand(Command::FindPrevious);
        QCOMPARE(Doc().CurrentWord(), 1);
        QVERIFY(app->prompt.records.empty());
    }

    void notFoundLeavesTheWordShown() {
        Doc().SetCurrentWord(3);
        app->main->ShowWord();
        Find(Confirm("zebra", "optComment"));
        QCOMPARE(app->prompt.Messages(), std::vector<std::string>{"Not Found!"});
        QCOMPARE(Doc().CurrentWord(), 3);
        QCOMPARE(app->main->MeaningTxt()->text(), QString("gods"));
    }

    void cancelDiscardsTheWindowAndItsSettings() {
        Find([](Search& search) {
            search.optComment->click();
            search.chkCase->click();
            search.txtSearch->setText("x");
            search.cmdCancel->click();
        });
        QCOMPARE(Doc().CurrentWord(), 0);
        QTRY_VERIFY(Commands().SearchWindow() == nullptr);
        QCOMPARE(app->main->Context().state.TypewriterTarget.data(), app->main->TransLitTxt());
        Find([](Search& search) {
            QVERIFY(search.optMeaning->isChecked());
            QVERIFY(search.chkCase->isChecked());
            QVERIFY(search.txtSearch->text().isEmpty());
            search.close();
        });
        QVERIFY(app->prompt.records.empty());
    }

    void pendingWordIsOfferedForStoring_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<QString>("meaningOfRow0");
        QTest::newRow("yes stores") << int(Answer::Yes) << true << "edited";
        QTest::newRow("no goes on") << int(Answer::No) << true << "good";
        QTest::newRow("cancel ends") << int(Answer::Cancel) << false << "good";
    }
    void pendingWordIsOfferedForStoring() {
        QFETCH(int, answer);
        QFETCH(bool, windowShown);
        QFETCH(QString, meaningOfRow0);
        app->main->MeaningTxt()->setText("edited");
        Progress().EditWordFlag = true;
        app->prompt.QueueAnswer(Answer(answer));
        bool shown = false;
        QTimer::singleShot(0, app->main.get(), [&] {
            if (Search* search = Commands().SearchWindow()) {
                shown = search->isVisible();
                search->cmdCancel->click();
            }
        });
        app->main->RunCommand(Command::Find);
        QCOMPARE(Text(app->prompt.records.at(0).text),
                 QString("Do you want to store this word before searching?"));
        QCOMPARE(app->prompt.records[0].buttons, Buttons::YesNoCancel);
        QCOMPARE(app->prompt.records[0].icon, Icon::Question);
        QCOMPARE(shown, windowShown);
        QCOMPARE(Text(Doc().Word(0)[Meaning]), meaningOfRow0);
        if (!windowShown)
            QCoreApplication::processEvents(); // the unused timer
    }
};

QTEST_MAIN(SearchWindowTest)
#include "SearchWindowTest.moc"
