// Every way into a command: the menu bar with its shortcuts, the toolbar, the command buttons,
// the key sequences, the mouse on the window's surface, and the resize rule.
#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "tests/app/AppFixture.h"
#include "ui/Twips.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

struct MenuCase {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut;
    Command command;
};

// The menu bar as the user sees it, item by item.
const MenuCase kMenuItems[] = {
    {"mnuFile", "mnuNewDictionary", "&New", "", Command::NewDictionary},
    {"mnuFile", "mnuOpen", "&Open", "Ctrl+O", Command::OpenDictionary},
    {"mnuFile", "mnuMerge", "Mer&ge", "", Command::MergeDictionary},
    {"mnuFile", "mnuSave", "&Save", "Ctrl+S", Command::SaveDictionary},
    {"mnuFile", "mnuSaveAs", "Save &As", "Ctrl+Shift+S", Command::SaveDictionaryAs},
    {"mnuFile", "mnuExport", "&Export", "", Command::ExportDictionary},
    {"mnuFile", "mnuPrint1", "&Print 1", "Ctrl+P", Command::PrintOne},
    {"mnuFile", "mnuFF", "&Form Feed", "", Command::FormFeed},
    {"mnuFile", "mnuPrintMultiple", "Print &Multiple", "", Command::PrintMultiple},
    {"mnuFile", "mnuQuit", "&Quit", "Ctrl+Q; Ctrl+F4", Command::Quit},
    {"mnuWord", "mnuNew", "&New", "Ctrl+N", Command::NewWord},
    {"mnuWord", "mnuInsert", "&Insert", "Ctrl+I", Command::InsertWord},
    {"mnuWord", "mnuEdit", "&Edit", "Ctrl+E", Command::EditWord},
    {"mnuWord", "mnuShowBorder", "Show &Borders", "", Command::ShowBorders},
    {"mnuDirection", "mnuLeft", "&Left", "", Command::FlipLeft},
    {"mnuDirection", "mnuRight", "&Right", "", Command::FlipRight},
    {"mnuDirection", "mnuFlip", "&Invert", "", Command::FlipInvert},
    {"mnuWord", "mnuDuplicate", "&Duplicate", "Ctrl+D", Command::DuplicateWord},
    {"mnuWord", "mnuDelete", "Dele&te", "", Command::DeleteWord},
    {"mnuWord", "cmdCut", "C&ut", "Ctrl+X", Command::CutWord},
    {"mnuWord", "mnuCopy", "&Copy", "Ctrl+C", Command::CopyWord},
    {"mnuCopyAs", "mnuCopyAsHieroglyphs", "Unicode &hieroglyphs", "", Command::CopyAsHieroglyphs},
    {"mnuCopyAs", "mnuCopyAsMdc", "&MdC text", "", Command::CopyAsMdc},
    {"mnuCopyAs", "mnuCopyAsTransliteration", "Unicode &transliteration", "",
     Command::CopyAsTransliteration},
    {"mnuWord", "mnuPaste", "Insert &Paste", "Ctrl+V", Command::PasteWord},
    {"mnuWord", "mnuStore", "&Store", "", Command::StoreWord},
    {"mnuWord", "mnuCopyGlyphImage", "Copy Gl&yph Image", "", Command::CopyWordImage},
    {"mnuWord", "mnuSaveGlyphImage", "Save &Glyph Image", "", Command::SaveWordImage},
    {"mnuWord", "mnuFind", "&Find", "Ctrl+F", Command::Find},
    {"mnuWord", "mnuFindNext", "Find Ne&xt", "F3", Command::FindNext},
    {"mnuWord", "mnuFindPrevious", "Find Pre&vious", "Ctrl+F3", Command::FindPrevious},
    {"mnuWord", "Random", "&Random", "Ctrl+R", Command::RandomWord},
    {"mnuView", "mnuZoomIn", "Zoom &In", "Ctrl++; Ctrl+=", Command::ZoomIn},
    {"mnuView", "mnuZoomOut", "Zoom &Out", "Ctrl+-", Command::ZoomOut},
    {"mnuView", "mnuZoomReset", "&Reset Zoom", "Ctrl+0", Command::ZoomReset},
    {"mnuTools", "mnuSort", "&Sort", "", Command::Sort},
    {"mnuTools", "mnuShuffle", "S&huffle", "", Command::Shuffle},
    {"mnuTools", "mnuSortGardiner", "Sort &Gardiner", "", Command::SortGardiner},
    {"mnuChangeAllDir", "mnuAllFlip_0", "&Left", "", Command::FlipAllLeft},
    {"mnuChangeAllDir", "mnuAllFlip_1", "&Right", "", Command::FlipAllRight},
    {"mnuChangeAllDir", "mnuAllFlip_2", "&Invert", "", Command::FlipAllInvert},
    {"mnuTools", "mnuTypewriter", "T&ypewriter", "Ctrl+T", Command::Typewriter},
    {"mnuTools", "mnuTransTable", "&Trans Table", "", Command::TransTable},
    {"mnuTools", "mnuOptions", "&Options", "", Command::Options},
    {"mnuAbout", "mnuAboutProgram", "&Program", "F1", Command::AboutProgram},
    {"mnuAbout", "mnuAboutDictionary", "&Dictionary", "", Command::AboutDictionary},
    {"mnuTools", "mnuReview", "&Review", "Ctrl+Shift+R", Command::Review},
    {"mnuTools", "mnuStatistics", "Stat&istics", "", Command::Statistics},
    {"mnuTools", "mnuUndoRating", "&Undo Rating", "", Command::UndoRating},
    {"mnuTools", "mnuBuryWord", "&Bury Word Until Tomorrow", "", Command::BuryWord},
    {"mnuTools", "mnuSuspendWord", "Suspended from Re&views", "", Command::SuspendWord},
    {"mnuHelp", "mnuUserGuide", "&User Guide", "", Command::UserGuide},
    {"mnuHelp", "mnuHelpAbout", "&About Glyphora", "", Command::AboutProgram},
    {"mnuFieldEdit", "mnuFieldEditWord", "&Edit Word", "", Command::EditWord},
    {"mnuFieldEdit", "mnuFieldDuplicate", "&Duplicate", "", Command::DuplicateWord},
    {"mnuFieldEdit", "mnuFieldFlip", "&Flip", "", Command::FlipInvert},
    {"mnuFieldEdit", "mnuFieldCopyImage", "Copy &Image", "", Command::CopyWordImage},
    {"mnuFieldEdit", "mnuFieldSaveImage", "&Save Image", "", Command::SaveWordImage},
};

