// The about window: version line, licence, the show-again box, OK and Escape; the licences
// window with the files of the program folder, whichever are there.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/About.h"
#include "dialogs/Licences.h"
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

    // Every licence file of the program folder is listed, LICENSE first, each named by its
    // title; a notice added to LICENSES/ appears without a change of the program.
    void theLicencesAreTheFilesOfTheProgramFolder() {
        TestContext test("A1\r\n", "", {});
        test.folder.WriteFile("LICENSE", "GNU GENERAL PUBLIC LICENSE\nVersion 3\n");
        test.folder.WriteFile("LICENSES/Unicode-3.0.txt", "Unicode data in Glyphora\n====\n");
        test.folder.WriteFile("LICENSES/OFL-1.1-Font.txt",
                              "\nThe pictures of a font\nSIL OPEN FONT LICENSE\n");
        test.folder.WriteFile("LICENSES/README", "not a notice");
        About about(test.Context());
        about.findChild<QPushButton*>("cmdLicences")->click();
        auto* licences = about.findChild<Licences*>("frmLicences");
        QVERIFY(licences && licences->isVisible());
        QListWidget* list = licences->lstLicences();
        QCOMPARE(list->count(), 3);
        QVERIFY(list->item(0)->text().contains("General Public License"));
        QCOMPARE(list->item(1)->text(), QString("The pictures of a font"));
        QCOMPARE(list->item(2)->text(), QString("Unicode data in Glyphora"));
        QVERIFY(licences->txtLicence()->toPlainText().startsWith("GNU GENERAL PUBLIC LICENSE"));
        list->setCurrentRow(1);
        QVERIFY(licences->txtLicence()->toPlainText().contains("SIL OPEN FONT LICENSE"));

        test.folder.WriteFile("LICENSES/Corpus.txt", "The corpus of the lexicon\n");
        const std::vector<LicenceFile> again = LicenceFilesIn(test.settings.AppFolder);
        QCOMPARE(again.size(), std::size_t{4});
        QCOMPARE(again[1].name, QString("The corpus of the lexicon"));
    }

    void aMissingLicenceSaysSo() {
        TestContext test("A1\r\n", "", {});
        Licences licences(test.settings.AppFolder);
        QCOMPARE(licences.lstLicences()->count(), 1);
        QVERIFY(licences.txtLicence()->toPlainText().contains("cannot be read"));
    }

    void aboutQtShowsTheToolkitsWindow() {
        TestContext test("A1\r\n", "", {});
        About about(test.Context());
        QVERIFY(about.findChild<QLabel*>("lblLicence")->text().contains("General Public License"));
        bool shown = false;
        QTimer::singleShot(0, &about, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    shown = box->windowTitle().contains("Qt");
                    box->accept();
                }
        });
        about.findChild<QPushButton*>("cmdAboutQt")->click();
        QVERIFY(shown);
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
