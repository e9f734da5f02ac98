// What the field boxes and the clipboard take: the screen shows what the file will hold, a
// character the file cannot hold is refused where it comes in, and words survive Cut and Paste.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include "core/DictionaryFile.h"
#include "tests/app/AppFixture.h"
#include "ui/Latin1.h"

using namespace glyphora;
using glyphora::testing::AppFixture;
using glyphora::testing::Record;

class FieldTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

    MainWindow& Main() { return *app->main; }
    Dictionary& Doc() { return Main().Document(); }
    WordInProgress& Progress() { return Main().Progress(); }
    ProgramSettings& Settings() { return Main().Context().settings; }
    const WordRecord& Row(int row) { return Doc().Word(row); }
    // The dictionary file as it was saved.
    std::vector<WordRecord> Saved() {
        return ReadDictionaryFile(app->DictionaryPath("Words.gld"), kTableRows).records;
    }
    // Types each character as a key press bringing it, as a keyboard layout or a compose key
    // does (the test's key clicks know only ASCII).
    static void Type(QWidget* box, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
    }
    void StoreAndSave() {
        Main().RunCommand(Command::StoreWord);
        Main().RunCommand(Command::SaveDictionary);
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        app->WriteDictionary(
            "Words.gld",
            {Record({"L", "B", "A1(0,0) ", "A1", "z", "man", ""}),
             // A field with a "|" and one with a line end, as another program may write them.
             Record({"L", "B", "G17(0,0) ", "G17", "m", "one | two", "first\r\nsecond"})});
        QVERIFY(app->Start());
        Main().show();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { app.reset(); }

    // Typed, pasted or dropped: all come through the line edit's insert.
    void aCharacterTheFileCannotHoldIsRefusedWhereItComesIn() {
        QLineEdit* meaning = Main().MeaningTxt();
        meaning->setFocus();
        meaning->selectAll();
        meaning->insert(QString::fromUtf8("café ḥtp ꜣ Ωμέγα €"));
        QCOMPARE(meaning->text(), QString("man"));
        QTRY_COMPARE(app->prompt.Messages().size(), std::size_t(1));
        QCOMPARE(app->prompt.Messages()[0],
                 std::string("The dictionary cannot hold U+1E25 LATIN SMALL LETTER H WITH DOT "
                             "BELOW, U+A723 LATIN SMALL LETTER EGYPTOLOGICAL ALEF, U+03A9 GREEK "
                             "CAPITAL LETTER OMEGA, U+03BC GREEK SMALL LETTER MU, U+03AD GREEK "
                             "SMALL LETTER EPSILON WITH TONOS, U+03B3 GREEK SMALL LETTER GAMMA, "
                             "U+03B1 GREEK SMALL LETTER ALPHA and U+20AC EURO SIGN: its texts "
                             "have only the characters of Western European languages (Latin-1), "
                             "and in the transliteration the Egyptological letters. The text was "
                             "left as it was."));
        // Typed one by one, and pasted with the keys.
        Type(meaning, QString::fromUtf8("café Ω"));
        QGuiApplication::clipboard()->setText(QString::fromUtf8("€ 5"));
        QTest::keyClick(meaning, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(meaning->text(), QString::fromUtf8("café "));
        QTRY_COMPARE(app->prompt.Messages().size(), std::size_t(3));

        // In the transliteration the Egyptological letters become the program's own.
        QLineEdit* transliteration = Main().TransLitTxt();
        transliteration->setFocus();
        transliteration->selectAll();
        transliteration->insert(QString::fromUtf8("ḥtp ꜣḫt"));
        QCOMPARE(transliteration->text(), QString("Htp Axt"));
        // A letter with its mark apart, as some programs copy it.
        transliteration->insert(QString::fromUtf8(" s\u030Cm"));
        QCOMPARE(transliteration->text(), QString("Htp Axt Sm"));
        QCOMPARE(transliteration->cursorPosition(), 10);

        StoreAndSave();
        QCOMPARE(Saved()[0][Meaning], std::string("caf\xE9 "));
        QCOMPARE(Saved()[0][Transliteration], std::string("Htp Axt Sm"));
        QVERIFY(app->ReadFile("Dictionaries/Words.gld").find('?') == std::string::npos);
    }

    // A typed double quote: the file cannot hold it, so the screen never shows it.
    void whatTheScreenShowsIsWhatTheFileHolds() {
        QTest::keyClicks(Main().CommentTxt(), "say \"yes\"");
        QCOMPARE(Main().CommentTxt()->text(), QString("say 'yes'"));
        StoreAndSave();
        QCOMPARE(Main().CommentTxt()->text(), QString("say 'yes'"));
        QCOMPARE(Saved()[0][Comment], std::string("say 'yes'"));
        Main().RunCommand(Command::Next);
        Main().RunCommand(Command::Previous);
        QCOMPARE(Main().CommentTxt()->text(), QString("say 'yes'"));
    }

    // Lines copied from a text editor: every line one word, no line end in a field.
    void everyLineOfTheClipboardIsOneWord() {
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8("R|B||A1|ḥtp|peace|from editor\r\nL|B||G17|m|owl|\r\n"));
        Main().RunCommand(Command::PasteWord);
        QCOMPARE(Doc().WordCount(), 3);
        QCOMPARE(Doc().CurrentWord(), 1);
        QCOMPARE(Row(1), (WordRecord{"R", "B", "", "A1", "Htp", "peace", "from editor"}));
        QCOMPARE(Row(2), (WordRecord{"L", "B", "", "G17", "m", "owl", ""}));
        QCOMPARE(Row(3)[Meaning], std::string("one | two"));

        // A line holding what no field can hold: nothing is pasted.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("L|B||A1|n|Ωμέγα|"));
        Main().RunCommand(Command::PasteWord);
        QCOMPARE(Doc().WordCount(), 3);
        QVERIFY(app->prompt.Messages().back().ends_with("Nothing was pasted."));
    }

    // A "|" and a line end inside fields: Cut and Paste give back the very word.
    void cutAndPasteKeepEveryCharacter() {
        Doc().SetCurrentWord(1);
        Main().ShowWord();
        const WordRecord word = Row(1);
        Main().RunCommand(Command::CutWord);
        QCOMPARE(Doc().WordCount(), 0);
        // Other programs get the paste item text.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("L|B|G17(0,0) |G17|m|one | two|first\r\nsecond"));
        Main().RunCommand(Command::PasteWord);
        QCOMPARE(Doc().WordCount(), 1);
        QCOMPARE(Row(1), word);
        Main().RunCommand(Command::SaveDictionary);
        QCOMPARE(Saved()[1], word);
    }
};

QTEST_MAIN(FieldTextTest)
#include "FieldTextTest.moc"
