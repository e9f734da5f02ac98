// Words in and out as other hieroglyph tools speak: Copy as, Paste of hieroglyphs and MdC text,
// File > Export, and hieroglyphs typed into the Compose window's notation box.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "compose/Compose.h"
#include "dialogs/ExportWindow.h"
#include "tests/app/AppFixture.h"
#include "ui/Latin1.h"

using namespace glyphora;
using glyphora::testing::AppFixture;
using glyphora::testing::Record;

namespace {

// The signs of the fixture's pictures (A1 300 x 450 twips, A2 150 x 450, G17 240 x 240, D21
// 450 x 150) but B1, and two letters.
const char* kSigns = "\"A1\",\"13000\",\"EGYPTIAN HIEROGLYPH A001\",\"\"\r\n"
                     "\"A2\",\"13001\",\"EGYPTIAN HIEROGLYPH A002\",\"\"\r\n"
                     "\"G17\",\"13153\",\"EGYPTIAN HIEROGLYPH G017\",\"transliterated as m\"\r\n"
                     "\"D21\",\"1308B\",\"EGYPTIAN HIEROGLYPH D021\",\"mouth\"\r\n";
const char* kLetters = "\"A\",\"\xEA\x9C\xA3\"\r\n\"H\",\"\xE1\xB8\xA5\"\r\n";

const QString kStack = QString::fromUcs4(U"\U0001308B\U00013430\U00013000"); // D21:A1

} // namespace

class ExchangeCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> f;

    MainWindow& Start(bool withTables = true) {
        if (withTables) {
            f->folder.WriteFile("Lists/UnicodeSigns.csv", kSigns);
            f->folder.WriteFile("Lists/UnicodeLetters.csv", kLetters);
        }
        f->WriteDictionary(
            "Words.gld",
            {Record({"L", "B", "D21(0,0) - A1(75,150) ", "D21-A1", "Hr", "face", "a stack"}),
             Record({"L", "B", "", "", "", "no glyphs", ""}),
             Record({"L", "E", "A1(0,0) - B1(300,0) ", "A1-B1", "Ab", "extended", ""})});
        MainWindow& main = f->Create();
        if (!main.Start())
            qFatal("the main window did not start");
        main.show();
        return main;
    }
    Dictionary& Doc() { return f->main->Document(); }
    WordInProgress& Progress() { return f->main->Progress(); }
    ProgramSettings& Settings() { return f->main->Context().settings; }
    QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    QString CopiedAs(int row, Command command) {
        Doc().SetCurrentWord(row);
        QGuiApplication::clipboard()->setText("before");
        f->main->RunCommand(command);
        return Clipboard();
    }
    const WordRecord& Row(int row) { return Doc().Word(row); }
    // A field as the file holds it: nothing unsaved.
    void SetField(int row, Field field, const std::string& text) {
        WordRecord word = Doc().Word(row);
        word[field] = text;
        Doc().ReplaceWord(row, word);
        Doc().MarkSaved();
    }
    // File > Export with a choice in the Export window: the option's name, whether the groups
    // keep their joiners, and whether Export or Cancel is pressed.
    void ExportAs(const char* option, bool joiners = true, bool confirm = true) {
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            auto* window = f->main->findChild<ExportWindow*>();
            QVERIFY(window && window->isVisible());
            shown = true;
            window->findChild<QRadioButton*>(option)->click();
            window->chkJoiners->setChecked(joiners);
            window->findChild<QPushButton*>(confirm ? "cmdExport" : "cmdCancel")->click();
        });
        f->main->RunCommand(Command::ExportDictionary);
        QVERIFY(shown);
    }

    // Word > New, with `use` run on the Compose window it opens; `use` closes it.
    void InNewWordsCompose(MainWindow& main, const std::function<void(Compose*)>& use) {
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            Compose* compose = main.findChild<Compose*>();
            QVERIFY(compose && compose->isVisible());
            ran = true;
            use(compose);
        });
        main.RunCommand(Command::NewWord);
        QVERIFY(ran);
    }

