// The main window during a review: the layout the review asks for, the width the user gave the
// window kept through the words of the review, and the normal layout given back at its end.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "app/ReviewMode.h"
#include "tests/app/AppFixture.h"
#include "ui/Twips.h"

using namespace glyphora;
using namespace glyphora::testing;

class ReviewLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    MainWindow& Main() { return *app->main; }
    ReviewMode* Review() { return Main().findChild<ReviewMode*>("ReviewMode"); }
    void Key(Qt::Key key) {
        QWidget* target = Main().focusWidget();
        QTest::keyClick(target ? target : &Main(), key);
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->Start());
        Main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Main()));
    }
    void cleanup() { app.reset(); }

    // Widened by the user, the window stays as wide through every word of the review and after
    // it, so that the width the program remembers at Quit is the user's.
    void aReviewKeepsTheWidthTheUserGaveTheWindow() {
        Main().resize(TwipsToPixels(11000), Main().height());
        const int widened = Main().WidthTwips();
        QVERIFY(widened > 10900);
        Main().RunCommand(Command::Review);
        QVERIFY(Review()->Running());
        QVERIFY(Main().InReviewLayout());
        for (int rated = 0; rated < 10 && Review()->Running() &&
                            Main().findChild<QStackedWidget*>("stkReview")->currentIndex() == 0;
             ++rated) {
            QCOMPARE(Main().WidthTwips(), widened);
            Key(Qt::Key_Space);
            Key(Qt::Key_3);
        }
        QCOMPARE(Main().WidthTwips(), widened);
        Key(Qt::Key_Escape);
        QVERIFY(!Review()->Running());
        QVERIFY(!Main().InReviewLayout());
        QCOMPARE(Main().WidthTwips(), widened);
    }

    // The review's layout, and the normal one again: fields as their hide boxes say, whatever
    // the review showed last.
    void theNormalLayoutComesBackAsTheHideBoxesSay() {
        Main().HideCheck(Meaning)->setChecked(true);
        Main().RunCommand(Command::Review);
        QVERIFY(Review()->Running());
        for (const char* name :
             {"cmdFirst", "cmdPrev", "cmdNext", "cmdLast", "txtNumber", "cmdGo", "cmdTransGuess"})
            QVERIFY2(Main().findChild<QWidget*>(name)->isHidden(), name);
        QVERIFY(!Main().HideCheck(Comment)->isEnabled());
        QVERIFY(Main().TransLitTxt()->isReadOnly());
        Key(Qt::Key_Space); // the answer: every field shown
        QVERIFY(Main().MeaningTxt()->isVisible());
        Key(Qt::Key_Escape);

        for (const char* name :
             {"cmdFirst", "cmdPrev", "cmdNext", "cmdLast", "txtNumber", "cmdGo", "cmdTransGuess"})
            QVERIFY2(!Main().findChild<QWidget*>(name)->isHidden(), name);
        QVERIFY(Main().HideCheck(Comment)->isEnabled());
        QVERIFY(!Main().TransLitTxt()->isReadOnly());
        QVERIFY(Main().MeaningTxt()->isHidden());
        QVERIFY(!Main().CommentTxt()->isHidden());
        QVERIFY(Main().ActionOf(Command::SaveDictionary)->isEnabled());
    }
};

QTEST_MAIN(ReviewLayoutTest)
#include "ReviewLayoutTest.moc"
