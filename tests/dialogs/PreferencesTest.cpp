// The preferences window: what applies at the click, at OK, at Save, and what Cancel leaves.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

#include "core/SettingsFile.h"
#include "dialogs/Preferences.h"
#include "tests/compose/TestContext.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

struct Fixture {
    Fixture() : test("G17\r\nA1\r\nA2\r\n", "G17,m\r\n", {}) {
        test.folder.WriteFile("Lists/Extendedlist.csv", "G17\r\nD21\r\nA1\r\nA2\r\nB1\r\n");
    }
    Preferences& Open() {
        PreferencesHooks hooks;
        window = std::make_unique<Preferences>(test.Context(), std::move(hooks));
        QObject::connect(window.get(), &Preferences::GlyphListChanged,
                         [this] { ++lookupsDestroyed; });
        // Laid out and on screen, so that clicks land where a user's would.
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            throw std::runtime_error("preferences window not shown");
        return *window;
    }
    template <typename T> T* Find(const char* name) { return window->findChild<T*>(name); }
    // On the indicator or the start of the caption: a stretched box is not hit at its centre.
    void Click(const char* name) {
        QAbstractButton* button = Find<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    std::string SettingsFile() {
        return ReadWholeFile(test.settings.AppFolder + "/System/Settings.gls");
    }

    TestContext test;
    std::unique_ptr<Preferences> window;
    int lookupsDestroyed = 0;
};

} // namespace

