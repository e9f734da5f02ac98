// The typewriter's keys in both orders, its Order menu and target, where it opens, and the
// transliteration table's captions and opening rule.
#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "app/TransliterationTools.h"
#include "dialogs/Search.h"
#include "dialogs/TransTable.h"
#include "dialogs/Typewriter.h"
#include "tests/app/AppFixture.h"
#include "ui/Twips.h"

using namespace glyphora;
using namespace glyphora::testing;

class TypewriterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    AppContext& Context() { return app->main->Context(); }
    frmTypewriter& Typewriter() { return OpenTypewriterBeside(Context(), *app->main); }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->Start());
        app->main->show();
    }
    void cleanup() { app.reset(); }

    void keysTypeTheirTexts_data() {
        QTest::addColumn<bool>("alphabetical");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::newRow("digit 1") << false << 0 << "1";
        QTest::newRow("digit 0") << false << 9 << "0";
        QTest::newRow("any one character") << false << 10 << "?";
        QTest::newRow("0 or more characters") << false << 11 << "/";
        QTest::newRow("equals") << false << 14 << "=";
        QTest::newRow("first letter") << false << 15 << "A";
        QTest::newRow("egyptological second letter") << false << 16 << "i";
        QTest::newRow("egyptological key 39") << false << 39 << "T";
        QTest::newRow("egyptological last letter") << false << 41 << "D";
        QTest::newRow("alphabetical first letter") << true << 15 << "A";
        QTest::newRow("alphabetical second letter") << true << 16 << "a";
        QTest::newRow("alphabetical key 39") << true << 39 << "w";
        QTest::newRow("alphabetical last letter") << true << 41 << "z";
    }
    void keysTypeTheirTexts() {
        QFETCH(bool, alphabetical);
        QFETCH(int, key);
        QFETCH(QString, typed);
        frmTypewriter& typewriter = Typewriter();
        if (alphabetical)
            typewriter.mnuLatin->trigger();
        QLineEdit target("ab");
        target.setCursorPosition(0);
        Context().state.TypewriterTarget = &target;
        QPushButton* button = typewriter.btnKey[static_cast<std::size_t>(key)];
        QCOMPARE(button->text(), typed);
        QTest::mouseClick(button, Qt::LeftButton);
        // Always at the end, wherever the cursor stood.
        QCOMPARE(target.text(), "ab" + typed);
    }

    // Both orders hold the same 27 letters, each once, after the same 15 digit and sign keys.
    void bothOrdersHoldTheSameLetters() {
        const auto sortedLetters = [](int order) {
            const auto keys = TypewriterKeyTexts(order);
            QStringList letters(keys.begin() + 15, keys.end());
            letters.sort(Qt::CaseSensitive);
            return letters;
        };
        const QStringList egyptological = sortedLetters(0);
        QCOMPARE(egyptological.size(), 27);
        QCOMPARE(QStringList(egyptological).removeDuplicates(), 0);
        QCOMPARE(sortedLetters(-1), egyptological);
        const auto egyptKeys = TypewriterKeyTexts(0);
        const auto latinKeys = TypewriterKeyTexts(1);
        QVERIFY(std::equal(egyptKeys.begin(), egyptKeys.begin() + 15, latinKeys.begin()));
    }

    void orderMenuMovesTheCheckMarkAndCaption() {
        frmTypewriter& typewriter = Typewriter();
        QCOMPARE(typewriter.windowTitle(), QString("Typewriter - Egyptological"));
        QVERIFY(typewriter.mnuEgypt->isChecked());
        QVERIFY(!typewriter.mnuLatin->isChecked());
        QCOMPARE(typewriter.mnuEgypt->shortcut(), QKeySequence("Ctrl+E"));
        QCOMPARE(typewriter.mnuLatin->shortcut(), QKeySequence("Ctrl+A"));
        typewriter.mnuLatin->trigger();
        QCOMPARE(typewriter.windowTitle(), QString("Typewriter - Alphabetical"));
        QVERIFY(!typewriter.mnuEgypt->isChecked());
        QVERIFY(typewriter.mnuLatin->isChecked());
        typewriter.mnuEgypt->trigger();
        QCOMPARE(typewriter.windowTitle(), QString("Typewriter - Egyptological"));
        QVERIFY(typewriter.mnuEgypt->isChecked());
        QVERIFY(!typewriter.mnuLatin->isChecked());
        QCOMPARE(typewriter.btnKey[16]->text(), QString("i"));
    }

    void keysStandWhereDesigned() {
        frmTypewriter& typewriter = Typewriter();
        const auto left = [&](int key) {
            return PixelsToTwips(typewriter.btnKey[static_cast<std::size_t>(key)]->x());
        };
        QCOMPARE(left(0), 120);
        QCOMPARE(left(10), 1440);
        QCOMPARE(left(15), 360);
        QCOMPARE(left(24), 120);
        QCOMPARE(left(33), 240);
        // The bottom row ends with key 41, then 40, then 39.
        QVERIFY(left(38) < left(41));
        QVERIFY(left(41) < left(40));
        QVERIFY(left(40) < left(39));
        QCOMPARE(left(39), 5040);
        for (int key : {10, 11}) {
            QVERIFY(
                typewriter.btnKey[static_cast<std::size_t>(key)]->styleSheet().contains("#C0FFC0"));
        }
        QCOMPARE(typewriter.btnKey[10]->toolTip(), QString("Wildcard = Any one character"));
        QCOMPARE(typewriter.btnKey[11]->toolTip(), QString("Wildcard = 0 or more characters"));
        QCOMPARE(typewriter.btnKey[15]->font().family(), QString("Transliteration"));
        QCOMPARE(typewriter.btnSpace->text(), QString("Space"));
        QCOMPARE(typewriter.btnBksp->text(), QString("<- BackSpace"));
    }

    void spaceAndBackSpace() {
        frmTypewriter& typewriter = Typewriter();
        QLineEdit target;
        Context().state.TypewriterTarget = &target;
        typewriter.btnBksp->click();
        QCOMPARE(target.text(), QString());
        typewriter.btnKey[15]->click();
        typewriter.btnSpace->click();
        typewriter.btnKey[16]->click();
        QCOMPARE(target.text(), QString("A i"));
        typewriter.btnBksp->click();
        typewriter.btnBksp->click();
        QCOMPARE(target.text(), QString("A"));
    }

    void aTargetThatIsGoneIsNotTypedInto() {
        frmTypewriter& typewriter = Typewriter();
        Context().state.TypewriterTarget = nullptr;
        typewriter.btnKey[15]->click();
        typewriter.btnBksp->click();
        auto* target = new QLineEdit("x");
        Context().state.TypewriterTarget = target;
        delete target;
        QVERIFY(Context().state.TypewriterTarget.isNull());
        typewriter.btnKey[15]->click();
        typewriter.btnSpace->click();
        typewriter.btnBksp->click();
    }

    void typesIntoTheMainTransliterationBox() {
        Typewriter();
        app->main->TransLitTxt()->setFocus();
        QCOMPARE(Context().state.TypewriterTarget.data(), app->main->TransLitTxt());
        app->main->TransLitTxt()->clear();
        frmTypewriter& typewriter = Typewriter();
        typewriter.btnKey[15]->click(); // A
        typewriter.btnKey[16]->click(); // i
        typewriter.btnKey[25]->click(); // n
        QCOMPARE(app->main->TransLitTxt()->text(), QString("Ain"));
    }

    void typesIntoTheSearchBox() {
        Search search(Context(), app->main->TransLitTxt(), app->main.get());
        search.show();
        search.optTranslit->click();
        search.cmdTypewriter->click();
        auto* typewriter = qobject_cast<frmTypewriter*>(Context().state.TypewriterWindow.data());
        QVERIFY(typewriter != nullptr);
        typewriter->btnKey[15]->click();
        typewriter->btnKey[11]->click();
        typewriter->btnKey[10]->click();
        QCOMPARE(search.txtSearch->text(), QString("A/?"));
        QVERIFY(app->main->TransLitTxt()->text() != QString("A/?"));
    }

    void oneTypewriterKeepsItsOrder() {
        frmTypewriter& first = Typewriter();
        first.mnuLatin->trigger();
        frmTypewriter& again = OpenTypewriterBesideMain(Context(), *app->main);
        QCOMPARE(&again, &first);
        QCOMPARE(again.windowTitle(), QString("Typewriter - Alphabetical"));
    }

    void opensBesideTheMainWindow_data() {
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<bool>("onTheLeft");
        QTest::newRow("main at the left edge") << 0 << false;
        QTest::newRow("room on the left") << 420 << true;
    }
    void opensBesideTheMainWindow() {
        QFETCH(int, mainLeft);
        QFETCH(bool, onTheLeft);
        app->main->move(mainLeft, 30);
        frmTypewriter& typewriter = OpenTypewriterBesideMain(Context(), *app->main);
        QVERIFY(typewriter.isVisible());
        const QRect main = app->main->frameGeometry();
        const QRect frame = typewriter.frameGeometry();
        const QRect screen = app->main->screen()->availableGeometry();
        // Beside the main window where the screen has room; never off the screen.
        if (onTheLeft)
            QCOMPARE(frame.left(), main.left() - frame.width());
        else
            QCOMPARE(frame.left(), std::min(main.left() + main.width(),
                                            screen.left() + screen.width() - frame.width()));
        QVERIFY(screen.contains(frame));
    }

    void tableCaptionsBeforeAndAfterAChoice() {
        QPointer<frmTransTable> kept;
        frmTransTable& table = OpenTransTable(kept, *app->main);
        QCOMPARE(table.windowTitle(), QString("Transliteration table: Egyptological order"));
        QCOMPARE(table.Label1->text(),
                 QString("A i y j a w b p f m n r h  H x X z s  S q o k g t T d D"));
        QCOMPARE(table.Label2->text(),
                 QString("A i y j a w b p f m n r h H x X z s S q o k g t T d D"));
        QCOMPARE(table.Label2->font().family(), QString("Transliteration"));
        QVERIFY(table.mnuEgypt->isChecked());
        QVERIFY(!table.mnuLatin->isChecked());

        table.mnuEgypt->trigger();
        QCOMPARE(table.windowTitle(), QString("Transliteration Table: Egyptological order"));
        QCOMPARE(table.Label1->text(),
                 QString("A i y j a w b p f m n r h H x X z s S q o k g t T d D"));

        table.mnuLatin->trigger();
        QCOMPARE(table.windowTitle(), QString("Transliteration Table: Alphabetical order"));
        const QString alphabetical = "A a b d D f g h H x X i j k q m n p o r s S t T w y z";
        QCOMPARE(table.Label1->text(), alphabetical);
        QCOMPARE(table.Label2->text(), alphabetical);
        QVERIFY(!table.mnuEgypt->isChecked());
        QVERIFY(table.mnuLatin->isChecked());

        // The window is kept with its order.
        QCOMPARE(&OpenTransTable(kept, *app->main), &table);
        QCOMPARE(table.Label1->text(), alphabetical);
    }

    // Each sign stands in the cell of its letter: in both rows every cell holds ink and no
    // letter reaches into the next cell, the cells of both rows being the same.
    void tableSignsStandAboveTheirLetters_data() {
        QTest::addColumn<bool>("egyptological");
        QTest::newRow("Egyptological order") << true;
        QTest::newRow("alphabetical order") << false;
    }
    void tableSignsStandAboveTheirLetters() {
        QFETCH(bool, egyptological);
        QFontDatabase::addApplicationFont(GLYPHORA_APP_DIR "/Fonts/Transliteration.ttf");
        QPointer<frmTransTable> kept;
        frmTransTable& table = OpenTransTable(kept, *app->main);
        (egyptological ? table.mnuEgypt : table.mnuLatin)->trigger();
        for (LetterRow* row : {table.Label1, table.Label2}) {
            QCOMPARE(row->Letters().size(), 27);
            QCOMPARE(row->mapTo(&table, row->Cell(26).topLeft()).x(),
                     table.Label1->mapTo(&table, table.Label1->Cell(26).topLeft()).x());
            const QImage shot = row->grab().toImage();
            const qreal ratio = row->devicePixelRatioF();
            const auto inked = [&shot](int x) {
                for (int y = 0; y < shot.height(); ++y)
                    if (qGray(shot.pixel(x, y)) < 128)
                        return true;
                return false;
            };
            for (int i = 0; i < 27; ++i) {
                const QRect cell = row->Cell(i);
                const int left = qRound(cell.left() * ratio);
                const int right = qRound((cell.right() + 1) * ratio) - 1;
                bool any = false;
                for (int x = left; x <= right; ++x)
                    any |= inked(x);
                QVERIFY2(any, qPrintable(row->Letters()[i] + " is not in its cell"));
                QVERIFY2(left == 0 || !inked(left) || !inked(left - 1),
                         qPrintable(row->Letters()[i] + " runs into the cell before"));
            }
        }
    }

    void tableOpensAboveOrBelowTheMainWindow_data() {
        QTest::addColumn<int>("mainTop");
        QTest::addColumn<bool>("above");
        QTest::newRow("main at the top of the screen") << 0 << false;
        QTest::newRow("room above") << 300 << true;
    }
    void tableOpensAboveOrBelowTheMainWindow() {
        QFETCH(int, mainTop);
        QFETCH(bool, above);
        app->main->move(40, mainTop);
        app->main->RunCommand(Command::TransTable);
        frmTransTable* table = app->main->findChild<TransliterationTools*>()->TransTableWindow();
        QVERIFY(table != nullptr && table->isVisible());
        const QRect main = app->main->frameGeometry();
        const QRect frame = table->frameGeometry();
        if (above)
            QCOMPARE(frame.top(), main.top() - frame.height());
        else
            QCOMPARE(frame.top(), main.top() + main.height());
    }
};

QTEST_MAIN(TypewriterTest)
#include "TypewriterTest.moc"
