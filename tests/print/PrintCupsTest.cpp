// A print through the real printer system: the cups-pdf queue that cups-print-test.sh sets up
// is listed in the options window, chosen there, printed to, and its PDF is not blank.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "print/PrintDestination.h"
#include "print/PrintJob.h"
#include "print/PrintOptions.h"
#include "print/Printers.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {

class PrintCupsTest : public QObject {
    Q_OBJECT

    QString queue = qEnvironmentVariable("GLYPHORA_CUPS_PRINTER");
    QString output = qEnvironmentVariable("GLYPHORA_CUPS_OUTPUT");

    QStringList PdfFiles() const {
        return QDir(output).entryList({"*.pdf"}, QDir::Files, QDir::Time);
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet("GLYPHORA_CUPS_SKIP"))
            QSKIP(
                qPrintable("CUPS is not available: " + qEnvironmentVariable("GLYPHORA_CUPS_SKIP")));
        if (queue.isEmpty())
            QSKIP("run through tests/print/cups-print-test.sh, which sets up the CUPS queue");
    }

    void printsThroughTheQueueChosenInTheOptionsWindow() {
        // The options window lists the queue with its driver; clicking it makes it current.
        Dictionary store;
        testing::Fill(store, std::vector<WordRecord>(3));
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

        window.show();
        window.chkAll()->click();
        window.findChild<QAbstractButton*>("cmdPrint")->click();
        QVERIFY(!settings.PrintCancelled);

        QDir().mkpath(output);
        const QStringList before = PdfFiles();
        QImage picture(40, 60, QImage::Format_RGB32);
        picture.fill(Qt::black);
        PrintJob job(settings, prompt,
                     [&] { return OpenPrintDocument(printer, quality, prompt, "", ""); });
        prompt.QueueAnswer(Answer::Yes);
        job.PrintMultiple(store.WordCount(), [&](int row) {
            PrintedWord word;
            word.glyphs = {{0, 0, 600, 900, picture}};
            word.meaning = "card " + std::to_string(row);
            return word;
        });
        QCOMPARE(prompt.Messages().size(), std::size_t(1)); // the estimate only, no error

        // cups-pdf writes the file once the job has gone through its filters.
        QString pdf;
        QElapsedTimer waited;
        waited.start();
        while (pdf.isEmpty() && waited.elapsed() < 60000) {
            for (const QString& name : PdfFiles())
                if (!before.contains(name))
                    pdf = QDir(output).filePath(name);
            if (pdf.isEmpty())
                QTest::qWait(250);
        }
        QVERIFY2(!pdf.isEmpty(), qPrintable("no PDF appeared in " + output + " within 60 s"));
        QTest::qWait(500); // the file is written in one go, but let it be closed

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