class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheSettingsInForce() {
        Fixture f;
        f.test.settings.LibraryIsBasic = false;
        f.test.settings.DirectionIsLeft = true;
        f.test.settings.ShowAbout = false;
        f.test.state.PrintQuality = -4;
        f.Open();
        QCOMPARE(f.window->windowTitle(), QString("Preferences"));
        QVERIFY(f.Find<QRadioButton>("OptExtended")->isChecked());
        QVERIFY(!f.Find<QRadioButton>("OptBasic")->isChecked());
        QVERIFY(f.Find<QRadioButton>("optLeft")->isChecked());
        QVERIFY(!f.Find<QCheckBox>("chkShowAbout")->isChecked());
        QVERIFY(f.Find<QCheckBox>("chkShowInfo")->isChecked());
        // The quality options start at Draft whatever PrintQuality holds.
        QVERIFY(f.Find<QRadioButton>("optDraft")->isChecked());
        QCOMPARE(f.Find<QCheckBox>("chkShowAbout")->text(), QString("Show &About Screen"));
        QVERIFY(f.Find<QPushButton>("cmdOK")->isDefault());
    }

    void captionsAndFrames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("frame");
        QTest::newRow("OptBasic") << "OptBasic"
                                  << "Basic"
                                  << "Frame1";
        QTest::newRow("OptExtended") << "OptExtended"
                                     << "Extended"
                                     << "Frame1";
        QTest::newRow("optLeft") << "optLeft"
                                 << "Left"
                                 << "Frame2";
        QTest::newRow("optRight") << "optRight"
                                  << "Right"
                                  << "Frame2";
        QTest::newRow("optHigh") << "optHigh"
                                 << "High"
                                 << "Frame3";
        QTest::newRow("optMedium") << "optMedium"
                                   << "Medium"
                                   << "Frame3";
        QTest::newRow("optLow") << "optLow"
                                << "Low"
                                << "Frame3";
        QTest::newRow("optDraft") << "optDraft"
                                  << "Draft"
                                  << "Frame3";
    }
    void captionsAndFrames() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, frame);
        Fixture f;
        f.Open();
        auto* option = f.window->findChild<QRadioButton*>(name);
        QVERIFY(option);
        QCOMPARE(option->text(), caption);
        QCOMPARE(option->parent()->objectName(), frame);
    }

    void qualityAppliesAtTheClick_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("quality");
        QTest::newRow("high") << "optHigh" << -4;
        QTest::newRow("medium") << "optMedium" << -3;
        QTest::newRow("low") << "optLow" << -2;
        QTest::newRow("draft") << "optDraft" << -1;
    }
    void qualityAppliesAtTheClick() {
        QFETCH(QString, option);
        QFETCH(int, quality);
        Fixture f;
        f.test.state.PrintQuality = 0;
        f.Open();
        f.Click(option.toLatin1().constData());
        QCOMPARE(f.test.state.PrintQuality, quality);
    }

    void extendedThenCancelChangesNothing() {
        Fixture f;
        f.Open();
        f.Click("OptExtended");
        f.Click("optRight");
        f.Click("CmdCancel");
        QCOMPARE(f.window->result(), int(QDialog::Rejected));
        QVERIFY(f.test.settings.LibraryIsBasic);
        QVERIFY(f.test.settings.DirectionIsLeft);
        QCOMPARE(f.test.glyphs.GlyphCount, 3);
        QCOMPARE(f.lookupsDestroyed, 0);
    }

    // The yod shows the one in force and changes at OK only.
    void yodAppliesAtOk() {
        Fixture f;
        f.test.settings.Remembered.Yod = YodLetter::GlottalI;
        f.Open();
        auto* yod = f.Find<QComboBox>("cboYod");
        QCOMPARE(yod->currentText(), QString::fromUtf8("\uA7BD  (U+A7BD)"));
        yod->setCurrentIndex(2);
        f.Click("CmdCancel");
        QCOMPARE(f.test.settings.Remembered.Yod, YodLetter::GlottalI);
        f.window->show();
        QCOMPARE(yod->currentIndex(), 1);
        yod->setCurrentIndex(2);
        f.Click("cmdOK");
        QCOMPARE(f.test.settings.Remembered.Yod, YodLetter::IWithRightHalfRing);
    }

    void showOptionsApplyAtTheClickAndSurviveCancel() {
        Fixture f;
        f.Open();
        f.Click("chkShowAbout");
        f.Click("chkShowInfo");
        QVERIFY(!f.test.settings.ShowAbout);
        QVERIFY(!f.test.settings.ShowDictionaryInfo);
        f.Click("CmdCancel");
        QVERIFY(!f.test.settings.ShowAbout);
        QVERIFY(!f.test.settings.ShowDictionaryInfo);
    }

    void saveWritesTheSettingsInForce() {
        Fixture f;
        f.Open();
        f.Click("OptExtended");
        f.Click("chkShowAbout");
        f.Click("cmdSave");
        QVERIFY(f.window->isVisible());
        f.Click("CmdCancel");
        QVERIFY(!f.window->isVisible());
        const std::string text = f.SettingsFile();
        QVERIFY(text.find("Library = Basic\r\n") != std::string::npos);
        QVERIFY(text.find("Show About = False\r\n") != std::string::npos);
    }

    void okAppliesLibraryAndDirectionAndReloadsTheList() {
        Fixture f;
        f.test.state.PrintQuality = -1;
        f.Open();
        f.Click("OptExtended");
        f.Click("optRight");
        f.Click("optMedium");
        f.Click("cmdOK");
        QCOMPARE(f.window->result(), int(QDialog::Accepted));
        QVERIFY(!f.test.settings.LibraryIsBasic);
        QVERIFY(!f.test.settings.DirectionIsLeft);
        QCOMPARE(f.test.glyphs.GlyphCount, 5); // Extendedlist.csv
        QCOMPARE(f.test.state.PrintQuality, -3);
        QCOMPARE(f.lookupsDestroyed, 1);
        // Hidden, not destroyed: the choices are still there for the next showing.
        QVERIFY(f.Find<QRadioButton>("OptExtended")->isChecked());
        QVERIFY(f.Find<QRadioButton>("optMedium")->isChecked());
    }

    // The program goes on with the library in use and its list; only the direction changes.
    void okWithoutTheListFileKeepsTheLibraryInUse() {
        Fixture f;
        QFile::remove(
            QString::fromStdString(f.test.settings.AppFolder + "/Lists/Extendedlist.csv"));
        f.Open();
        f.Click("OptExtended");
        f.Click("optRight");
        f.Click("cmdOK");
        QVERIFY(f.test.settings.LibraryIsBasic);
        QVERIFY(!f.test.settings.DirectionIsLeft);
        QCOMPARE(f.test.glyphs.GlyphCount, 3);
        QCOMPARE(f.test.prompt.Messages(),
                 std::vector<std::string>{"The file: '" + f.test.settings.AppFolder +
                                          "/Lists/Extendedlist.csv' was not found. The Basic "
                                          "library stays in use."});
    }

    // The Compose window may change the library while this window is hidden.
    void eachShowingReadsTheSettingsAgain() {
        Fixture f;
        f.Open();
        f.Click("cmdOK");
        f.test.settings.LibraryIsBasic = false;
        f.test.settings.ShowAbout = false;
        f.window->show();
        QVERIFY(f.Find<QRadioButton>("OptExtended")->isChecked());
        QVERIFY(!f.Find<QCheckBox>("chkShowAbout")->isChecked());
        f.Click("cmdOK");
        QVERIFY(!f.test.settings.LibraryIsBasic);
    }
};

QTEST_MAIN(PreferencesTest)
#include "PreferencesTest.moc"
