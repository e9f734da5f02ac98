// Prints through the real printer system: the two cups-pdf queues that cups-print-test.sh sets
// up, one whose paper is Letter and one whose paper is A4, are listed in the options window,
// chosen there and printed to; each PDF that comes out is on its printer's own paper (or on the
// one chosen in the window) and is not blank.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "print/PrintDestination.h"
#include "print/PrintJob.h"
#include "print/PrintOptions.h"
#include "print/Printers.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {

namespace {

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT

    QString letter = qEnvironmentVariable("GLYPHORA_CUPS_LETTER");
    QString a4 = qEnvironmentVariable("GLYPHORA_CUPS_A4");
    QString output = qEnvironmentVariable("GLYPHORA_CUPS_OUTPUT");
    int jobs = 0;

    QStringList PdfFiles() const {
        return QDir(output).entryList({"*.pdf"}, QDir::Files, QDir::Time);
    }

    // The PDF cups-pdf makes of a job titled `title`: it names the file after the title.
    QString WaitForPdf(const QString& title) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            for (const QString& name : PdfFiles())
                if (name.contains(title))
                    return QDir(output).filePath(name);
            QTest::qWait(250);
        }
        return {};
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet("GLYPHORA_CUPS_SKIP"))
            QSKIP(
                qPrintable("CUPS is not available: " + qEnvironmentVariable("GLYPHORA_CUPS_SKIP")));
        if (letter.isEmpty() || a4.isEmpty())
            QSKIP("run through tests/print/cups-print-test.sh, which sets up the CUPS queues");
        QDir().mkpath(output);
    }

    void eachPrinterGetsItsOwnPaper_data() {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("paper"); // chosen in the window; "" for the printer's own
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("a Letter printer") << letter << ""
                                          << "612 x 792 pts";
        QTest::newRow("an A4 printer") << a4 << ""
                                       << "595 x 842 pts";
        QTest::newRow("A4 chosen for the Letter printer") << letter << "A4"
                                                          << "595 x 842 pts";
    }
    void eachPrinterGetsItsOwnPaper() {
        QFETCH(QString, queue);
        QFETCH(QString, paper);
        QFETCH(QString, pageSize);
        // The options window lists the queue with its driver; clicking it makes it current and
        // offers its paper first.
        Dictionary store;
        testing::Fill(store, std::vector<WordRecord>(120)); // some pages of cards
        PrintSettings settings;
        int quality = -1;
        QString printer;
        testing::ScriptedPrompter prompt;
        frmPrintOptions window(settings, quality, printer, store, prompt, InstalledPrinters());
        QComboBox* list = window.cboPrinters();
        int index = -1;
        for (int i = 0; i < list->count(); ++i)
            if (list->itemText(i).startsWith(queue + " ["))
                index = i;
        QVERIFY2(index >= 0, "the queue is not in the printer list");
        QVERIFY(list->itemText(index).endsWith("]"));
        QVERIFY(list->itemText(index).size() > queue.size() + 3); // it names a driver
        emit list->activated(index);
        QCOMPARE(printer, queue);
        QComboBox* papers = window.cboPaper();
        QVERIFY2(papers->itemText(0).startsWith("Printer's paper ("),
                 qPrintable(papers->itemText(0)));
        QVERIFY(papers->findData("A4") > 0 && papers->findData("Letter") > 0);
        papers->setCurrentIndex(papers->findData(paper));

        window.show();
        window.chkAll()->click();
        window.findChild<QAbstractButton*>("cmdPrint")->click();
        QVERIFY(!settings.PrintCancelled);
        QCOMPARE(QString::fromStdString(settings.Paper), paper);

        // A title of the job's own finds its PDF among those of other jobs.
        const QString title =
            QString("GlyphoraCupsTest_%1_%2").arg(QCoreApplication::applicationPid()).arg(++jobs);
        QImage picture(40, 60, QImage::Format_RGB32);
        picture.fill(Qt::black);
        PrintTarget target;
        target.printerName = printer;
        target.paper = settings.Paper;
        target.title = title;
        PrintJob job(
            settings, prompt, [&] { return OpenPrintDocument(target, quality, prompt, "", ""); },
            [&]() -> std::unique_ptr<PrintSurface> {
                return PrinterSurface::ForMeasuring(target, quality);
            });
        prompt.QueueAnswer(Answer::Yes);
        const WordSource card = [&](int row) {
            PrintedWord word;
            word.glyphs = {{0, 0, 600, 900, picture}};
            word.meaning = "card " + std::to_string(row);
            return word;
        };
        job.PrintMultiple(store.WordCount(), card, card);
        QCOMPARE(prompt.Messages().size(), std::size_t(1)); // the estimate only, no error

        // cups-pdf writes the file once the job has gone through its filters.
        const QString pdf = WaitForPdf(title);
        QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF of " + title + " in " + output + " in 60 s"));
        QTest::qWait(500); // the file is written in one go, but let it be closed
        const QString info = Output("pdfinfo", {pdf});
        QVERIFY2(info.contains(
                     QRegularExpression("Page size:\\s+" + QRegularExpression::escape(pageSize))),
                 qPrintable(info));
        // The sheets the question announced, counted on the printer's page, are the pages.
        const QRegularExpressionMatch announced =
            QRegularExpression("about (\\d+) sheet")
                .match(QString::fromStdString(prompt.Messages()[0]));
        const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
        QVERIFY(announced.hasMatch() && pages.hasMatch());
        QCOMPARE(pages.captured(1), announced.captured(1));

        // Its text cannot be read back (cups-pdf draws it as outlines): render it instead.
        QTemporaryDir dir;
        QProcess render;
        render.start("pdftoppm",
                     {"-r", "50", "-gray", "-singlefile", "-f", "1", pdf, dir.filePath("page")});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(render.exitCode(), 0);
        QImage page(dir.filePath("page.pgm"));
        QVERIFY(!page.isNull());
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        // Three glyph pictures of 0.2 x 0.3 inch at 50 dpi, and the texts.
        QVERIFY2(dark > 3 * 10 * 15, qPrintable(QString::number(dark) + " dark pixels"));
        QFile::remove(pdf);
    }
};

} // namespace glyphora

QTEST_MAIN(glyphora::PrintCupsTest)
#include "PrintCupsTest.moc"