// The key sequences of a shortcut text ("Ctrl+Q; Ctrl+F4"), none for "".
QList<QKeySequence> Keys(const char* shortcut) {
    return *shortcut ? QKeySequence::listFromString(shortcut) : QList<QKeySequence>{};
}

struct ToolCase {
    int left;
    const char* toolTip;
    Command command;
};

const ToolCase kToolbar[] = {
    {0, "New Dictionary", Command::NewDictionary},
    {240, "Open Dictionary", Command::OpenDictionary},
    {480, "Save Dictionary", Command::SaveDictionary},
    {720, "Print Dictionary", Command::PrintMultiple},
    {1020, "New Word", Command::NewWord},
    {1260, "Edit Word", Command::EditWord},
    {1500, "Duplicate Word", Command::DuplicateWord},
    {1740, "Delete Word", Command::DeleteWord},
    {2040, "Find Word", Command::Find},
    {2280, "Find Next", Command::FindNext},
    {2520, "Find Previous", Command::FindPrevious},
    {2760, "Random Word", Command::RandomWord},
    {3060, "Copy Word Image", Command::CopyWordImage},
    {3300, "Save Word Image", Command::SaveWordImage},
    {3600, "Sort Dictionary", Command::Sort},
    {4080, "Show Typewriter", Command::Typewriter},
    {4320, "Show Transliteration Table", Command::TransTable},
    {4620, "Options", Command::Options},
    {4860, "About", Command::AboutProgram},
    {3840, "Shuffle Dictionary", Command::Shuffle},
    {5160, "Review the Words Due", Command::Review},
};

struct ButtonCase {
    const char* name;
    const char* caption;
    const char* toolTip;
    std::optional<Command> command;
};

