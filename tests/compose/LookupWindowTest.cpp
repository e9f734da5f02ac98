// The lookup window's paging by category, going to a code or a sound value, and the pick.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "compose/GlyphBox.h"
#include "compose/Lookup.h"
#include "tests/compose/TestContext.h"
#include "ui/Latin1.h"
#include "ui/Twips.h"

using namespace glyphora;
using glyphora::testing::TestContext;

namespace {

// Positions: monoliterals 1-4, A 5-34 (30), B 35-46 (12), C none, D 47-48, G 49-51 (one in lower
// case), M 52-53 (both in lower case), N 54, X 55-56, Z 57-58.
std::string MainList() {
    std::string list = "G17\nD21\nN35\nX1\n";
    for (int i = 1; i <= 30; ++i)
        list += "A" + std::to_string(i) + "\n";
    for (int i = 1; i <= 12; ++i)
        list += "B" + std::to_string(i) + "\n";
    return list + "D1\nD2\nG1\nG5\ng43\nm1\nm2\nN1\nX2\nX3\nZ1\nZ2\n";
}

const char* kPhonetic = "\"G17\",\"m\"\n\"D21\",\"r\"\n\"N35\",\"n\"\n\"X1\",\"t\"\n"
                        "\"A2\",\"xyz\"\n\"Q1\",\"st\"\n";

// Every listed code has a picture but A5.
std::vector<std::string> Pictures(const std::string& list) {
    std::vector<std::string> codes;
    std::string code;
    for (char c : list) {
        if (c != '\n') {
            code += c;
            continue;
        }
        if (code != "A5")
            codes.push_back(code);
        code.clear();
    }
    return codes;
}

QString CodeAt(const Lookup& w, int cell) {
    return w.lblGlyph[cell]->text();
}

int VisibleCells(const Lookup& w) {
    int n = 0;
    for (auto* pic : w.picGlyph)
        n += pic->isVisibleTo(&w);
    return n;
}

} // namespace

class LookupWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestContext> t;
    std::unique_ptr<Lookup> w;

    void Open(const std::string& list) {
        w.reset();
        t = std::make_unique<TestContext>(list, kPhonetic, Pictures(list));
        w = std::make_unique<Lookup>(t->Context());
        w->show();
    }
    void ChooseCategory(int item) {
        w->cmbCategory->setCurrentIndex(item);
        emit w->cmbCategory->activated(item);
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void ExpectPage(int start, int displayed, int categoryItem) {
        QCOMPARE(w->Start, start);
        QCOMPARE(w->Displayed, displayed);
        QCOMPARE(VisibleCells(*w), displayed);
        QCOMPARE(w->cmbCategory->currentIndex(), categoryItem);
        QCOMPARE(w->lblCategory->text(), ToQt(kCategoryNames[categoryItem]));
    }

private slots:
    void init() { Open(MainList()); }
    void cleanup() {
        w.reset();
        t.reset();
    }

    void categoryNamesAreTheTwentySevenTitlesInOrder() {
        QCOMPARE(w->cmbCategory->count(), 27);
        QCOMPARE(w->cmbCategory->itemText(0), QString("@ - Monoliterals"));
        QCOMPARE(w->cmbCategory->itemText(12), QString("L - Invertebrata and Lesser Animals "));
        QCOMPARE(w->cmbCategory->itemText(26), QString("Z - Strokes, Geometrical Figures, etc. "));
        for (int k = 0; k < 27; ++k)
            QCOMPARE(w->cmbCategory->itemText(k).at(0).toLatin1(), static_cast<char>(64 + k));
    }

    void opensOnTheMonoliterals() {
        ExpectPage(1, 4, 0);
        QCOMPARE(w->lblLibrary->text(), QString("Basic Library"));
        QCOMPARE(CodeAt(*w, 0), QString("G17"));
        QCOMPARE(w->lblTranslit[0]->text(), QString("m"));
        QVERIFY(w->lblTranslit[0]->isVisibleTo(w.get()));
        QCOMPARE(CodeAt(*w, 4), QString(""));
        QVERIFY(!w->lblTranslit[4]->isVisibleTo(w.get()));
        // The code label is centred under its picture, 20 twips below it.
        QCOMPARE(w->picGlyph[0]->size(), QSize(20, 20));
        const QLabel* label = w->lblGlyph[0];
        QCOMPARE(label->y(), w->picGlyph[0]->geometry().bottom() + 1 + 1);
        QVERIFY(qAbs(label->geometry().center().x() - w->picGlyph[0]->geometry().center().x()) <=
                1);
    }

    // A picture taller or wider than its cell is shown smaller: it and its two labels stay
    // inside the cell, clear of the next row and column, while a pick takes the whole picture.
    void largePicturesLeaveTheirLabelsInTheirCell() {
        w.reset();
        t = std::make_unique<TestContext>(
            "G17\nD21\nN35\nX1\nA1\n", kPhonetic,
            std::vector<std::string>{"G17:35x90", "D21:120x20", "N35", "X1"});
        w = std::make_unique<Lookup>(t->Context());
        w->show();
        for (int cell = 0; cell < 4; ++cell) {
            const QRect area(TwipsToPixels(240 + 960 * cell), TwipsToPixels(1080),
                             TwipsToPixels(960), TwipsToPixels(1200));
            const QRect picture = w->picGlyph[cell]->geometry();
            QVERIFY2(area.contains(picture), qPrintable(CodeAt(*w, cell)));
            // The labels are centred under the picture, so a short code may stand out sideways.
            for (const QLabel* label : {w->lblGlyph[cell], w->lblTranslit[cell]})
                QVERIFY2(label->y() > picture.bottom() &&
                             label->geometry().bottom() <= area.bottom(),
                         qPrintable(CodeAt(*w, cell)));
        }
        QCOMPARE(w->picGlyph[0]->Picture().size(), QSize(35, 90));
        QCOMPARE(w->picGlyph[2]->size(), QSize(20, 20)); // a picture that fits keeps its size
    }

    void aCategoryOfThirtyTakesTwoPages() {
        ChooseCategory(1);
        ExpectPage(5, 25, 1);
        QCOMPARE(CodeAt(*w, 24), QString("A25"));
        Click(w->cmdNext);
        ExpectPage(30, 5, 1);
        QCOMPARE(CodeAt(*w, 4), QString("A30"));
        QCOMPARE(CodeAt(*w, 5), QString(""));
        Click(w->cmdPrev);
        ExpectPage(5, 25, 1);
    }

    void previousPageStepsBackByThePreviousCategorysCount_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("categoryAfter");
        QTest::addColumn<int>("displayedAfter");
        // G follows D (2 glyphs, C empty): the previous category's first glyph.
        QTest::newRow("G back to D") << 7 << 47 << 4 << 2;
        // B follows A (30 glyphs): back by a page lands inside A, whose page then starts at its
        // first glyph, as choosing A would.
        QTest::newRow("B back into A") << 2 << 5 << 1 << 25;
        // A follows the monoliterals, the last of which is X1: back by X's count (2) reaches the
        // monoliterals, entered from another category at position 1.
        QTest::newRow("A back by the last monoliteral's category") << 1 << 1 << 0 << 4;
    }
    void previousPageStepsBackByThePreviousCategorysCount() {
        QFETCH(int, item);
        QFETCH(int, start);
        QFETCH(int, categoryAfter);
        QFETCH(int, displayedAfter);
        ChooseCategory(item);
        Click(w->cmdPrev);
        ExpectPage(start, displayedAfter, categoryAfter);
    }

    void categoryButtonsStopAtBothEnds() {
        Click(w->cmdLast);
        ExpectPage(57, 2, 26);
        Click(w->cmdNextCat);
        ExpectPage(57, 2, 26);
        ChooseCategory(1);
        Click(w->cmdPrevcat);
        ExpectPage(1, 4, 0);
        Click(w->cmdPrevcat);
        ExpectPage(1, 4, 0);
        Click(w->cmdNextCat);
        ExpectPage(5, 25, 1);
        Click(w->cmdFirst);
        ExpectPage(1, 4, 0);
    }

    void anEmptyCategoryShowsTheNextOne() {
        ChooseCategory(3); // C has no glyph
        ExpectPage(47, 2, 4);
        QCOMPARE(CodeAt(*w, 0), QString("D1"));
        ChooseCategory(2);
        Click(w->cmdNextCat); // B to C, which is D's page
        ExpectPage(47, 2, 4);
    }

    void nextOnTheLastPageStaysThere() {
        Click(w->cmdLast);
        Click(w->cmdNext);
        ExpectPage(57, 2, 26);
        QCOMPARE(CodeAt(*w, 1), QString("Z2"));
    }

    void codesInLowerCaseBelongToTheirLettersCategory() {
        ChooseCategory(7);
        ExpectPage(49, 3, 7);
        QCOMPARE(CodeAt(*w, 2), QString("g43"));
        ChooseCategory(13); // M holds only m1 and m2
        ExpectPage(52, 2, 13);
        Click(w->cmdNextCat);
        ExpectPage(54, 1, 14);
        Click(w->cmdPrev); // the glyph before N is m2: back by M's count
        ExpectPage(52, 2, 13);
        Click(w->cmdPrevcat); // M back to L, which is empty: the page of M again
        ExpectPage(52, 2, 13);
        Click(w->cmdNextCat);
        Click(w->cmdNextCat);
        ExpectPage(55, 2, 24); // N, then O: the page of X
    }

    void aListedGlyphWithoutPictureStaysPickable() {
        ChooseCategory(1);
        QCOMPARE(CodeAt(*w, 4), QString("A5"));
        QVERIFY(w->picGlyph[4]->isVisibleTo(w.get()));
        QVERIFY(w->picGlyph[4]->Picture().isNull());
        QCOMPARE(w->picGlyph[4]->size(), QSize(852 / 15 + 1, 852 / 15 + 1));
        QTest::mouseDClick(w->picGlyph[4], Qt::LeftButton);
        QCOMPARE(t->state.PickedGlyphCode, std::string("A5"));
    }

    void pickSetsTheThreeResultsAndHides() {
        ChooseCategory(2);
        QTest::mouseDClick(w->picGlyph[3], Qt::LeftButton);
        QCOMPARE(t->state.PickedGlyphCode, std::string("B4"));
        QCOMPARE(t->state.PickedGlyphPosition, 38);
        QCOMPARE(t->state.PickedGlyphIndex, 3);
        QVERIFY(!w->isVisible());
    }

    void goToACode_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("categoryAfter");
        QTest::newRow("upper-cased, in the selected category") << 1 << "a7" << 11 << 1;
        QTest::newRow("another category starts at its first glyph") << 0 << "b3" << 35 << 2;
        QTest::newRow("a monoliteral is found among the monoliterals") << 7 << "g17" << 1 << 0;
    }
    void goToACode() {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(int, start);
        QFETCH(int, categoryAfter);
        ChooseCategory(item);
        w->txtGlyph->setText(typed);
        Click(w->cmdGo);
        QCOMPARE(w->Start, start);
        QCOMPARE(w->cmbCategory->currentIndex(), categoryAfter);
        QVERIFY(t->prompt.Messages().empty());
    }

    void goToACodeNotListedSaysSo() {
        ChooseCategory(2);
        w->txtGlyph->setText("Q9");
        Click(w->cmdGo);
        ExpectPage(35, 12, 2);
        QCOMPARE(t->prompt.records.size(), std::size_t{1});
        QCOMPARE(t->prompt.records[0].text, std::string("Hieroglyph not found"));
        QCOMPARE(t->prompt.records[0].title, std::string("Glyph not found"));
        QVERIFY(t->prompt.records[0].icon == Icon::Exclamation);
    }

    void goToATransliteration() {
        ChooseCategory(1);
        w->txtTrans->setText("xyz");
        Click(w->cmdGoTrans);
        QCOMPARE(w->txtGlyph->text(), QString("A2"));
        QCOMPARE(w->Start, 6);
        w->txtTrans->setText("XYZ"); // sound values are compared as typed
        Click(w->cmdGoTrans);
        w->txtTrans->setText("st"); // Q1 is in the table but not in the list: one message
        Click(w->cmdGoTrans);
        QCOMPARE(t->prompt.Messages(),
                 (std::vector<std::string>{"Hieroglyph not found", "Hieroglyph not found"}));
        QCOMPARE(w->Start, 6);
    }

    void transliterationLabelsFollowTheCheckBox() {
        ChooseCategory(1);
        QVERIFY(w->lblTranslit[1]->isVisibleTo(w.get()));
        QCOMPARE(w->lblTranslit[1]->text(), QString("xyz"));
        QVERIFY(w->lblTranslit[2]->isVisibleTo(w.get())); // A3 has no sound value
        QCOMPARE(w->lblTranslit[2]->text(), QString(""));
        w->chkShowTrans->setChecked(false);
        QVERIFY(w->lblTranslit[1]->isVisibleTo(w.get())); // only the next page changes
        Click(w->cmdFirst);
        for (int i = 0; i < kLookupCells; ++i)
            QVERIFY(!w->lblTranslit[i]->isVisibleTo(w.get()));
    }

    void aLastCategoryWithoutGlyphsShowsAnEmptyPage() {
        std::string list = MainList();
        list.erase(list.find("Z1"));
        Open(list);
        Click(w->cmdLast);
        ExpectPage(57, 0, 26);
        Click(w->cmdNext);
        ExpectPage(57, 0, 26);
        Click(w->cmdNextCat);
        ExpectPage(57, 0, 26);
        Click(w->cmdPrev); // back to the page of X
        ExpectPage(55, 2, 24);
        ChooseCategory(25); // Y, after the last glyph too
        ExpectPage(57, 0, 25);
        Click(w->cmdPrevcat); // Y back to X
        ExpectPage(55, 2, 24);
    }

    void typewriterTargetAndButton() {
        QVERIFY(!w->cmdTypewriter->isEnabled());
        int shown = 0;
        w->OfferTypewriter(true);
        QObject::connect(w.get(), &Lookup::TypewriterRequested, [&] { ++shown; });
        Click(w->cmdTypewriter);
        QCOMPARE(shown, 1);
        w->activateWindow();
        w->txtTrans->setFocus();
        QCoreApplication::processEvents();
        if (w->txtTrans->hasFocus())
            QVERIFY(t->state.TypewriterTarget == w->txtTrans);
        w.reset();
        QVERIFY(t->state.TypewriterTarget == nullptr);
    }
};

QTEST_MAIN(LookupWindowTest)
#include "LookupWindowTest.moc"
