// The dictionary information window: the header texts, the "R"/"L" rule and the close box.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "core/DictionaryCommands.h"
#include "dialogs/DictionaryInfo.h"
#include "tests/compose/TestContext.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

struct Fixture {
    Fixture() : test("A1\r\n", "", {}) {
        SetHeader({"Egyptian", "A. Scribe", "3 March 2011", "a@b.example", "one", "", "three"});
    }
    void SetHeader(const HeaderTexts& header) {
        test.dictionary.Load("/home/scribe/Egyptian.gld", header, header != HeaderTexts{}, {});
    }
    DictionaryInfo& Open() {
        window = std::make_unique<DictionaryInfo>(test.Context());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            throw std::runtime_error("information window not shown");
        return *window;
    }
    void Type(int box, const QString& text) { window->txtHeader(box)->setText(text); }
    // OK, and the texts confirmed made the header, as the main window does.
    void Ok() {
        QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        if (window->result() == QDialog::Accepted)
            ApplyHeaderTexts(test.dictionary, window->Texts());
    }
    const HeaderTexts& Header() const { return test.dictionary.DictionaryHeader(); }

    TestContext test;
    std::unique_ptr<DictionaryInfo> window;
};

} // namespace

class DictionaryInfoTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheHeader() {
        Fixture f;
        f.Open();
        QCOMPARE(f.window->objectName(), QString("frmHeader"));
        QCOMPARE(f.window->windowTitle(), QString("/home/scribe/Egyptian.gld"));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f.window->txtHeader(i)->text().toStdString(),
                     f.Header()[static_cast<std::size_t>(i)]);
        QCOMPARE(f.window->findChild<QLabel*>("Label5")->text(), QString("DICTIONARY INFO"));
        QCOMPARE(f.window->findChild<QLabel*>("Label2")->text(), QString("Dictionary &Name"));
        QCOMPARE(f.window->findChild<QLabel*>("Label1")->text(), QString("&Author"));
        QCOMPARE(f.window->findChild<QLabel*>("Label3")->text(), QString("&Modified"));
        QCOMPARE(f.window->findChild<QLabel*>("Label4")->text(), QString("&e-mail"));
        auto* check = f.window->findChild<QCheckBox*>("chkShowInfo");
        QCOMPARE(check->text(), QString("&Show this again (may change in Preferences)"));
        QVERIFY(check->isChecked());
    }

    // A header line longer than its box shows where it begins, for a new dictionary's boxes too.
    void longLinesShowTheirBeginning() {
        Fixture f;
        const std::string longText =
            "The words of the Middle Egyptian course, " + std::string(300, 'x') + " THE END";
        f.SetHeader({longText, "", "", "", "", "", ""});
        f.Open();
        QCOMPARE(f.window->txtHeader(0)->cursorPosition(), 0);
        QCOMPARE(f.window->txtHeader(0)->text().toStdString(), longText);
        f.window->SetBoxTexts({"", longText, "", "", "", "", ""});
        QCOMPARE(f.window->txtHeader(1)->cursorPosition(), 0);
    }

    void nameCannotBeADirection_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("R") << "R" << true;
        QTest::newRow("L") << "L" << true;
        QTest::newRow("Rosetta") << "Rosetta" << false;
        QTest::newRow("lower-case r") << "r" << false;
    }
    void nameCannotBeADirection() {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        Fixture f;
        f.Open();
        f.Type(0, name);
        f.Ok();
        if (refused) {
            QCOMPARE(f.test.prompt.Messages(),
                     std::vector<std::string>{"First field cannot be 'L' or 'R'"});
            QCOMPARE(f.test.prompt.records[0].icon, Icon::Warning);
            QCOMPARE(f.test.prompt.records[0].title, std::string());
            QCOMPARE(f.window->txtHeader(0)->text(), QString());
            QVERIFY(f.window->isVisible());
            QCOMPARE(f.Header()[0], std::string("Egyptian"));
        } else {
            QVERIFY(f.test.prompt.records.empty());
            QVERIFY(!f.window->isVisible());
            QCOMPARE(f.window->result(), int(QDialog::Accepted));
            QCOMPARE(f.Header()[0], name.toStdString());
            QVERIFY(f.test.dictionary.DictionaryChanged());
        }
    }

    void sevenEmptyTextsDropTheHeader() {
        Fixture f;
        f.Open();
        for (int i = 0; i < 7; ++i)
            f.Type(i, "");
        f.Ok();
        QVERIFY(!f.test.dictionary.HasHeader());
        QCOMPARE(f.Header(), HeaderTexts{});
    }

    void oneTextGivesAHeader() {
        Fixture f;
        f.SetHeader({});
        f.Open();
        f.Type(5, "free line");
        f.Ok();
        QVERIFY(f.test.dictionary.HasHeader());
        QCOMPARE(f.Header()[5], std::string("free line"));
    }

    void closeBoxChangesNothing() {
        Fixture f;
        const HeaderTexts before = f.Header();
        f.Open();
        f.Type(1, "someone else");
        f.window->close();
        QCOMPARE(f.window->result(), int(QDialog::Rejected));
        QCOMPARE(f.Header(), before);
        QVERIFY(f.test.dictionary.HasHeader());
        QVERIFY(!f.test.dictionary.DictionaryChanged());
    }

    void showAgainAppliesAtTheClick() {
        Fixture f;
        f.Open();
        auto* check = f.window->findChild<QCheckBox*>("chkShowInfo");
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        QVERIFY(!f.test.settings.ShowDictionaryInfo);
        f.window->close();
        QVERIFY(!f.test.settings.ShowDictionaryInfo);
    }

    void boxesCanStartFromOtherTexts() {
        Fixture f;
        f.Open();
        f.window->SetBoxTexts({"", "", "18 December 2026", "", "", "", ""});
        QCOMPARE(f.window->txtHeader(0)->text(), QString());
        QCOMPARE(f.window->txtHeader(2)->text(), QString("18 December 2026"));
    }
};

QTEST_MAIN(DictionaryInfoTest)
#include "DictionaryInfoTest.moc"