const ButtonCase kButtons[] = {
    {"CmdLoad", "Load", "Load a Dictionary", Command::LoadDictionary},
    {"cmdDelete", "Delete", "Delete Current Word", Command::DeleteWord},
    {"CmdSaveAs", "As", "Save the current dictionary on disk and choose a name",
     Command::SaveDictionaryAs},
    {"cmdQuit", "Quit", "Terminate the program", Command::Quit},
    {"cmdSort", "Sort", "Sort the Dictionary", std::nullopt},
    {"cmdPreferences", "Options", "Show the Option form", Command::Options},
    {"cmdAbout", "About", "Show information about the program", Command::AboutProgram},
    {"cmdPrint", "Print 1", "Send one word to the printer", Command::PrintOne},
    {"cmdFF", "FF", "\"Form Feed\" print all sent words", Command::FormFeed},
    {"cmdPrintAll", "N.", "Print selected number of words", Command::PrintMultiple},
    {"cmdTransTable", "Trans Table", "Display the MDC Transliteration table", Command::TransTable},
    {"cmdFlip", "Flip", "Invert the direction of the current Word", Command::FlipInvert},
    {"Duplicatecmd", "Duplicate", "Duplicate Current Word", Command::DuplicateWord},
    {"cmdStore", "Store", "Store Current Word in memory", Command::StoreWord},
    {"cmdEdit", "Edit", "Edit current word", Command::EditWord},
    {"NewCmd", "New", "Create New Word", Command::NewWord},
    {"cmdSearch", "Find", "Find a Word", Command::Find},
    {"cmdSearchNext", "Find Next", "Continue Searching", Command::FindNext},
    {"cmdSearchPrevious", "Find Prev", "Continue Searching", Command::FindPrevious},
    {"cmdRandom", "Random", "Display a random Word", Command::RandomWord},
    {"cmdSave", "Save", "Save the current dictionary on disk", Command::SaveDictionary},
    {"cmdTransGuess", "Guess", "Attempt to guess the transliteration",
     Command::TransliterationGuess},
};

constexpr int kLastCommand = int(Command::UserGuide);

} // namespace

class CommandHostTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    std::vector<Command> reached;

    // Every command records itself instead of running.
    void RecordAllCommands() {
        for (int c = 0; c <= kLastCommand; ++c)
            app->main->SetCommandHandler(Command(c), [this, c] { reached.push_back(Command(c)); });
    }
    void ShowActive() {
        app->main->show();
        QVERIFY(QTest::qWaitForWindowActive(app->main.get()));
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->Start());
        reached.clear();
    }
    void cleanup() { app.reset(); }

    void menuItemsRunTheirCommand() {
        RecordAllCommands();
        for (const MenuCase& item : kMenuItems) {
            auto* menu = app->main->findChild<QMenu*>(item.menu);
            QVERIFY2(menu, item.menu);
            QAction* action = menu->findChild<QAction*>(item.name);
            QVERIFY2(action && menu->actions().contains(action), item.name);
            QCOMPARE(action->text(), QString(item.caption));
            QCOMPARE(action->shortcuts(), Keys(item.shortcut));
            reached.clear();
            action->trigger();
            QCOMPARE(reached, std::vector<Command>{item.command});
        }
    }

    void onlyHarmlessCommandsRunWhileACommandWaits() {
        RecordAllCommands();
        const std::size_t promptsBefore = app->prompt.records.size();
        app->main->SetCommandWaiting(true);
        std::vector<Command> expected;
        for (int c = 0; c <= kLastCommand; ++c) {
            app->main->RunCommand(Command(c));
            if (RunsWhileACommandWaits(Command(c)))
                expected.push_back(Command(c));
        }
        app->main->SetCommandWaiting(false);
        QCOMPARE(reached, expected);
        for (const Command refused : {Command::Next, Command::StoreWord, Command::SaveDictionary,
                                      Command::Sort, Command::OpenDictionary, Command::Options})
            QVERIFY(std::find(reached.begin(), reached.end(), refused) == reached.end());
        QCOMPARE(app->prompt.records.size(), promptsBefore); // refused without a word
    }

    void menuBarHoldsItsMenusInOrder() {
        QStringList titles;
        for (QAction* action : app->main->menuBar()->actions())
            titles << action->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Word", "&View", "&Tools", "&Help"}));
        auto* tools = app->main->findChild<QMenu*>("mnuTools");
        QCOMPARE(tools->findChild<QMenu*>("mnuChangeAllDir")->title(), QString("&Flip All"));
        QCOMPARE(tools->findChild<QMenu*>("mnuAbout")->title(), QString("&About"));
        QCOMPARE(app->main->findChild<QMenu*>("mnuDirection")->title(), QString("F&lip"));
    }

    // Alt and a letter reach every item: each menu gives each of its items a letter of its own.
    void everyMenuItemHasAnAccessKeyOfItsOwn() {
        const auto check = [](const QList<QAction*>& actions, const QString& where) {
            QStringList keys;
            for (QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(action->text());
                QVERIFY2(!key.isEmpty(), qPrintable(where + ": " + action->text()));
                QVERIFY2(!keys.contains(key.toString()),
                         qPrintable(where + ": " + action->text() + " shares " + key.toString()));
                keys << key.toString();
            }
        };
        check(app->main->menuBar()->actions(), "the menu bar");
        QList<QMenu*> menus = app->main->menuBar()->findChildren<QMenu*>();
        menus << app->main->FieldEditMenu();
        for (QMenu* menu : menus)
            if (menu != app->main->RecentMenu())
                check(menu->actions(), menu->objectName());
    }

    // Alt+T, A, then P or D, as a keyboard user reaches the about windows.
    void aboutItemsAreReachedWithAlt_data() {
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("command");
        QTest::newRow("Program") << int(Qt::Key_P) << int(Command::AboutProgram);
        QTest::newRow("Dictionary") << int(Qt::Key_D) << int(Command::AboutDictionary);
    }
    void aboutItemsAreReachedWithAlt() {
        QFETCH(int, letter);
        QFETCH(int, command);
        RecordAllCommands();
        ShowActive();
        QTest::keyClick(app->main->cmdNext(), Qt::Key_T, Qt::AltModifier);
        for (const int key : {int(Qt::Key_A), letter}) {
            QTRY_VERIFY(QApplication::activePopupWidget());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(key));
        }
        QTRY_COMPARE(reached, std::vector<Command>{Command(command)});
    }

    void separatorsStandWhereTheyBelong() {
        const auto layout = [this](const char* menu) {
            QStringList items;
            for (QAction* action : app->main->findChild<QMenu*>(menu)->actions())
                items << (action->isSeparator() ? "-" : action->objectName());
            return items;
        };
        QCOMPARE(layout("mnuFile"),
                 (QStringList{"mnuNewDictionary", "mnuOpen", "mnuRecent_item", "mnuMerge",
                              "mnuSave", "mnuSaveAs", "mnuExport", "-", "mnuPrint1", "mnuFF",
                              "mnuPrintMultiple", "-", "mnuQuit"}));
        QCOMPARE(layout("mnuWord"), (QStringList{"mnuNew",
                                                 "mnuInsert",
                                                 "mnuEdit",
                                                 "-",
                                                 "mnuShowBorder",
                                                 "-",
                                                 "mnuDirection_item",
                                                 "mnuDuplicate",
                                                 "mnuDelete",
                                                 "-",
                                                 "cmdCut",
                                                 "mnuCopy",
                                                 "mnuCopyAs_item",
                                                 "mnuPaste",
                                                 "-",
                                                 "mnuStore",
                                                 "-",
                                                 "mnuCopyGlyphImage",
                                                 "mnuSaveGlyphImage",
                                                 "-",
                                                 "mnuFind",
                                                 "mnuFindNext",
                                                 "mnuFindPrevious",
                                                 "-",
                                                 "Random"}));
        QCOMPARE(layout("mnuView"), (QStringList{"mnuZoomIn", "mnuZoomOut", "mnuZoomReset"}));
        QCOMPARE(layout("mnuTools"),
                 (QStringList{"mnuSort", "mnuShuffle", "mnuSortGardiner", "mnuChangeAllDir_item",
                              "mnuTypewriter", "mnuTransTable", "mnuOptions", "mnuAbout_item", "-",
                              "mnuReview", "mnuStatistics", "mnuUndoRating", "mnuBuryWord",
                              "mnuSuspendWord"}));
    }

    // From a button and from a field box being typed in.
    void shortcutsRunTheirCommand_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("focus");
        for (const char* focus : {"cmdNext", "MeaningTxt"})
            for (const MenuCase& item : kMenuItems)
                for (const QKeySequence& keys : Keys(item.shortcut))
                    QTest::addRow("%s %s in %s", item.name, qPrintable(keys.toString()), focus)
                        << keys.toString() << int(item.command) << QString(focus);
    }
    void shortcutsRunTheirCommand() {
        QFETCH(QString, keys);
        QFETCH(int, command);
        QFETCH(QString, focus);
        RecordAllCommands();
        ShowActive();
        auto* target = app->main->findChild<QWidget*>(focus);
        target->setFocus();
        QTest::keySequence(target, QKeySequence(keys));
        // A text box keeps the clipboard keys for its own text.
        const bool boxKeepsIt = qobject_cast<QLineEdit*>(target) &&
                                QStringList{"Ctrl+X", "Ctrl+C", "Ctrl+V"}.contains(keys);
        QCOMPARE(reached,
                 boxKeepsIt ? std::vector<Command>{} : std::vector<Command>{Command(command)});
    }

    // Ctrl+C copies the word where no text box has the focus, and the text selected in a box
    // where one has it; Ctrl+V inserts the word copied after the word shown.
    void clipboardKeysCopyTheWordOrTheText() {
        ShowActive();
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear();
        QTest::keySequence(app->main->cmdNext(), QKeySequence("Ctrl+C"));
        const QString word = clipboard->text();
        QCOMPARE(word.count('|'), 6);
        QVERIFY(word.contains(app->main->MeaningTxt()->text()));
        FieldBox* meaning = app->main->MeaningTxt();
        meaning->setFocus();
        meaning->selectAll();
        QTest::keySequence(meaning, QKeySequence("Ctrl+C"));
        QCOMPARE(clipboard->text(), meaning->text());
        const int words = app->main->Document().WordCount();
        clipboard->setText(word);
        QTest::keySequence(app->main->cmdNext(), QKeySequence("Ctrl+V"));
        QCOMPARE(app->main->Document().WordCount(), words + 1);
        QCOMPARE(app->main->Document().CurrentWord(), 1);
    }

    // Keys no menu shows move through the dictionary; Home and End stay with a text box.
    void windowKeysMoveThroughTheDictionary_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("shown");
        QTest::newRow("PgDown") << "PgDown"
                                << "cmdNext" << 0 << 1;
        QTest::newRow("PgDown in a text box") << "PgDown"
                                              << "MeaningTxt" << 0 << 1;
        QTest::newRow("Alt+Right") << "Alt+Right"
                                   << "cmdNext" << 0 << 1;
        QTest::newRow("PgUp") << "PgUp"
                              << "cmdNext" << 2 << 1;
        QTest::newRow("Alt+Left in a text box") << "Alt+Left"
                                                << "GardinerTxt" << 2 << 1;
        QTest::newRow("Home") << "Home"
                              << "cmdNext" << 2 << 0;
        QTest::newRow("End") << "End"
                             << "cmdNext" << 0 << 2;
        QTest::newRow("Home in a text box") << "Home"
                                            << "MeaningTxt" << 2 << 2;
        QTest::newRow("End in the number box") << "End"
                                               << "txtNumber" << 0 << 0;
    }
    void windowKeysMoveThroughTheDictionary() {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(int, start);
        QFETCH(int, shown);
        ShowActive();
        app->main->Document().SetCurrentWord(start);
        app->main->ShowWord();
        auto* target = app->main->findChild<QWidget*>(focus);
        target->setFocus();
        QTest::keySequence(target, QKeySequence(keys));
        QCOMPARE(app->main->Document().CurrentWord(), shown);
        QVERIFY(app->prompt.records.empty());
    }

    void toolbarButtonsRunTheirCommandAndGiveFocusToNext() {
        RecordAllCommands();
        ShowActive();
        for (int i = 0; i < static_cast<int>(std::size(kToolbar)); ++i) {
            auto* button = app->main->findChild<QToolButton*>(QString("cmdTool_%1").arg(i));
            QVERIFY(button);
            QCOMPARE(button->toolTip(), QString(kToolbar[i].toolTip));
            QCOMPARE(button->x(), TwipsToPixels(kToolbar[i].left));
            QCOMPARE(button->size(), QSize(TwipsToPixels(252), TwipsToPixels(252)));
            QVERIFY(!button->icon().isNull());
            QVERIFY(button->text().isEmpty());
            app->main->MeaningTxt()->setFocus();
            reached.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(reached, std::vector<Command>{kToolbar[i].command});
            QCOMPARE(QApplication::focusWidget(), app->main->cmdNext());
        }
    }

    // After a toolbar click, Space presses Next.
    void spaceAfterAToolbarClickMovesOn() {
        ShowActive();
        app->main->SetCommandHandler(Command::Find, [] {});
        QTest::mouseClick(app->main->findChild<QToolButton*>("cmdTool_8"), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(app->main->Document().CurrentWord(), 1);
    }

    void commandButtonsCarryTheirCaptions() {
        RecordAllCommands();
        for (const ButtonCase& row : kButtons) {
            auto* button = app->main->findChild<QPushButton*>(row.name);
            QVERIFY2(button, row.name);
            QCOMPARE(button->text(), QString(row.caption));
            QCOMPARE(button->toolTip(), QString(row.toolTip));
            QCOMPARE(button->isVisibleTo(app->main.get()),
                     std::string_view(row.name) == "cmdTransGuess");
            reached.clear();
            button->click();
            QCOMPARE(reached,
                     row.command ? std::vector<Command>{*row.command} : std::vector<Command>{});
        }
    }

    void commandsWithoutHandlerAreDisabled() {
        app->main->SetCommandHandler(Command::Shuffle, nullptr);
        QVERIFY(!app->main->findChild<QAction*>("mnuShuffle")->isEnabled());
        QVERIFY(!app->main->findChild<QToolButton*>("cmdTool_19")->isEnabled());
        app->main->SetCommandHandler(Command::Shuffle, [] {});
        QVERIFY(app->main->findChild<QAction*>("mnuShuffle")->isEnabled());
        QVERIFY(app->main->findChild<QToolButton*>("cmdTool_19")->isEnabled());
        QVERIFY(app->main->findChild<QAction*>("mnuOpen")->isEnabled());
    }

    void ctrlThenLetterTogglesHiding_data() {
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("field");
        QTest::newRow("G") << int(Qt::Key_G) << "ChkHideGardiner"
                           << "GardinerTxt";
        QTest::newRow("M") << int(Qt::Key_M) << "ChkHideMeaning"
                           << "MeaningTxt";
    }
    void ctrlThenLetterTogglesHiding() {
        QFETCH(int, letter);
        QFETCH(QString, check);
        QFETCH(QString, field);
        ShowActive();
        auto* box = app->main->findChild<QCheckBox*>(check);
        auto* shown = app->main->findChild<QWidget*>(field);
        QWidget* focus = app->main->CommentTxt();
        focus->setFocus();
        app->main->CommentTxt()->end(false); // the letters go at the end
        // Ctrl held while the letter is pressed.
        QTest::keyPress(focus, Qt::Key_Control);
        QTest::keyClick(focus, Qt::Key(letter), Qt::ControlModifier);
        QTest::keyRelease(focus, Qt::Key_Control);
        QVERIFY(box->isChecked());
        QVERIFY(!shown->isVisible());
        // Ctrl pressed and released, then the letter: shows the field again.
        QTest::keyClick(focus, Qt::Key_Control);
        QTest::keyClick(focus, Qt::Key(letter));
        QVERIFY(!box->isChecked());
        QVERIFY(shown->isVisible());
        // The letter still reached the box that has the focus.
        QCOMPARE(app->main->CommentTxt()->text().right(1).toUpper(), QString(QChar(letter)));
        // Another key in between: nothing.
        QTest::keyClick(focus, Qt::Key_Control);
        QTest::keyClick(focus, Qt::Key_X);
        QTest::keyClick(focus, Qt::Key(letter));
        QVERIFY(!box->isChecked());
    }

    // A sequence is Ctrl and its letter next to each other: whatever came in between, a letter
    // typed into a box afterwards toggles nothing.
    void brokenSequenceTogglesNothing_data() {
        QTest::addColumn<QString>("between");
        QTest::addColumn<QString>("typedInto");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a menu shortcut, then the Meaning box") << "Ctrl+R"
                                                               << "MeaningTxt"
                                                               << "good";
        QTest::newRow("another menu shortcut, then the Comment box") << "Ctrl+S"
                                                                     << "CommentTxt"
                                                                     << "masculine";
        QTest::newRow("Ctrl alone, a click, then the Comment box") << "click"
                                                                   << "CommentTxt"
                                                                   << "masculine";
        QTest::newRow("Ctrl alone, Tab, then the Meaning box") << "Tab"
                                                               << "MeaningTxt"
                                                               << "good";
    }
    void brokenSequenceTogglesNothing() {
        QFETCH(QString, between);
        QFETCH(QString, typedInto);
        QFETCH(QString, typed);
        app->main->SetCommandHandler(Command::SaveDictionary, [] {});
        ShowActive();
        auto* box = app->main->findChild<QLineEdit*>(typedInto);
        QWidget* focus = app->main->GardinerTxt();
        focus->setFocus();
        if (between == "click") {
            QTest::keyClick(focus, Qt::Key_Control);
            QTest::mouseClick(box, Qt::LeftButton);
        } else if (between == "Tab") {
            QTest::keyClick(focus, Qt::Key_Control);
            QTest::keyClick(focus, Qt::Key_Tab);
        } else {
            QTest::keySequence(focus, QKeySequence(between));
        }
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed);
        for (Field field : {GardinerNotation, Meaning})
            QVERIFY2(!app->main->HideCheck(field)->isChecked(), qPrintable(between));
    }

    // A held letter repeats: the sequence toggles once.
    void heldLetterTogglesOnce() {
        ShowActive();
        QWidget* focus = app->main->cmdNext();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Control);
        QTest::keyPress(focus, Qt::Key_M);
        for (int i = 0; i < 3; ++i)
            QTest::simulateEvent(focus, true, Qt::Key_M, Qt::NoModifier, "m", true);
        QTest::keyRelease(focus, Qt::Key_M);
        QVERIFY(app->main->HideCheck(Meaning)->isChecked());
    }

    void resizeRule_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("width");
        QTest::newRow("narrower springs back") << 4500 << 6960;
        QTest::newRow("9000") << 9000 << 9000;
    }
    void resizeRule() {
        QFETCH(int, asked);
        QFETCH(int, width);
        app->main->show();
        app->main->resize(TwipsToPixels(asked), app->main->height());
        QCOMPARE(app->main->width(), TwipsToPixels(width));
        QCOMPARE(app->main->WidthTwips(), width);
        QCOMPARE(app->main->DispAreaShp()->width(), TwipsToPixels(width - 500));
        for (QWidget* box :
             std::initializer_list<QWidget*>{app->main->MeaningTxt(), app->main->GardinerTxt(),
                                             app->main->CommentTxt(), app->main->RichGardinerlbl()})
            QCOMPARE(box->width(), TwipsToPixels(width - 800));
        QLineEdit* trans = app->main->TransLitTxt();
        QCOMPARE(trans->width(), TwipsToPixels(width - 1400));
        QCOMPARE(app->main->cmdTransGuess()->x(),
                 TwipsToPixels(PixelsToTwips(trans->x()) + width - 1400 + 100));
        // The toolbar frame keeps its width; nothing overlaps the Guess button.
        QCOMPARE(app->main->findChild<QFrame*>("fraToolbar")->width(), TwipsToPixels(6732));
        QVERIFY(app->main->cmdTransGuess()->geometry().right() < app->main->width());
        QVERIFY(!app->main->cmdTransGuess()->geometry().intersects(trans->geometry()));
    }

    void glyphsStayCentredWhenTheWindowWidens() {
        app->main->show();
        QLabel* a1 = app->main->mainGlyphPic(0);
        const int before = a1->x() + 15 - app->main->DispAreaShp()->geometry().center().x();
        app->main->resize(TwipsToPixels(9000), app->main->height());
        const int after = a1->x() + 15 - app->main->DispAreaShp()->geometry().center().x();
        QVERIFY(std::abs(after - before) <= 1);
    }

    void doubleClickOnTheSurfaceEdits() {
        RecordAllCommands();
        app->main->show();
        QWidget* surface = app->main->centralWidget();
        QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(4, TwipsToPixels(5000)));
        QCOMPARE(reached, std::vector<Command>{Command::EditWord});
        reached.clear();
        QTest::mouseDClick(app->main->MeaningTxt(), Qt::LeftButton);
        QVERIFY(reached.empty());
    }

    void rightPressInTheDisplayAreaOpensThePopUp() {
        std::vector<QPoint> opened;
        connect(app->main.get(), &MainWindow::FieldEditMenuShown, this, [&](QPoint at) {
            opened.push_back(at);
            QVERIFY(app->main->FieldEditMenu()->isVisible());
            app->main->FieldEditMenu()->hide();
        });
        app->main->show();
        QWidget* surface = app->main->centralWidget();
        const QRect area = app->main->DispAreaShp()->geometry();
        QTest::mousePress(surface, Qt::RightButton, {}, area.topLeft());
        QTest::mousePress(surface, Qt::RightButton, {}, area.center() + QPoint(100, 0));
        QTest::mousePress(surface, Qt::LeftButton, {}, area.center() + QPoint(100, 0));
        QTest::mousePress(surface, Qt::RightButton, {}, QPoint(area.left() - 2, area.top()));
        QTest::mousePress(app->main->mainGlyphPic(0), Qt::RightButton);
        QCOMPARE(opened.size(), std::size_t{2});
        QCOMPARE(opened[0], surface->mapToGlobal(area.topLeft()));
    }

    void controlsDoNotOverlap() {
        app->main->show();
        std::vector<QWidget*> controls;
        for (const char* name :
             {"fraToolbar",     "DispAreaShp", "lblHide",         "lblGardiner",  "GardinerTxt",
              "lblTranslit",    "TransLitTxt", "cmdTransGuess",   "lblMeaning",   "MeaningTxt",
              "Commentlbl",     "CommentTxt",  "ChkHideGardiner", "ChkHideTrans", "ChkHideMeaning",
              "ChkHideComment", "cmdFirst",    "cmdPrev",         "cmdNext",      "cmdLast",
              "lblNumber",      "txtNumber",   "cmdGo",           "lblEnriched",  "RichGardinerlbl",
              "ChkHideEnriched"}) {
            auto* control = app->main->centralWidget()->findChild<QWidget*>(name);
            QVERIFY2(control, name);
            controls.push_back(control);
        }
        for (std::size_t a = 0; a < controls.size(); ++a)
            for (std::size_t b = a + 1; b < controls.size(); ++b)
                QVERIFY2(!controls[a]->geometry().intersects(controls[b]->geometry()),
                         qPrintable(controls[a]->objectName() + " / " + controls[b]->objectName()));
        // The designed area: everything but the enriched notation fits into 6804 twips.
        QVERIFY(app->main->findChild<QWidget*>("shpProgress")->y() + TwipsToPixels(150) <=
                TwipsToPixels(6804));
    }

    void theOptionsButtonOpensPreferencesModally() {
        app->main->show();
        ModalScript modals;
        modals.Then(ModalScript::Click("CmdCancel"));
        QTest::mouseClick(app->main->findChild<QToolButton*>("cmdTool_17"), Qt::LeftButton);
        QCOMPARE(modals.windowsSeen, std::vector<std::string>{"Preferences"});
    }

    // OK hides the window and keeps its choices for the next showing; Cancel destroys it.
    void preferencesAreKeptAfterOkAndDestroyedAfterCancel() {
        app->main->show();
        ModalScript modals;
        modals.Then([](QDialog& window) {
            ModalScript::Click("OptExtended")(window);
            ModalScript::Click("cmdOK")(window);
        });
        app->main->RunCommand(Command::Options);
        QVERIFY(!app->main->Context().settings.LibraryIsBasic);
        QCOMPARE(app->main->Context().glyphs.GlyphCount, 5); // Extendedlist.csv
        QPointer<QDialog> kept = app->main->findChild<QDialog*>("Preferences");
        QVERIFY(kept && !kept->isVisible());

        bool extendedStillChosen = false;
        modals.Then([&](QDialog& window) {
            extendedStillChosen = window.findChild<QAbstractButton*>("OptExtended")->isChecked();
            ModalScript::Click("CmdCancel")(window);
        });
        app->main->RunCommand(Command::Options);
        QVERIFY(extendedStillChosen);
        QVERIFY(kept.isNull());
        QCOMPARE(modals.windowsSeen, (std::vector<std::string>{"Preferences", "Preferences"}));
    }

    void aboutDictionaryOpensTheInformationWindowModally() {
        app->main->show();
        ModalScript modals;
        std::string caption;
        modals.Then([&](QDialog& window) {
            caption = window.windowTitle().toStdString();
            window.findChild<QLineEdit*>("txtHeader_1")->setText("A. Scribe");
            ModalScript::Click("Command1")(window);
        });
        app->main->findChild<QAction*>("mnuAboutDictionary")->trigger();
        QCOMPARE(modals.windowsSeen, std::vector<std::string>{"frmHeader"});
        QCOMPARE(caption, app->DictionaryPath("Words.gld"));
        QVERIFY(app->main->Document().HasHeader());
        QCOMPARE(app->main->Document().DictionaryHeader()[1], std::string("A. Scribe"));
    }

    void theAboutButtonOpensAboutWithoutBlocking() {
        app->main->show();
        QTest::mouseClick(app->main->findChild<QToolButton*>("cmdTool_18"), Qt::LeftButton);
        QWidget* about = app->main->findChild<QDialog*>("About");
        QVERIFY(about && about->isVisible());
        QVERIFY(!about->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(CommandHostTest)
#include "CommandHostTest.moc"
