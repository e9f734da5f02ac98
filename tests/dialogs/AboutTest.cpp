// The about window: version line, the show-again box, OK and Escape.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/About.h"
#include "tests/compose/TestContext.h"

using namespace glyphora;
using namespace glyphora::testing;

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void showsNameVersionAndContact() {
        TestContext test("A1\r\n", "", {"S34", "N5"});
        About about(test.Context());
        QCOMPARE(about.findChild<QLabel*>("Label1")->text(), QString("Glyphora"));
        QCOMPARE(about.findChild<QLabel*>("lblVersion")->text(),
                 QString("Version: ") + GLYPHORA_VERSION);
        for (const char* name : {"Label2", "Label3", "Label4", "Label6"})
            QVERIFY(!about.findChild<QLabel*>(name)->text().isEmpty());
        QCOMPARE(about.findChild<QCheckBox*>("chkShowAbout")->text(),
                 QString("&Show this again (may change in Preferences)"));
        // The frieze draws from the program's own glyph pictures.
        about.show();
        QVERIFY(!about.grab().isNull());
    }

    void showAgainAppliesAtTheClick() {
        TestContext test("A1\r\n", "", {});
        test.settings.ShowAbout = true;
        About about(test.Context());
        auto* check = about.findChild<QCheckBox*>("chkShowAbout");
        QVERIFY(check->isChecked());
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        QVERIFY(!test.settings.ShowAbout);
    }

    void okAndEscapeClose_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("OK") << false;
        QTest::newRow("Escape") << true;
    }
    void okAndEscapeClose() {
        QFETCH(bool, escape);
        TestContext test("A1\r\n", "", {});
        About about(test.Context());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        if (escape)
            QTest::keyClick(&about, Qt::Key_Escape);
        else
            QTest::mouseClick(about.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