private slots:
    void init() {
        f = std::make_unique<AppFixture>();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { f.reset(); }

    void copyAsGivesEachFormOfTheStoredWord() {
        Start();
        // The stack is read from the arrangement, whatever the Gardiner notation says.
        QCOMPARE(CopiedAs(0, Command::CopyAsHieroglyphs), kStack);
        QCOMPARE(CopiedAs(0, Command::CopyAsMdc), QString("D21:A1"));
        QCOMPARE(CopiedAs(0, Command::CopyAsTransliteration), QString::fromUtf8("ḥr"));
        QVERIFY(f->prompt.Messages().empty());
        QVERIFY(!Doc().DictionaryChanged());
    }

    void copyAsTransliterationWritesTheYodChosen() {
        Start();
        SetField(0, Transliteration, "it=i");
        QCOMPARE(CopiedAs(0, Command::CopyAsTransliteration), QString::fromUtf8("ỉt=ỉ"));
        Settings().Remembered.Yod = YodLetter::GlottalI;
        QCOMPARE(CopiedAs(0, Command::CopyAsTransliteration), QString::fromUtf8("ꞽt=ꞽ"));
        Settings().Remembered.Yod = YodLetter::IWithRightHalfRing;
        QCOMPARE(CopiedAs(0, Command::CopyAsTransliteration),
                 QString::fromUtf8("i\u0357t=i\u0357"));
    }

    void copyAsRefusesWhatHasNoUnicodeForm() {
        Start();
        QCOMPARE(CopiedAs(1, Command::CopyAsHieroglyphs), QString("before"));
        QCOMPARE(CopiedAs(1, Command::CopyAsMdc), QString("before"));
        QCOMPARE(CopiedAs(2, Command::CopyAsHieroglyphs), QString("before"));
        QCOMPARE(CopiedAs(2, Command::CopyAsMdc), QString("A1-B1"));
        QCOMPARE(f->prompt.Messages(),
                 (std::vector<std::string>{"The word has no glyphs to copy.",
                                           "The word has no glyphs to copy.",
                                           "The glyph B1 has no Unicode code point, so the word "
                                           "cannot be copied as Unicode hieroglyphs."}));
    }

    void copyAsNamesAMissingTable() {
        Start(false);
        QCOMPARE(CopiedAs(0, Command::CopyAsTransliteration), QString("before"));
        QCOMPARE(f->prompt.Messages().size(), 1u);
        QVERIFY(f->prompt.Messages()[0].find("Lists/UnicodeSigns.csv was not found") !=
                std::string::npos);
        // MdC needs no table.
        QCOMPARE(CopiedAs(0, Command::CopyAsMdc), QString("D21:A1"));
    }

    void pasteTakesHieroglyphsAndMdcText() {
        MainWindow& main = Start();
        struct Case {
            QString clipboard;
            std::string gardiner;
            std::string enriched;
        };
        const Case cases[] = {
            {QString::fromUcs4(U"\U00013153\U0001308B"), "G17-D21", "G17(0,0) - D21(240,45) "},
            {QString::fromUcs4(U"\U0001308B\U00013430\U00013153"), "D21:G17",
             "D21(0,0) - G17(105,150) "},
            {QString::fromUcs4(U"\U00013153 \U0001308B\n"), "G17-D21", "G17(0,0) - D21(240,45) "},
            {"m:r", "G17:D21", "G17(105,0) - D21(0,240) "},
            {"A1*A2:D21", "A1*A2:D21", "A1(0,0) - A2(300,0) - D21(0,450) "},
        };
        int row = 0;
        for (const Case& c : cases) {
            QGuiApplication::clipboard()->setText(c.clipboard);
            main.RunCommand(Command::PasteWord);
            ++row;
            QCOMPARE(Doc().CurrentWord(), row);
            QCOMPARE(Row(row), (WordRecord{"L", "B", c.enriched, c.gardiner, "", "", ""}));
            QCOMPARE(main.RichGardinerlbl()->text(), ToQt(c.enriched));
        }
        QCOMPARE(Doc().WordCount(), 2 + 5);
        QCOMPARE(Row(6)[Meaning], std::string("no glyphs"));
        QVERIFY(Doc().DictionaryChanged());
        QVERIFY(f->prompt.Messages().empty());
    }

    // What the program does not draw is said once, while the pasted word is already shown.
    void pasteSaysWhatItApproximatesOverThePastedWord() {
        MainWindow& main = Start();
        QGuiApplication::clipboard()->setText("#b-G17:D21-#e-A1&A2");
        QString shownThen;
        f->prompt.whileShown = [&] { shownThen = main.RichGardinerlbl()->text(); };
        main.RunCommand(Command::PasteWord);
        QCOMPARE(f->prompt.Messages(),
                 (std::vector<std::string>{"The notation was read, but the program draws no "
                                           "shading (#b ... #e, #1 to #4) and & (a ligature) as "
                                           "side by side."}));
        QCOMPARE(f->prompt.records[0].title, std::string("Paste"));
        QCOMPARE(Doc().CurrentWord(), 1);
        QCOMPARE(Row(1)[GardinerNotation], std::string("G17:D21-A1*A2"));
        QCOMPARE(shownThen, ToQt(Row(1)[EnrichedNotation]));
    }

    void pastedWordReadsFromTheRightInARightDirection() {
        f->WriteSettings({.direction = "Right"});
        Start();
        QGuiApplication::clipboard()->setText(QString::fromUcs4(U"\U00013153\U0001308B"));
        f->main->RunCommand(Command::PasteWord);
        QCOMPARE(Row(1), (WordRecord{"R", "B", "G17(450,0) - D21(0,45) ", "G17-D21", "", "", ""}));
        // Copied back out, it reads in the same order.
        QCOMPARE(CopiedAs(1, Command::CopyAsMdc), QString("G17-D21"));
    }

    void pasteRefusesWhatIsNoWordWithTheReason() {
        MainWindow& main = Start();
        for (const QString& text :
             {QString("hello"), QString::fromUcs4(U"\U00013153\U00013441"),
              QString::fromUtf8("G17 \u00E9"), QString("r|B|x|x|x|x|x"), QString(" - ")}) {
            QGuiApplication::clipboard()->setText(text);
            main.RunCommand(Command::PasteWord);
        }
        QCOMPARE(f->prompt.Messages(),
                 (std::vector<std::string>{
                     "Invalid Paste Item\nhello at position 1 was not found",
                     "Invalid Paste Item\nU+13441 is no sign of the glyph lists",
                     "Invalid Paste Item\nThe notation cannot be read from position 5 on: "
                     "\"\u00E9\"",
                     "Invalid Paste Item", "Invalid Paste Item"}));
        QCOMPARE(Doc().WordCount(), 2);
        QVERIFY(!Doc().DictionaryChanged());
    }

    void exportWritesTheFormatChosenInTheExportWindow() {
        Start();
        const std::string tsv = f->DictionaryPath("Words.tsv");
        const std::string anki = f->DictionaryPath("Words.txt");
        const std::string mdc = f->DictionaryPath("Words.mdc");
        f->prompt.QueueFile(tsv);
        ExportAs("optSpreadsheet");
        f->prompt.QueueFile(anki);
        Settings().Remembered.Yod = YodLetter::GlottalI;
        SetField(1, Transliteration, "=i");
        ExportAs("optAnki", false);
        f->prompt.QueueFile(mdc);
        ExportAs("optMdc");
        f->prompt.QueueFile(f->folder.Path() + "/no/such/folder/Words.tsv");
        ExportAs("optPlain");
        ExportAs("optPlain", true, false); // cancelled in the window: no file dialog
        f->prompt.QueueFile(std::nullopt);
        ExportAs("optPlain");

        QCOMPARE(f->ReadFile("Dictionaries/Words.tsv"),
                 std::string("Row\tHieroglyphs\tMdC\tTransliteration\tMeaning\tComment\n"
                             "0\t\xF0\x93\x82\x8B\xF0\x93\x90\xB0\xF0\x93\x80\x80\tD21:A1\t"
                             "\xE1\xB8\xA5r\tface\ta stack\n"
                             "1\t\t\t\tno glyphs\t\n"
                             "2\t\tA1-B1\t\xEA\x9C\xA3"
                             "b\textended\t\n"));
        // Without joiners, the yod as chosen, the deck named after the dictionary.
        QCOMPARE(f->ReadFile("Dictionaries/Words.txt"),
                 std::string("#separator:tab\n#html:false\n#notetype:Glyphora\n#deck:Words\n"
                             "#tags column:7\n"
                             "#columns:Hieroglyphs\tTransliteration\tMeaning\tComment\tMdC\t"
                             "Row\tTags\n"
                             "\xF0\x93\x82\x8B\xF0\x93\x80\x80\t\xE1\xB8\xA5r\tface\ta stack\t"
                             "D21:A1\t0\tWords\n"
                             "\t=\xEA\x9E\xBD\tno glyphs\t\t\t1\tWords\n"
                             "\t\xEA\x9C\xA3"
                             "b\textended\t\tA1-B1\t2\tWords\n"));
        QCOMPARE(f->ReadFile("Dictionaries/Words.mdc"), std::string("D21:A1\n\nA1-B1\n"));
        QVERIFY(!std::filesystem::exists(f->folder.Path() + "/no"));
        std::vector<std::string> offered;
        for (const auto& record : f->prompt.records)
            if (record.kind == testing::PromptRecord::Kind::SaveFile)
                offered.push_back(record.title);
        // Offered beside the dictionary, under its name, with the format's extension.
        QCOMPARE(offered, (std::vector<std::string>{tsv, anki, mdc, tsv, tsv}));
        const std::vector<std::string> messages = f->prompt.Messages();
        // The MdC text needs no code points: no message for it.
        QCOMPARE(messages.size(), 3u);
        QVERIFY(messages[0].find("1 word has no Unicode hieroglyphs") != std::string::npos);
        QVERIFY(messages[0].find("word 2: B1 has no Unicode code point") != std::string::npos);
        QVERIFY(messages[2].find("Could not save Words.tsv in ") == 0);
        QVERIFY(messages[2].find("no/such/folder: No such file or directory. Nothing was "
                                 "changed on disk.") != std::string::npos);
        QVERIFY(!Doc().DictionaryChanged());
    }

    void exportWindowKeepsItsChoices() {
        Start();
        f->prompt.QueueFile(std::nullopt);
        ExportAs("optAnki", false);
        auto* window = f->main->findChild<ExportWindow*>();
        QVERIFY(window->optAnki->isChecked());
        QVERIFY(!window->chkJoiners->isChecked());
        // MdC text has no joiners to choose.
        window->optMdc->setChecked(true);
        QVERIFY(!window->chkJoiners->isEnabled());
    }

    // Export and Save Glyph Image given the dictionary's own name (the system's dialog has
    // already asked whether to replace it) leave every word on disk and in memory.
    void exportsAreNeverWrittenOverADictionary() {
        Start();
        const std::string open = f->DictionaryPath("Words.gld");
        f->WriteDictionary("Greek.gld", {Record({"R", "B", "", "", "", "other", ""})});
        const std::string before = f->ReadFile("Dictionaries/Words.gld");
        const std::string greek = f->ReadFile("Dictionaries/Greek.gld");
        for (const Command command : {Command::ExportDictionary, Command::SaveWordImage}) {
            f->prompt.QueueFile(open);
            f->prompt.QueueFile(f->DictionaryPath("Greek.gld"));
            f->prompt.QueueFile(std::nullopt);
            if (command == Command::ExportDictionary)
                ExportAs("optSpreadsheet");
            else
                f->main->RunCommand(command);
        }
        QCOMPARE(f->ReadFile("Dictionaries/Words.gld"), before);
        QCOMPARE(f->ReadFile("Dictionaries/Greek.gld"), greek);
        const std::vector<std::string> messages = f->prompt.Messages();
        QCOMPARE(messages.size(), 4u);
        QVERIFY(messages[0].starts_with("Words.gld is the dictionary you are working on."));
        QVERIFY(messages[1].starts_with("Greek.gld in "));
        QVERIFY(f->prompt.AllAnswersUsed());
        QCOMPARE(Doc().WordCount(), 2);
        QVERIFY(!Doc().DictionaryChanged());
    }

    void notationBoxTakesHieroglyphsAndGetStacksThem() {
        MainWindow& main = Start();
        InNewWordsCompose(main, [&](Compose* compose) {
            compose->txtMdC->setText(QString::fromUcs4(U"\U0001308B\U00013430\U00013153"));
            QCOMPARE(compose->txtMdC->text(), QString("D21:G17"));
            // Typed codes and pasted signs keep apart.
            compose->txtMdC->setText("A1");
            compose->txtMdC->end(false);
            compose->txtMdC->insert(QString::fromUcs4(U"\U00013153"));
            QCOMPARE(compose->txtMdC->text(), QString("A1-G17"));
            QCOMPARE(compose->txtMdC->cursorPosition(), 6);
            compose->txtMdC->setText(
                QString::fromUcs4(U"\U0001308B\U00013441\U00013430\U00013153"));
            QCOMPARE(compose->txtMdC->text(), QString("D21:G17"));
            QTest::mouseClick(compose->cmdGet, Qt::LeftButton);
            QTest::mouseClick(compose->OkCmd, Qt::LeftButton);
        });
        QCOMPARE(main.RichGardinerlbl()->text(), QString("D21(0,0) - G17(105,150) "));
        QCOMPARE(f->prompt.Messages(),
                 (std::vector<std::string>{"These characters are no signs of the glyph lists and "
                                           "were left out: U+13441"}));
    }

    // Text copied from another program may break its line between two signs: pasted into the
    // notation box, the break stays there and Get takes it for the end of a group.
    void pastedLineBreakInTheNotationBoxEndsAGroup() {
        MainWindow& main = Start();
        InNewWordsCompose(main, [&](Compose* compose) {
            for (const QString& pasted : {QString("G17\nD21"), QString("m\r\nr\n"),
                                          QString::fromUcs4(U"\U00013153\n\U0001308B"),
                                          QString::fromUcs4(U"\U00013153 \n\U0001308B")}) {
                compose->txtMdC->clear();
                QGuiApplication::clipboard()->setText(pasted);
                compose->txtMdC->paste();
                QTest::mouseClick(compose->cmdGet, Qt::LeftButton);
                const GlyphSlots& placed = SlotsOf(main.Context());
                QCOMPARE(placed.slot[0].code, std::string("G17"));
                QCOMPARE(placed.slot[1].code, std::string("D21"));
                QVERIFY2(placed.slot[1].left >= placed.slot[0].left + 240,
                         qPrintable(compose->txtMdC->text() + " stacked the signs"));
            }
            QTest::mouseClick(compose->cmdCancel, Qt::LeftButton);
        });
        QVERIFY(f->prompt.Messages().empty());
    }
};

QTEST_MAIN(ExchangeCommandsTest)
#include "ExchangeCommandsTest.moc"
