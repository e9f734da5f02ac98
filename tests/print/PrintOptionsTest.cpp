// The Print Options window: first values, printer list, quality, range rules, Print, Cancel.
#include "print/PrintOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "tests/support/DictionaryFixture.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

struct Fixture {
    explicit Fixture(std::vector<PrinterEntry> printers = {}, int printerQuality = -1) {
        testing::Fill(dictionary, std::vector<WordRecord>(120));
        window = std::make_unique<frmPrintOptions>(settings, quality, printer, dictionary, prompt,
                                                   std::move(printers),
                                                   [this, printerQuality](const QString& name) {
                                                       asked.push_back(name);
                                                       return printerQuality;
                                                   });
        window->show();
    }
    template <typename T> T* Get(const char* name) {
        T* child = window->findChild<T*>(name);
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    QLineEdit* Box(const char* name) { return Get<QLineEdit>(name); }
    void Type(const char* name, const char* text) { Box(name)->setText(text); }
    // The focus leaves a box, as a Tab or a click elsewhere does.
    void Leave(const char* name) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(Box(name), &out);
    }
    void Click(const char* name) { Get<QAbstractButton>(name)->click(); }

    Dictionary dictionary;
    PrintSettings settings;
    int quality = -3;
    QString printer;
    testing::ScriptedPrompter prompt;
    std::vector<QString> asked;
    std::unique_ptr<frmPrintOptions> window;
};

const std::vector<PrinterEntry> kPrinters = {{"Office", "HP LaserJet 4", false},
                                             {"PDF", "Generic CUPS-PDF Printer", true},
                                             {"Label", "Dymo", false}};

} // namespace

class PrintOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void firstLoadValues() {
        Fixture f;
        QCOMPARE(f.window->windowTitle(), QString("Print Options"));
        QCOMPARE(f.settings.PrintCancelled, true);
        QCOMPARE(f.quality, -1);
        QCOMPARE(f.Get<QComboBox>("cboPrinters")->currentText(), QString("Default Printer"));
        for (const char* ticked : {"chkWord", "chkTrans", "chkMeaning", "chkComment"})
            QVERIFY2(f.Get<QCheckBox>(ticked)->isChecked(), ticked);
        QVERIFY(!f.Get<QCheckBox>("chkGardiner")->isChecked());
        QVERIFY(!f.Get<QCheckBox>("chkAll")->isChecked());
        QVERIFY(f.Get<QRadioButton>("OptTwoColumns")->isChecked());
        QVERIFY(f.Get<QRadioButton>("optDraft")->isChecked());
        const std::pair<const char*, const char*> boxes[] = {{"txtSpacing", "150"},
                                                             {"txtLeftMargin", "500"},
                                                             {"txtTopMargin", "500"},
                                                             {"txtFromGlyph", "0"},
                                                             {"txtToGlyph", "0"}};
        for (const auto& [name, text] : boxes)
            QCOMPARE(f.Box(name)->text(), QString(text));
        QCOMPARE(f.Get<QCheckBox>("chkGardiner")->text(), QString("&Gardiner's notation"));
        QCOMPARE(f.Get<QPushButton>("cmdApply")->text(), QString("&Apply"));
    }

    void listsThePrintersWithTheirDriversAndNamesTheDefault() {
        Fixture f(kPrinters);
        QComboBox* list = f.Get<QComboBox>("cboPrinters");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->itemText(0), QString("Office [HP LaserJet 4]"));
        QCOMPARE(list->itemText(1), QString("PDF [Generic CUPS-PDF Printer]"));
        QCOMPARE(list->currentText(), QString("PDF"));
        QVERIFY(f.printer.isEmpty());
    }

    void clickingAPrinterChoosesItAndReadsItsQuality_data() {
        QTest::addColumn<int>("printerQuality");
        QTest::addColumn<QString>("option");
        QTest::newRow("draft") << -1 << "optDraft";
        QTest::newRow("low") << -2 << "optLow";
        QTest::newRow("medium") << -3 << "optMedium";
        QTest::newRow("high") << -4 << "optHigh";
        // A resolution: no option stands for it, and it is printed with as it is.
        QTest::newRow("600 dpi") << 600 << "";
    }
    void clickingAPrinterChoosesItAndReadsItsQuality() {
        QFETCH(int, printerQuality);
        QFETCH(QString, option);
        Fixture f(kPrinters, printerQuality);
        f.Click("optHigh");
        QCOMPARE(f.quality, -4);

        emit f.Get<QComboBox>("cboPrinters")->activated(2);

        QCOMPARE(f.printer, QString("Label"));
        QCOMPARE(f.asked, std::vector<QString>{"Label"});
        QCOMPARE(f.quality, printerQuality);
        for (const char* name : {"optDraft", "optLow", "optMedium", "optHigh"})
            QCOMPARE(f.Get<QRadioButton>(name)->isChecked(), option == name);
    }

    void qualityOptionsSetTheCode() {
        Fixture f;
        const std::pair<const char*, int> options[] = {
            {"optLow", -2}, {"optMedium", -3}, {"optHigh", -4}, {"optDraft", -1}};
        for (const auto& [name, code] : options) {
            f.Click(name);
            QCOMPARE(f.quality, code);
        }
    }

    void leavingARangeBoxKeepsTheRangeInOrder_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("newFrom");
        QTest::addColumn<QString>("newTo");
        QTest::newRow("From above To") << "50"
                                       << "10"
                                       << "txtFromGlyph"
                                       << "50"
                                       << "50";
        QTest::newRow("To below From") << "50"
                                       << "5"
                                       << "txtToGlyph"
                                       << "5"
                                       << "5";
        QTest::newRow("in order") << "3"
                                  << "9"
                                  << "txtFromGlyph"
                                  << "3"
                                  << "9";
        // The texts are compared by the numbers they begin with, and copied as typed.
        QTest::newRow("leading number") << "12 words"
                                        << "9"
                                        << "txtFromGlyph"
                                        << "12 words"
                                        << "12 words";
        QTest::newRow("no number counts 0") << "abc"
                                            << "-2"
                                            << "txtToGlyph"
                                            << "-2"
                                            << "-2";
    }
    void leavingARangeBoxKeepsTheRangeInOrder() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, left);
        QFETCH(QString, newFrom);
        QFETCH(QString, newTo);
        Fixture f;
        f.Box("txtFromGlyph")->setText(from);
        f.Box("txtToGlyph")->setText(to);
        f.Leave(left.toLatin1().constData());
        QCOMPARE(f.Box("txtFromGlyph")->text(), newFrom);
        QCOMPARE(f.Box("txtToGlyph")->text(), newTo);
    }

    void printAllCoversEveryWord() {
        Fixture f;
        f.Type("txtFromGlyph", "7");
        f.Type("txtToGlyph", "9");
        f.Click("chkAll");
        QCOMPARE(f.Box("txtFromGlyph")->text(), QString("0"));
        QCOMPARE(f.Box("txtToGlyph")->text(), QString("119"));
        // Clearing the box changes nothing.
        f.Click("chkAll");
        QCOMPARE(f.Box("txtToGlyph")->text(), QString("119"));
    }

    void leavingARangeBoxClearsPrintAll() {
        for (const char* box : {"txtFromGlyph", "txtToGlyph"}) {
            Fixture f;
            f.Click("chkAll");
            f.Leave(box);
            QVERIFY2(!f.Get<QCheckBox>("chkAll")->isChecked(), box);
            // The range still covers every word.
            QCOMPARE(f.Box("txtToGlyph")->text(), QString("119"));
        }
    }

    void switchingWindowsDoesNotLeaveTheBox() {
        Fixture f;
        f.Click("chkAll");
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(f.Box("txtToGlyph"), &out);
        QVERIFY(f.Get<QCheckBox>("chkAll")->isChecked());
    }

    void printWithoutTouchingPrintsTheFirstWord() {
        Fixture f;
        f.Click("cmdPrint");
        QVERIFY(!f.window->isVisible());
        const PrintSettings& s = f.settings;
        QCOMPARE(s.PrintCancelled, false);
        QCOMPARE(s.FromWord, 0.0);
        QCOMPARE(s.ToWord, 0.0);
        QCOMPARE(s.LineSpacing, 150.0f);
        QCOMPARE(s.TwoColumns, true);
        QVERIFY(s.PrintGlyphs && s.PrintTransliteration && s.PrintMeaning && s.PrintComment);
        QVERIFY(!s.PrintGardiner);
        QCOMPARE(s.LeftMargin, std::string("500"));
        QCOMPARE(s.TopMargin, short(500));
        QVERIFY(f.prompt.records.empty());
    }

    void printCopiesEveryBox() {
        Fixture f;
        f.Type("txtFromGlyph", "3");
        f.Type("txtToGlyph", "17.6");
        f.Type("txtSpacing", " 120.5 ");
        f.Type("txtLeftMargin", "250.0");
        f.Type("txtTopMargin", "720.5");
        f.Click("optOneColumn");
        for (const char* name : {"chkWord", "chkComment", "chkGardiner"})
            f.Click(name);
        f.Click("cmdPrint");
        const PrintSettings& s = f.settings;
        QCOMPARE(s.PrintCancelled, false);
        QCOMPARE(s.FromWord, 3.0);
        QCOMPARE(s.ToWord, 17.6);
        QCOMPARE(s.LineSpacing, 120.5f);
        QCOMPARE(s.TwoColumns, false);
        QVERIFY(!s.PrintGlyphs && s.PrintTransliteration && s.PrintMeaning && !s.PrintComment);
        QVERIFY(s.PrintGardiner);
        QCOMPARE(s.LeftMargin, std::string("250.0"));
        QCOMPARE(s.TopMargin, short(720)); // halves to even
    }

    void printRefusesABoxThatIsNotANumber_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString spacing = "The line spacing must be a number.";
        const QString left = "The left margin must be a number of twips from -32768 to 32767.";
        const QString top = "The top margin must be a number of twips from -32768 to 32767.";
        QTest::newRow("spacing text") << "txtSpacing"
                                      << "wide" << spacing;
        QTest::newRow("spacing with a sign after") << "txtSpacing"
                                                   << "150%" << spacing;
        QTest::newRow("spacing empty") << "txtSpacing"
                                       << "" << spacing;
        QTest::newRow("spacing beyond single") << "txtSpacing"
                                               << "1e39" << spacing;
        QTest::newRow("left margin") << "txtLeftMargin"
                                     << "half an inch" << left;
        QTest::newRow("left margin too large") << "txtLeftMargin"
                                               << "40000" << left;
        QTest::newRow("top margin") << "txtTopMargin"
                                    << "5OO" << top;
        QTest::newRow("top margin beyond 16 bits") << "txtTopMargin"
                                                   << "32768" << top;
    }
    void printRefusesABoxThatIsNotANumber() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Fixture f;
        f.Box(box.toLatin1().constData())->setText(text);
        f.Click("cmdPrint");
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.settings.PrintCancelled, true);
        QCOMPARE(f.settings.LeftMargin, std::string()); // nothing copied
        QCOMPARE(f.prompt.Messages(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(f.prompt.records[0].title, std::string("Print Options"));
        QCOMPARE(f.prompt.records[0].icon, Icon::Exclamation);
    }

    void cancelAndTheCloseBoxLeaveThePrintCancelled() {
        Fixture f;
        f.Click("cmdPrint");
        QCOMPARE(f.settings.PrintCancelled, false);

        f.window->show(); // every showing starts cancelled
        QCOMPARE(f.settings.PrintCancelled, true);
        f.Type("txtSpacing", "90");
        f.Click("cmdCancel");
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.settings.PrintCancelled, true);
        QCOMPARE(f.settings.LineSpacing, 150.0f); // Print's values stay

        f.window->show();
        f.window->close();
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.settings.PrintCancelled, true);
        // The boxes keep what was typed for the next showing.
        QCOMPARE(f.Box("txtSpacing")->text(), QString("90"));
    }

    void applyDoesNothing() {
        Fixture f;
        f.Type("txtSpacing", "90");
        f.Click("cmdApply");
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.settings.PrintCancelled, true);
        QCOMPARE(f.settings.LineSpacing, 0.0f);
    }

    // The papers are those of the printer clicked, its own first; the one chosen reaches the
    // settings and the check of the margins, which measures the page on it.
    void thePaperIsThePrintersOrTheOneChosen() {
        Dictionary store;
        testing::Fill(store, std::vector<WordRecord>(4));
        PrintSettings settings;
        int quality = -1;
        QString printer;
        testing::ScriptedPrompter prompt;
        std::vector<std::string> measured;
        frmPrintOptions window(
            settings, quality, printer, store, prompt, kPrinters, [](const QString&) { return -1; },
            [&](const QString& name, const std::string& paper) {
                measured.push_back(name.toStdString() + " on " + paper);
                return PageArea{11906, 16838};
            },
            [](const QString& name) {
                if (name == "Label")
                    return std::vector<PaperChoice>{{"", "Printer's paper (4 x 6 in)"},
                                                    {"A4", "A4"},
                                                    {"Custom.4x6in", "4 x 6 in"}};
                return std::vector<PaperChoice>{
                    {"", "Printer's paper (Letter)"}, {"A4", "A4"}, {"Letter", "Letter"}};
            });
        window.show();
        QComboBox* papers = window.cboPaper();
        QCOMPARE(papers->count(), 3);
        QCOMPARE(papers->currentText(), QString("Printer's paper (Letter)"));
        papers->setCurrentIndex(papers->findData("A4"));
        emit window.cboPrinters()->activated(2); // Label
        QCOMPARE(papers->itemText(2), QString("4 x 6 in"));
        QCOMPARE(papers->currentData().toString(), QString("A4")); // still offered: kept
        papers->setCurrentIndex(2);
        window.findChild<QAbstractButton*>("cmdPrint")->click();
        QVERIFY(!settings.PrintCancelled);
        QCOMPARE(settings.Paper, std::string("Custom.4x6in"));
        QCOMPARE(measured, std::vector<std::string>{"Label on Custom.4x6in"});
        // Back on a printer without that size, its own paper is taken.
        emit window.cboPrinters()->activated(0);
        QCOMPARE(papers->currentData().toString(), QString());
    }

    void glyphSizeAndVocabularySheetReachTheSettings() {
        Fixture f;
        QVERIFY(f.Get<QRadioButton>("optCards")->isChecked());
        QVERIFY(!f.Get<QComboBox>("cboHide")->isEnabled());
        f.Get<QSpinBox>("spnGlyphSize")->setValue(100);
        f.Click("optSheet");
        QVERIFY(f.Get<QComboBox>("cboHide")->isEnabled());
        QVERIFY(!f.Get<QWidget>("Frame2")->isEnabled()); // a sheet has no columns of cards
        auto* hide = f.Get<QComboBox>("cboHide");
        hide->setCurrentIndex(hide->findText("Transliteration"));
        f.Click("cmdPrint");
        QCOMPARE(f.settings.GlyphSize, 100);
        QCOMPARE(f.settings.Layout, PrintLayout::Sheet);
        QCOMPARE(f.settings.HiddenColumn, SheetColumn::Transliteration);
    }
};

} // namespace glyphora

QTEST_MAIN(glyphora::PrintOptionsTest)
#include "PrintOptionsTest.moc"
