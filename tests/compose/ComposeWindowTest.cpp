// The Compose window: slots, resize rule, Get, pick, drag, Delete key, Delete Last, OK, library.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "compose/Compose.h"
#include "compose/GlyphBox.h"
#include "compose/Lookup.h"
#include "tests/compose/TestContext.h"
#include "ui/Latin1.h"

using namespace glyphora;
using glyphora::testing::TestContext;

namespace {

const char* kList = "G17\nD21\nN35\nX1\nA1\nA2\nG1\nN1\n";
const char* kPhonetic = "\"G17\",\"m\"\n\"D21\",\"r\"\n\"N35\",\"n\"\n";
// A1 600 x 600 twips, G17 450 x 300, the others 300 x 300.
const std::vector<std::string> kPictures = {"A1:40x40", "G17:30x20", "D21", "N35",
                                            "X1",       "A2",        "G1",  "N1"};

} // namespace

class ComposeWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestContext> t;
    std::unique_ptr<Compose> w;

    GlyphSlots& Slots() { return t->glyphSlots; }
    void OpenNew() {
        w = std::make_unique<Compose>(t->Context(), ShownArrangement{});
        w->show();
    }
    void Get(const QString& text) {
        w->txtMdC->setText(text);
        QTest::mouseClick(w->cmdGet, Qt::LeftButton);
    }
    // Slots from `first` on are inactive grey cells of the grid; `target` is the active one.
    void ExpectTargetAt(int target) {
        for (int i = target; i < kSlotCount; ++i) {
            QVERIFY(!Slots().slot[i].Filled());
            QCOMPARE(w->GlyphPic[i]->LeftTwips(), w->DesignGeometry[i].left());
            QCOMPARE(w->GlyphPic[i]->isEnabled(), i == target);
            QCOMPARE(w->GlyphPic[i]->Background(),
                     i == target ? w->ButtonFace() : w->ApplicationWorkspace());
        }
    }
    std::vector<std::string> Codes() {
        std::vector<std::string> out;
        for (const auto& s : Slots().slot)
            out.push_back(s.code);
        while (!out.empty() && out.back().empty())
            out.pop_back();
        return out;
    }

