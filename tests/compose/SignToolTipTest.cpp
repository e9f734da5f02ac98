// The lookup window's tool tip for a sign: code point, Unicode name and the names list's notes.
#include <QtTest>

#include "compose/GlyphBox.h"
#include "compose/Lookup.h"
#include "tests/compose/TestContext.h"

using namespace glyphora;
using glyphora::testing::TestContext;

class SignToolTipTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestContext> t;
    std::unique_ptr<Lookup> w;

    // The monoliterals G17, D21 and Q9 open the list; Q9 is no sign of the Unicode block.
    void Open(bool withTables) {
        t = std::make_unique<TestContext>("G17\nD21\nQ9\nA1\n", "\"G17\",\"m\"\n",
                                          std::vector<std::string>{"G17", "D21", "Q9", "A1"});
        if (withTables) {
            t->folder.WriteFile("Lists/UnicodeSigns.csv",
                                "\"G17\",\"13153\",\"EGYPTIAN HIEROGLYPH G017\",\"\"\r\n"
                                "\"D21\",\"1308B\",\"EGYPTIAN HIEROGLYPH D021\",\"mouth; "
                                "transliterated as r\"\r\n");
            t->folder.WriteFile("Lists/UnicodeLetters.csv", "");
        }
        w = std::make_unique<Lookup>(t->Context());
        w->show();
    }
    QString Tip(int cell) { return w->picGlyph[cell]->toolTip(); }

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
        QCOMPARE(Tip(0), QString("<nobr><b>G17</b> U+13153 EGYPTIAN HIEROGLYPH G017</nobr>"));
        QCOMPARE(Tip(2), QString("<nobr><b>Q9</b>: no Unicode code point</nobr>"));
        QVERIFY(t->prompt.records.empty());
    }

    void staysEmptyAndQuietWithoutTables() {
        Open(false);
        QCOMPARE(Tip(1), QString());
        QVERIFY(t->prompt.records.empty());
    }
};

QTEST_MAIN(SignToolTipTest)
#include "SignToolTipTest.moc"
