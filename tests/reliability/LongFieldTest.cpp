// Fields far longer than a box shows: the main window keeps them whole (shown, moved through,
// edited, saved) while its line edits lay out only a window of a few thousand characters, which
// bounds the memory a long field costs (bench/ratios/memory.sh measures it).
#include <QPushButton>
#include <QtTest>

#include "core/DictionaryFile.h"
#include "dialogs/DictionaryInfo.h"
#include "dialogs/Typewriter.h"
#include "tests/app/AppFixture.h"
#include "ui/Latin1.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

// 200,000 characters that say where they stand: "0000000 0000008 0000016 ...".
std::string Numbered(std::size_t length) {
    std::string text;
    while (text.size() < length) {
        char number[16];
        std::snprintf(number, sizeof number, "%07zu ", text.size());
        text += number;
    }
    text.resize(length);
    return text;
}

const std::string kLong = Numbered(200000);

// What the line edit itself holds and lays out, as opposed to the box's whole text.
QString Laid(const FieldBox* box) {
    return static_cast<const QLineEdit*>(box)->text();
}

} // namespace

class LongFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    WordRecord word{"L", "B", "G17(0,0) ", "G17", "m", kLong, "short"};

    Dictionary& Doc() { return app->main->Document(); }
    WordInProgress& Progress() { return app->main->Progress(); }
    ProgramSettings& Settings() { return app->main->Context().settings; }
    MainWindow& Main() { return *app->main; }
    FieldBox* MeaningBox() { return Main().MeaningTxt(); }

    std::string SavedMeaning() {
        if (!Main().SaveDictionary())
            return "not saved";
        const auto read = ReadDictionaryFile(app->DictionaryPath("Words.gld"), kTableRows);
        return read.records.empty() ? "nothing read" : read.records[0][Meaning];
    }

    // Where the cursor stands in the whole text.
    int Position() { return MeaningBox()->WindowStart() + MeaningBox()->cursorPosition(); }

    // Puts the cursor at `position` of the window, as a click would.
    void MoveTo(int position) {
        MeaningBox()->setCursorPosition(position);
        QCoreApplication::processEvents();
    }

    void Press(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(MeaningBox(), key);
        QCoreApplication::processEvents(); // the window follows the cursor once the key is done
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        app->WriteDictionary("Words.gld", {Record({word.begin(), word.end()}),
                                           Record({"R", "B", "D21(0,0) ", "D21", "r", "b", ""})});
        QVERIFY(app->Start());
        Main().show();
        QVERIFY(QTest::qWaitForWindowActive(&Main()));
        MeaningBox()->setFocus();
    }
    void cleanup() { app.reset(); }

    void theBoxHoldsTheWholeFieldAndLaysOutAWindow() {
        QCOMPARE(FromQt(MeaningBox()->text()), kLong);
        QVERIFY(MeaningBox()->Windowed());
        QCOMPARE(Laid(MeaningBox()).size(), qsizetype(FieldBox::kWindow));
        QVERIFY(!Main().CommentTxt()->Windowed());
        QCOMPARE(SavedMeaning(), kLong);
    }

    // Home, End and the arrows reach every character; moving is no edit, so the next word
    // comes without a question.
    void theCursorReachesEveryCharacterWithoutAnEdit() {
        Press(Qt::Key_Home);
        QCOMPARE(MeaningBox()->WindowStart(), 0);
        QCOMPARE(MeaningBox()->cursorPosition(), 0);
        MoveTo(FieldBox::kWindow - FieldBox::kMargin - 2);
        QCOMPARE(MeaningBox()->WindowStart(), 0); // not yet near the window's end
        Press(Qt::Key_Right, 4);
        QVERIFY(MeaningBox()->WindowStart() > 0);
        QCOMPARE(Position(), FieldBox::kWindow - FieldBox::kMargin + 2);
        QCOMPARE(FromQt(Laid(MeaningBox())), kLong.substr(std::size_t(MeaningBox()->WindowStart()),
                                                          std::size_t(FieldBox::kWindow)));
        Press(Qt::Key_End);
        QCOMPARE(Position(), int(kLong.size()));
        Press(Qt::Key_Home);
        QCOMPARE(Position(), 0);

        QTest::mouseClick(Main().findChild<QPushButton*>("cmdNext"), Qt::LeftButton);
        QVERIFY(app->prompt.records.empty());
        QCOMPARE(Doc().CurrentWord(), 1);
        QVERIFY(Doc().Word(0) == word);
    }

    // Typing anywhere changes the whole text at that place, and Store keeps all of it.
    void editsLandWhereTheCursorStands() {
        Press(Qt::Key_Home);
        QTest::keyClicks(MeaningBox(), "A");
        MoveTo(FieldBox::kWindow - FieldBox::kMargin);
        Press(Qt::Key_Right, 20); // across the window's move
        const int at = Position();
        QCOMPARE(at, FieldBox::kWindow - FieldBox::kMargin + 20);
        QTest::keyClicks(MeaningBox(), "B");
        Press(Qt::Key_Backspace, 2); // "B" and the character before it
        QTest::keyClicks(MeaningBox(), "C");
        Press(Qt::Key_End);
        QTest::keyClicks(MeaningBox(), "D");

        std::string expected = "A" + kLong + "D";
        expected[std::size_t(at - 1)] = 'C';
        QCOMPARE(FromQt(MeaningBox()->text()), expected);
        QCOMPARE(SavedMeaning(), expected);
    }

    // A selection made across the window's move keeps both its ends, and deleting it takes
    // exactly it.
    void aSelectionSurvivesTheWindowMoving() {
        Press(Qt::Key_Home);
        const int first = 2000;
        const int length = FieldBox::kWindow - 2 * FieldBox::kMargin - 100;
        MeaningBox()->setSelection(first, length - 200);
        QCoreApplication::processEvents();
        for (int i = 0; i < 200; ++i)
            QTest::keyClick(MeaningBox(), Qt::Key_Right, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        QVERIFY(MeaningBox()->WindowStart() > 0);
        QCOMPARE(MeaningBox()->selectedText().size(), qsizetype(length));
        Press(Qt::Key_Delete);
        std::string expected = kLong;
        expected.erase(std::size_t(first), std::size_t(length));
        QCOMPARE(FromQt(MeaningBox()->text()), expected);
    }

    // The typewriter types at the end of the whole text, not of the window.
    void theTypewriterAppendsToTheWholeText() {
        Main().TransLitTxt()->setText(ToQt(kLong));
        Main().RunCommand(Command::Typewriter);
        auto* typewriter = Main().findChild<frmTypewriter*>();
        QVERIFY(typewriter);
        Main().Context().state.TypewriterTarget = Main().TransLitTxt();
        typewriter->btnSpace->click();
        typewriter->btnBksp->click();
        typewriter->btnBksp->click();
        QCOMPARE(FromQt(Main().TransLitTxt()->text()), kLong.substr(0, kLong.size() - 1));
        typewriter->btnSpace->click();
        QCOMPARE(FromQt(Main().TransLitTxt()->text()), kLong.substr(0, kLong.size() - 1) + " ");
    }

    // The enriched notation's label lays out only its start, and Store keeps all of it.
    void aLongNotationIsKeptByItsLabel() {
        word[EnrichedNotation] = kLong;
        app->WriteDictionary("Long.gld", {Record({word.begin(), word.end()})});
        app->prompt.QueueFile(app->DictionaryPath("Long.gld"));
        Main().RunCommand(Command::OpenDictionary);
        QCOMPARE(FromQt(Main().RichGardinerlbl()->text()), kLong);
        QVERIFY(static_cast<QLabel*>(Main().RichGardinerlbl())->text().size() <
                LongTextLabel::kShownChars + 4);
        QVERIFY(Main().SaveDictionary());
        const auto read = ReadDictionaryFile(app->DictionaryPath("Long.gld"), kTableRows);
        QCOMPARE(read.records.at(0)[EnrichedNotation], kLong);
    }

    // The information window shows a long header text whole and gives it back whole.
    void aLongHeaderTextGoesThroughTheInformationWindow() {
        HeaderTexts header = Doc().DictionaryHeader();
        header[1] = kLong;
        Doc().SetHeader(header, true);
        DictionaryInfo info(Main().Context());
        QVERIFY(info.txtHeader(1)->Windowed());
        QCOMPARE(FromQt(info.txtHeader(1)->text()), kLong);
        info.txtHeader(0)->setText(ToQt(kLong)); // the name box is emptied by a refused name
        info.txtHeader(0)->clear();
        QCOMPARE(info.txtHeader(0)->text(), QString());
        QVERIFY(!info.txtHeader(0)->Windowed());
    }
};

QTEST_MAIN(LongFieldTest)
#include "LongFieldTest.moc"