private slots:
    void init() {
        t = std::make_unique<TestContext>(kList, kPhonetic, kPictures);
        t->folder.WriteFile("Lists/Extendedlist.csv", "A1\nA2\nB1\n");
    }
    void cleanup() {
        w.reset();
        t.reset();
    }

    void newWordStartsWithOnlySlotZeroActive() {
        Slots().slot[3].code = "A1"; // left over from the word shown
        OpenNew();
        QCOMPARE(w->TotSelected, 0);
        QVERIFY(!w->DialogOK());
        QCOMPARE(Slots().FilledCount(), 0);
        ExpectTargetAt(0);
        QCOMPARE(w->GlyphPic[8]->TopTwips(), w->DesignGeometry[8].top());
        QCOMPARE(w->DesignGeometry[8], QRect(120 + 960, 1440, 612, 612));
        QCOMPARE(w->GlyphPic[0]->toolTip(), QString("Double-Click to choose a Glyph"));
        // The enriched notation appears after OK; until then the label shows nothing.
        QCOMPARE(w->RichGardinerlbl->text(), QString());
    }

    void resizeKeepsTheMinimumWidthAndFollowsIt_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("width");
        QTest::newRow("narrower springs back") << 5000 << 6960;
        QTest::newRow("wider") << 9000 << 9000;
    }
    void resizeKeepsTheMinimumWidthAndFollowsIt() {
        QFETCH(int, asked);
        QFETCH(int, width);
        OpenNew();
        w->SetWidthTwips(asked);
        QCoreApplication::processEvents();
        QCOMPARE(w->WidthTwips(), width);
        QCOMPARE(w->ComposeAreaTwips().width(), width - 500);
        QCOMPARE(w->cmdGet->x() * 15, width - 900);
        QCOMPARE(w->txtMdC->width() * 15, width - 1800);
    }

    void getLinesTheGlyphsUpInTheMiddle() {
        OpenNew();
        w->SetWidthTwips(6960);
        QCoreApplication::processEvents();
        Get("A1-G17");
        QCOMPARE(Codes(), (std::vector<std::string>{"A1", "G17"}));
        QCOMPARE(Slots().slot[0].position, 5);
        QCOMPARE(Slots().slot[1].position, 1);
        QCOMPARE(w->TotSelected, 2);
        // cx 3350, cy 4266, total width 1050.
        QCOMPARE(Slots().slot[0].left, 2825);
        QCOMPARE(Slots().slot[0].top, 3966);
        QCOMPARE(Slots().slot[1].left, 3425);
        QCOMPARE(Slots().slot[1].top, 4116);
        QCOMPARE(w->GlyphPic[1]->size(), QSize(30, 20));
        QVERIFY(w->GlyphPic[2]->isEnabled());
        QVERIFY(!w->GlyphPic[3]->isEnabled());
        QVERIFY(t->prompt.Messages().empty());
        QCOMPARE(t->state.PickedGlyphCode, std::string());
        QCOMPARE(t->state.PickedGlyphPosition, 1);
    }

    // With "Group into quadrats" ticked, signs typed in a row are grouped by their proportions:
    // two flat signs stack, a tall one stands alone; a grouping typed by hand is kept as typed.
    void getGroupsSignsTypedInARowWhenAsked_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stacked");
        QTest::newRow("ticked: flat signs stack") << true << "N35 D21" << true;
        QTest::newRow("ticked: hyphens are a row too") << true << "N35-D21" << true;
        QTest::newRow("not ticked: a row") << false << "N35 D21" << false;
        QTest::newRow("ticked: typed groups stand") << true << "N35*D21" << false;
        QTest::newRow("not ticked: typed groups stand") << false << "N35:D21" << true;
    }
    void getGroupsSignsTypedInARowWhenAsked() {
        QFETCH(bool, ticked);
        QFETCH(QString, typed);
        QFETCH(bool, stacked);
        // Water and mouth as flat as the Basic library draws them, under the seated man's square.
        t->folder.WriteGlyph("N35", 47, 11);
        t->folder.WriteGlyph("D21", 47, 15);
        t->settings.Remembered.GroupTypedSigns = ticked;
        OpenNew();
        QCOMPARE(w->chkGroupQuadrats->isChecked(), ticked);
        Get(typed);
        QCOMPARE(Codes(), (std::vector<std::string>{"N35", "D21"}));
        const GlyphSlot& water = Slots().slot[0];
        const GlyphSlot& mouth = Slots().slot[1];
        if (stacked) {
            QCOMPARE(mouth.left, water.left);
            QCOMPARE(mouth.top, water.top + 11 * 15);
        } else {
            QCOMPARE(mouth.left, water.left + 47 * 15);
        }
    }

    void aTallSignStandsAloneWhenGrouping() {
        t->folder.WriteGlyph("N35", 47, 11);
        t->settings.Remembered.GroupTypedSigns = true;
        OpenNew();
        Get("A1 N35");
        QCOMPARE(Slots().slot[1].left, Slots().slot[0].left + 40 * 15);
    }

    void theGroupingBoxIsRemembered() {
        OpenNew();
        QVERIFY(!w->chkGroupQuadrats->isChecked());
        w->chkGroupQuadrats->click();
        QVERIFY(t->settings.Remembered.GroupTypedSigns);
        w.reset();
        OpenNew();
        QVERIFY(w->chkGroupQuadrats->isChecked());
        w->chkGroupQuadrats->click();
        QVERIFY(!t->settings.Remembered.GroupTypedSigns);
    }

    void getWithNothingFoundMovesSlotZeroToTheCentre() {
        OpenNew();
        Get("Q99");
        QCOMPARE(t->prompt.Messages(), (std::vector<std::string>{"Q99 was not found"}));
        QCOMPARE(w->TotSelected, 0);
        QCOMPARE(Slots().FilledCount(), 0);
        QCOMPARE(Slots().slot[0].left, w->ComposeAreaTwips().center().x() + 1);
    }

    // Typed codes replace what was placed: nothing of an earlier Get stays behind.
    void aSecondGetReplacesTheGlyphs() {
        OpenNew();
        Get("A1 G17 N35");
        Get("G17");
        QCOMPARE(Slots().FilledCount(), 1);
        QCOMPARE(Slots().slot[0].code, std::string("G17"));
        QCOMPARE(w->TotSelected, 1);
        QVERIFY(w->GlyphPic[1]->Picture().isNull() && w->GlyphPic[2]->Picture().isNull());
        ExpectTargetAt(1);
    }

    // Enter in the notation box gets the glyphs; it does not press OK and end the command.
    void enterInTheNotationBoxGets() {
        OpenNew();
        w->txtMdC->setText("A1-G17");
        w->txtMdC->setFocus();
        QTest::keyClick(w->txtMdC, Qt::Key_Return);
        QVERIFY(w->isVisible());
        QVERIFY(!w->DialogOK());
        QCOMPARE(w->TotSelected, 2);
    }

    // A row wider than the composition area widens the window, so every glyph can be reached.
    void aWideRowWidensTheWindow() {
        OpenNew();
        w->SetWidthTwips(6960);
        Get("A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1 A1"); // 12 x 600 twips
        const QRect area = w->ComposeAreaTwips();
        QVERIFY(area.width() >= 7200);
        for (int i = 0; i < 12; ++i) {
            const int right = w->GlyphPic[i]->LeftTwips() + w->GlyphPic[i]->WidthTwips();
            QVERIFY(w->GlyphPic[i]->LeftTwips() >= area.left());
            QVERIFY(right <= area.left() + area.width());
            QVERIFY(right <= w->WidthTwips());
        }
    }

    // The program goes on with the library in use when the other one's list is missing.
    void aLibraryWithoutItsListIsNotTaken() {
        OpenNew();
        QFile::remove(QString::fromStdString(t->settings.AppFolder + "/Lists/Extendedlist.csv"));
        QTest::mouseClick(w->OptExtended, Qt::LeftButton);
        QVERIFY(t->settings.LibraryIsBasic);
        QVERIFY(!w->ExtendedChosen());
        QVERIFY(w->OptBasic->isChecked());
        QCOMPARE(t->glyphs.GlyphCount, 8);
        QCOMPARE(t->prompt.Messages().size(), std::size_t{1});
        QVERIFY(
            t->prompt.Messages()[0].ends_with("was not found. The Basic library stays in use."));
    }

    void pickFillsTheSlotAndExtendsTheNotation() {
        OpenNew();
        for (int pick = 0; pick < 2; ++pick) {
            const int cell = pick == 0 ? 0 : 3; // G17 first, then X1
            QTimer::singleShot(0, this, [this, cell] {
                Lookup* lookup = w->LookupWindow();
                QVERIFY(lookup && lookup->isVisible());
                QVERIFY(!w->OkCmd->isEnabled()); // the window waits for the pick
                QTest::mouseDClick(lookup->picGlyph[cell], Qt::LeftButton);
            });
            QTest::mouseDClick(w->GlyphPic[pick], Qt::LeftButton);
        }
        QCOMPARE(Codes(), (std::vector<std::string>{"G17", "X1"}));
        QCOMPARE(Slots().slot[1].position, 4);
        QCOMPARE(w->TotSelected, 2);
        QCOMPARE(w->Gardinerlbl->text(), QString("Gardiner:- G17- X1"));
        QCOMPARE(w->GlyphPic[0]->size(), QSize(30, 20));
        QVERIFY(w->GlyphPic[2]->isEnabled());
        QVERIFY(w->OkCmd->isEnabled());
        QVERIFY(t->state.TypewriterTarget.isNull());
    }

    void aDragIsRecordedWhenTheButtonIsReleased() {
        OpenNew();
        Get("A1");
        GlyphBox* box = w->GlyphPic[0];
        const QPoint start = box->pos();
        const QPoint grab = box->mapToGlobal(QPoint(5, 5));
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
        for (const QPoint step : {QPoint(7, 3), QPoint(20, 30)}) {
            QTest::mouseMove(box, box->mapFromGlobal(grab + step));
            QCOMPARE(box->pos(), start + step); // the box follows the pointer
        }
        const int leftBefore = Slots().slot[0].left;
        QCOMPARE(Slots().slot[0].left, leftBefore); // nothing recorded while the button is held
        QTest::mouseRelease(box, Qt::LeftButton, {}, box->mapFromGlobal(grab + QPoint(20, 30)));
        QCOMPARE(box->pos(), start + QPoint(20, 30));
        QCOMPARE(Slots().slot[0].left, (start.x() + 20) * 15);
        QCOMPARE(Slots().slot[0].top, (start.y() + 30) * 15);
    }

    void deleteKeyMovesTheFollowingGlyphsDownKeepingTheirPlaces() {
        OpenNew();
        Get("A1 G17 N35");
        const QPoint g17 = w->GlyphPic[1]->pos();
        const QPoint n35 = w->GlyphPic[2]->pos();
        const int g17Left = Slots().slot[1].left;
        QTest::keyClick(w->GlyphPic[0], Qt::Key_Delete);
        QCOMPARE(Codes(), (std::vector<std::string>{"G17", "N35"}));
        QCOMPARE(w->GlyphPic[0]->pos(), g17);
        QCOMPARE(w->GlyphPic[1]->pos(), n35);
        QCOMPARE(Slots().slot[0].left, g17Left);
        QCOMPARE(w->GlyphPic[0]->size(), QSize(30, 20));
        ExpectTargetAt(2);
        QCOMPARE(w->TotSelected, 3);
        QTest::keyClick(w->GlyphPic[0], Qt::Key_A); // other keys do nothing
        QCOMPARE(Codes(), (std::vector<std::string>{"G17", "N35"}));
    }

    void deleteKeyOnTheOnlyGlyph() {
        OpenNew();
        Get("A1");
        QTest::keyClick(w->GlyphPic[0], Qt::Key_Delete);
        QCOMPARE(Codes(), std::vector<std::string>{});
        ExpectTargetAt(0);
        QCOMPARE(w->GlyphPic[0]->size(), QSize(41, 41));
        QVERIFY(w->GlyphPic[0]->Picture().isNull());
    }

    void deleteKeyOnSlotTwentyOfTwentyOne() {
        OpenNew();
        QString all;
        for (int i = 0; i < 21; ++i)
            all += "N1 ";
        Get(all);
        QCOMPARE(Slots().FilledCount(), 21);
        const QPoint slot19 = w->GlyphPic[19]->pos();
        QTest::keyClick(w->GlyphPic[20], Qt::Key_Delete);
        QCOMPARE(Slots().FilledCount(), 20);
        QCOMPARE(w->GlyphPic[19]->pos(), slot19);
        QVERIFY(w->GlyphPic[20]->isEnabled());
        QCOMPARE(w->GlyphPic[20]->LeftTwips(), w->DesignGeometry[20].left());
        QCOMPARE(w->GlyphPic[20]->Background(), w->ButtonFace());
    }

    void deleteLast() {
        OpenNew();
        Get("A1 G17 N35");
        QTest::mouseClick(w->cmdDelLast, Qt::LeftButton);
        QCOMPARE(w->TotSelected, 2);
        QCOMPARE(Codes(), (std::vector<std::string>{"A1", "G17"}));
        ExpectTargetAt(2);
        QTest::mouseClick(w->cmdDelLast, Qt::LeftButton);
        QTest::mouseClick(w->cmdDelLast, Qt::LeftButton); // one glyph left: nothing happens
        QCOMPARE(w->TotSelected, 1);
        QCOMPARE(Codes(), (std::vector<std::string>{"A1"}));
        ExpectTargetAt(1);
    }

    void okTurnsTheArrangementIntoNotations() {
        OpenNew();
        Get("A1 G17");
        QTest::mouseClick(w->OkCmd, Qt::LeftButton);
        QVERIFY(w->DialogOK());
        QVERIFY(!w->isVisible());
        QCOMPARE(t->state.ComposedNotation, std::string("A1-G17"));
        QCOMPARE(t->state.ComposedEnrichedNotation, std::string("A1(0,0) - G17(600,150) "));
        QCOMPARE(Slots().ComposedWidth, 1050);
        QCOMPARE(Slots().ComposedHeight, 600);
        QCOMPARE(w->RichGardinerlbl->text(), QString("A1(0,0) - G17(600,150) "));
        QCOMPARE(w->Gardinerlbl->text(), QString("A1-G17"));
    }

    void okAfterEveryGlyphWasDeletedIsCancel() {
        OpenNew();
        Get("A1");
        QTest::keyClick(w->GlyphPic[0], Qt::Key_Delete);
        QCOMPARE(w->TotSelected, 1);
        QTest::mouseClick(w->OkCmd, Qt::LeftButton);
        QVERIFY(!w->DialogOK());
        QVERIFY(!w->isVisible());
        QCOMPARE(t->state.ComposedNotation, std::string());
    }

    void cancelHides() {
        OpenNew();
        Get("A1");
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        QVERIFY(!w->DialogOK());
        QVERIFY(!w->isVisible());
    }

    void editCopiesTheShownWordIntoTheCompositionArea() {
        FillThreeSlots(); // A1(0,0) - G17(600,0) - N35(600,300)
        ShownArrangement shown;
        shown.editing = true;
        shown.dispAreaLeft = 120;
        shown.dispAreaTop = 480;
        shown.gardinerNotation = "A1-G17:N35";
        for (int i = 0; i < 3; ++i)
            shown.positions[i] = QPoint(3000 + 600 * (i > 0), 1200 + 300 * (i == 2));
        w = std::make_unique<Compose>(t->Context(), shown);
        QCOMPARE(w->TotSelected, 3);
        QCOMPARE(Slots().slot[2].left, 3600); // shifted by the two rectangles' offset (0, 2520)
        QCOMPARE(Slots().slot[2].top, 1500 + 2520);
        QCOMPARE(w->GlyphPic[2]->TopTwips(), 4020);
        ExpectTargetAt(3);
        QCOMPARE(w->Gardinerlbl->text(), QString("Gardiner: A1-G17:N35"));
        QVERIFY(w->GlyphPic[1]->isEnabled());
    }

    void theMenuAndTheOptionsUpdateDifferently() {
        OpenNew();
        w->mnuExtended->trigger();
        QCOMPARE(t->prompt.Beeps(), 1);
        QVERIFY(w->ExtendedChosen());
        QVERIFY(!t->settings.LibraryIsBasic);
        QCOMPARE(t->glyphs.GlyphCount, 3);
        QVERIFY(w->mnuExtended->isChecked());
        QVERIFY(!w->mnuBasic->isChecked());
        QVERIFY(w->OptBasic->isChecked()); // the options follow only at the next activation
        w->Activate();
        QVERIFY(w->OptExtended->isChecked());
        QTest::mouseClick(w->OptBasic, Qt::LeftButton);
        QVERIFY(t->settings.LibraryIsBasic);
        QCOMPARE(t->glyphs.GlyphCount, 8);
        QVERIFY(w->mnuExtended->isChecked()); // the option leaves the menu marks alone
        QVERIFY(w->ExtendedChosen());         // never cleared here
        QCOMPARE(t->prompt.Beeps(), 1);
    }

    void aLibrarySwitchRebuildsTheLookupWindow() {
        OpenNew();
        QTimer::singleShot(0, this, [this] {
            QTest::mouseDClick(w->LookupWindow()->picGlyph[0], Qt::LeftButton);
        });
        w->Pick(0);
        QVERIFY(w->LookupWindow() != nullptr);
        w->mnuExtended->trigger();
        QVERIFY(w->LookupWindow() == nullptr);
        QCOMPARE(Codes(), (std::vector<std::string>{"G17"})); // placed glyphs stay
    }

private:
    void FillThreeSlots() {
        const std::array<std::pair<const char*, QPoint>, 3> glyphs = {
            {{"A1", {0, 0}}, {"G17", {600, 0}}, {"N35", {600, 300}}}};
        for (int i = 0; i < 3; ++i)
            Slots().slot[i] = {0, glyphs[i].second.x(), glyphs[i].second.y(), glyphs[i].first};
    }
};

QTEST_MAIN(ComposeWindowTest)
#include "ComposeWindowTest.moc"
