// What the lookup window tells about a sign, in its tool tip and in its sign panel: code point,
// Unicode name, function, values, the words a classifier ends, description and notes.
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QtTest>

#include "compose/GlyphBox.h"
#include "compose/Lookup.h"
#include "compose/SignPanel.h"
#include "tests/compose/TestContext.h"

using namespace glyphora;
using glyphora::testing::TestContext;

class SignToolTipTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestContext> t;
    std::unique_ptr<Lookup> w;

    // The monoliterals G17, D21 and Q9 open the list; Q9 is no sign of the Unicode block.
    // A1, A2 and S34 follow; A2 is a classifier, S34 has two values.
    void Open(bool withTables) {
        t = std::make_unique<TestContext>(
            "G17\nD21\nQ9\nA1\nA2\nS34\n",
            "\"G17\",\"m\"\n\"S34\",\"anx\"\n\"S34\",\"anxw\"\n\"A2\",\"(wnm)\"\n",
            std::vector<std::string>{"G17", "D21", "Q9", "A1", "A2", "S34"});
        if (withTables) {
            t->folder.WriteFile("Lists/UnicodeSigns.csv",
                                "\"G17\",\"13153\",\"EGYPTIAN HIEROGLYPH G017\",\"\"\r\n"
                                "\"D21\",\"1308B\",\"EGYPTIAN HIEROGLYPH D021\",\"mouth; "
                                "transliterated as r\"\r\n"
                                "\"A2\",\"13001\",\"EGYPTIAN HIEROGLYPH A002\",\"\"\r\n"
                                "\"S34\",\"13269\",\"EGYPTIAN HIEROGLYPH S034\",\"\"\r\n");
            t->folder.WriteFile("Lists/SignDescriptions.csv",
                                "\"A2\",\"Man, seated, hand to mouth.\",\"Classifier eating & "
                                "<speech>\"\r\n"
                                "\"S34\",\"A sandal strap.\",\"Logogram (life)\"\r\n"
                                "\"Z9\",\"No sign of the list.\",\"\"\r\n");
            t->folder.WriteFile("Lists/UnicodeLetters.csv",
                                "\"a\",\"\xEA\x9C\xA5\"\r\n\"x\",\"\xE1\xB8\xAB\"\r\n");
        }
        w = std::make_unique<Lookup>(t->Context());
        w->show();
    }
    QString Tip(int cell) { return w->picGlyph[cell]->toolTip(); }
    void Click(int cell) { QTest::mouseClick(w->picGlyph[cell], Qt::LeftButton); }

private slots:
    void cleanup() {
        w.reset();
        t.reset();
    }

    void namesTheSignAndItsNotes() {
        Open(true);
        QCOMPARE(Tip(1),
                 QString("<nobr><b>D21</b> U+1308B EGYPTIAN HIEROGLYPH D021</nobr><br>mouth; "
                         "transliterated as r"));
        QCOMPARE(Tip(0),
                 QString("<nobr><b>G17</b> U+13153 EGYPTIAN HIEROGLYPH G017</nobr><br>Values: m"));
        QCOMPARE(Tip(2), QString("<nobr><b>Q9</b>: no Unicode code point</nobr>"));
        QVERIFY(t->prompt.records.empty());
    }

    void givesTheFunctionTheValuesAndTheDescription() {
        Open(true);
        w->Start = 6; // S34
        w->ShowPage();
        QCOMPARE(Tip(0), QString::fromUtf8("<nobr><b>S34</b> U+13269 EGYPTIAN HIEROGLYPH "
                                           "S034</nobr><br><b>Logogram (life)</b><br>Values: "
                                           "ꜥnḫ (anx), ꜥnḫw (anxw)<br><i>A sandal strap.</i>"));
        // A classifier's word is no value; texts from the lists are escaped.
        w->Start = 4; // A1, A2
        w->ShowPage();
        QCOMPARE(Tip(1), QString("<nobr><b>A2</b> U+13001 EGYPTIAN HIEROGLYPH A002</nobr><br>"
                                 "<b>Classifier eating &amp; &lt;speech&gt;</b><br>Classifies "
                                 "words such as wnm<br><i>Man, seated, hand to mouth.</i>"));
        QVERIFY(t->prompt.records.empty());
    }

    void thePanelKeepsTheSignClickedWhileThePagesChange() {
        Open(true);
        QVERIFY(w->signPanel->Text().isEmpty());
        QVERIFY(!w->signPanel->txtSignInfo->placeholderText().isEmpty());
        w->Start = 6;
        w->ShowPage();
        Click(0);
        const QString about = w->signPanel->Text();
        QVERIFY2(about.contains("Logogram (life)") && about.contains("A sandal strap.") &&
                     about.contains(QString::fromUtf8("ꜥnḫ (anx)")),
                 qPrintable(about));
        QVERIFY(w->isVisible()); // a click tells, only a double-click picks
        w->cmdFirst->click();
        QCOMPARE(w->signPanel->Text(), about);
        Click(2);
        QVERIFY(w->signPanel->Text().startsWith("Q9: no Unicode code point"));
    }

    // The panel is narrower than the sign's name: its lines break at blanks, never inside the
    // code, the code point or a word of the name.
    void thePanelBreaksItsLinesBetweenWords() {
        Open(true);
        w->signPanel->resize(150, w->signPanel->height());
        w->Start = 6;
        w->ShowPage();
        Click(0);
        QCoreApplication::processEvents();
        const QTextBlock block = w->signPanel->txtSignInfo->document()->firstBlock();
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        QVERIFY2(layout->lineCount() > 4, "the name should need more than one line");
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int end = line.textStart() + line.textLength();
            const QString before = text.mid(line.textStart(), line.textLength());
            QVERIFY2(text[end - 1].isSpace() || text[end].isSpace() ||
                         text[end - 1] == QChar::LineSeparator,
                     qPrintable("a line ends inside a word: " + before));
        }
    }

    void staysEmptyAndQuietWithoutTables() {
        Open(false);
        QCOMPARE(Tip(1), QString());
        // The panel still gives what the phonetic table knows.
        Click(0);
        QVERIFY(w->signPanel->Text().contains("Values: m"));
        QVERIFY(t->prompt.records.empty());
    }
};

QTEST_MAIN(SignToolTipTest)
#include "SignToolTipTest.moc"
