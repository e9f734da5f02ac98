// Real prints into PDF files through QPrinter, read back with poppler's pdftotext and pdfimages:
// the card layout, the PDF a machine without a printer writes, and glyphora-cli print.
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <sys/mount.h>
#include <unistd.h>

#include "core/DictionaryFile.h"
#include "print/CardPrinter.h"
#include "print/PrintDestination.h"
#include "print/PrintFonts.h"
#include "print/PrinterSurface.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora {
namespace {

// The output of a poppler tool, or a failed test when it cannot run.
QString Run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        qWarning("%s did not finish", qPrintable(program));
    if (exitCode)
        *exitCode = process.exitCode();
    // poppler writes UTF-8 whatever the locale.
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& pdf) {
    return Run("pdftotext", {"-layout", pdf, "-"});
}

// The number of pictures pdfimages lists (two header lines, then one line per picture).
int PdfPictures(const QString& pdf) {
    return int(Run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size()) - 2;
}

int PdfPages(const QString& pdf) {
    for (const QString& line : Run("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// A word of `pdftotext -bbox`, in points from the top-left corner of the paper.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};

std::vector<PdfWord> PdfWords(const QString& pdf) {
    std::vector<PdfWord> words;
    int page = 0;
    const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>");
    for (const QString& line : Run("pdftotext", {"-bbox", pdf, "-"}).split('\n')) {
        if (line.contains("<page "))
            ++page;
        const auto match = word.match(line);
        if (!match.hasMatch())
            continue;
        QString text = match.captured(5);
        text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&apos;", "'");
        text.replace("&amp;", "&");
        // The plain font draws "ffi" and the like as one ligature.
        text = text.normalized(QString::NormalizationForm_KC);
        words.push_back(
            {page,
             QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                    QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
             text});
    }
    return words;
}

// The pictures of `pdfimages -list`: their encoding and resolution.
struct PdfPicture {
    QString encoding;
    int xPpi = 0;
    int yPpi = 0;
};

std::vector<PdfPicture> PdfPictureList(const QString& pdf) {
    std::vector<PdfPicture> pictures;
    const QStringList lines = Run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(' ', Qt::SkipEmptyParts);
        if (columns.size() >= 14)
            pictures.push_back({columns[8], columns[12].toInt(), columns[13].toInt()});
    }
    return pictures;
}

PrintedWord Card(const char* transliteration, const char* meaning, const char* comment,
                 const char* gardiner) {
    QImage picture(20, 30, QImage::Format_RGB32);
    picture.fill(Qt::black);
    PrintedWord word;
    word.glyphs = {{0, 0, 300, 450, picture}};
    word.transliteration = transliteration;
    word.meaning = meaning;
    word.comment = comment;
    word.gardiner = gardiner;
    return word;
}

// A PDF file as a document's target, on the paper of the desktop unless one is given.
PrintTarget PdfAt(const QString& path, WriteFaults faults = {}, std::string paper = "") {
    PrintTarget target;
    target.pdfPath = path;
    target.faults = faults;
    target.paper = std::move(paper);
    return target;
}

PrintSettings EveryField() {
    PrintSettings s = FirstShownOptions();
    s.PrintGardiner = true;
    return s;
}

} // namespace

class PrintPdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString cli = GLYPHORA_APP_DIR "/glyphora-cli";
    QString dictionary = GLYPHORA_TEST_DATA "/dictionaries/two-words.gld";

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        LoadTransliterationFont(GLYPHORA_APP_DIR);
    }

    void printsCardsTheLayoutPlaces() {
        const QString pdf = dir.filePath("cards.pdf");
        std::string error;
        auto document = PrinterSurface::Open(PdfAt(pdf), -4, error);
        QVERIFY2(document, error.c_str());
        QVERIFY(document->PageWidth() > 6200 && document->PageHeight() > 10000);

        const std::vector<PrintedWord> words = {Card("nfr", "good", " (adj.)", "F35"),
                                                Card("pr", "house", " (noun)", "O1"),
                                                Card("mw", "water", " (noun)", "N35:N35:N35")};
        CardPrinter printer(*document);
        printer.PrintRange(0, 2, EveryField(), [&](int row) { return words[std::size_t(row)]; });
        QVERIFY(document->EndDocument());

        const QString text = PdfText(pdf);
        // The texts of a card stand on one line, in order; the page is numbered.
        QVERIFY2(text.contains(QRegularExpression("nfr\\s+good\\s+\\(adj\\.\\)\\s+F35")),
                 qPrintable(text));
        QVERIFY(text.contains(QRegularExpression("pr\\s+house\\s+\\(noun\\)\\s+O1")));
        QVERIFY(text.contains(QRegularExpression("water\\s*\\(noun\\)\\s*N35:N35:N35")));
        QVERIFY(text.indexOf("good") < text.indexOf("house"));
        QVERIFY(text.indexOf("house") < text.indexOf("water"));
        QVERIFY(
            text.contains(QRegularExpression("^\\s*1\\s*$", QRegularExpression::MultilineOption)));
        QCOMPARE(PdfPictures(pdf), 3);
        QCOMPARE(PdfPages(pdf), 1);
    }

    // The whole sample dictionary as glyphora-cli prints it: every word of every meaning and
    // comment on the paper and none outside the text area (the margins, the column rule and the
    // foot band with the page number), the glyphs as pictures without JPEG, at 600 ppi or more.
    void sampleDictionaryLosesNoTextAndPrintsSharpGlyphs_data() {
        QTest::addColumn<bool>("twoColumns");
        QTest::newRow("two columns") << true;
        QTest::newRow("one column") << false;
    }
    void sampleDictionaryLosesNoTextAndPrintsSharpGlyphs() {
        QFETCH(bool, twoColumns);
        const QString sample = GLYPHORA_APP_DIR "/Dictionaries/Words.gld";
        const QString pdf = dir.filePath("sample.pdf");
        QStringList arguments{"print", sample, "-o", pdf};
        if (!twoColumns)
            arguments << "--one-column";
        int status = -1;
        Run(cli, arguments, &status);
        QCOMPARE(status, 0);

        // The printable area on the paper, as the PDF documents are set up, in points.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QRectF area = printer.pageLayout().paintRectPoints();
        PrintSettings settings = FirstShownOptions();
        settings.TwoColumns = twoColumns;
        const double pageWidth = area.width() * 20;
        const double cardsBottom = area.top() + (area.height() * 20 - kFootMargin) / 20;
        constexpr double kSlack = 1; // points, for the fonts' own idea of their height

        std::map<QString, int> printed;
        for (const PdfWord& word : PdfWords(pdf)) {
            ++printed[word.text];
            const QRectF& box = word.box;
            if (box.top() >= cardsBottom - kSlack) {
                QVERIFY2(word.text == QString::number(word.page), qPrintable(word.text));
                QVERIFY(box.bottom() <= area.bottom() + kSlack);
                continue;
            }
            bool inside = false;
            for (int column = 0; column <= (twoColumns ? 1 : 0); ++column) {
                const ColumnEdges edges = ColumnEdgesOf(settings, column, pageWidth);
                inside |= box.left() >= area.left() + edges.left / 20 - kSlack &&
                          box.right() <= area.left() + edges.right / 20 + kSlack;
            }
            QVERIFY2(inside && box.top() >= area.top() + settings.TopMargin / 20.0 - kSlack &&
                         box.bottom() <= cardsBottom + kSlack,
                     qPrintable(QString("%1 at %2,%3-%4,%5 on page %6")
                                    .arg(word.text)
                                    .arg(box.left())
                                    .arg(box.top())
                                    .arg(box.right())
                                    .arg(box.bottom())
                                    .arg(word.page)));
        }
        const auto read = ReadDictionaryFile(sample.toStdString(), 100001);
        QCOMPARE(read.status, DictionaryReadResult::Status::Ok);
        QVERIFY(read.records.size() > 200);
        for (const WordRecord& record : read.records)
            for (const std::string& field : {record[Meaning], record[Comment]})
                for (const QString& part :
                     QString::fromLatin1(field.c_str()).split(' ', Qt::SkipEmptyParts))
                    QVERIFY2(printed[part]-- > 0, qPrintable(part + " is not printed"));

        const auto pictures = PdfPictureList(pdf);
        QVERIFY(pictures.size() > 200);
        for (const PdfPicture& picture : pictures) {
            QVERIFY2(picture.encoding != "jpeg", "a glyph is a JPEG picture");
            QVERIFY2(picture.xPpi >= 600 && picture.yPpi >= 600,
                     qPrintable(QString("a glyph at %1 ppi").arg(picture.xPpi)));
        }
    }

    // The PDF's text holds the Egyptological letters themselves, so that a teacher can search
    // and copy them: not the MdC codes the transliteration is stored in ("Htp"), with the yod
    // chosen.
    void theTextHoldsTheUnicodeLetters_data() {
        QTest::addColumn<QString>("yod");
        QTest::addColumn<QString>("heart");
        QTest::newRow("hook") << "hook" << QString::fromUtf8("\u1EC9b");
        QTest::newRow("glottal") << "glottal" << QString::fromUtf8("\uA7BDb");
    }
    void theTextHoldsTheUnicodeLetters() {
        QFETCH(QString, yod);
        QFETCH(QString, heart);
        const QString pdf = dir.filePath("letters.pdf");
        int status = -1;
        Run(cli, {"print", GLYPHORA_TEST_DATA "/print/letters.gld", "-o", pdf, "--yod", yod},
            &status);
        QCOMPARE(status, 0);
        const QString text = PdfText(pdf);
        for (const char* word : {"\u1E25tp", "\u1E0F\u1E25wty", "\uA725n\u1E2B", "m\uA723\uA725t",
                                 "\u1E2Bpr", "\u1E96\uA723t", "\u0161ms", "\u1E33d", "\u1E6Fw"})
            QVERIFY2(text.contains(QString::fromUtf8(word)),
                     qPrintable(QString::fromUtf8(word) + " missing in:\n" + text));
        QVERIFY2(text.contains(heart), qPrintable(text));
        for (const char* code : {"Htp", "DHwty", "anx", "mAat"})
            QVERIFY2(!text.contains(code), code);
    }

    void aFileThatCannotBeWrittenIsReported() {
        std::string error;
        const QString pdf = dir.filePath("missing-folder/cards.pdf");
        QVERIFY(!PrinterSurface::Open(PdfAt(pdf), -1, error));
        QCOMPARE(QString::fromStdString(error),
                 "Could not save cards.pdf in " + dir.filePath("missing-folder") +
                     ": No such file or directory. Nothing was changed on disk.");
    }

    // A write that fails while the pages go out (a full disk) fails the document: the PDF that
    // was there stays as it was, and no part of the new one is left beside it.
    void aFailedWriteKeepsThePreviousPdf() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("cards.pdf");
        const QByteArray good = "%PDF-1.4 a good document";
        {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(good);
        }
        for (const bool named : {false, true}) {
            std::string error;
            WriteFaults faults;
            faults.failAfterBytes = 3000;
            faults.namedTemporary = named;
            auto document = PrinterSurface::Open(PdfAt(pdf, faults), -1, error);
            QVERIFY2(document, error.c_str());
            CardPrinter printer(*document);
            const std::vector<PrintedWord> words(40, Card("nfr", "good", " (adj.)", "F35"));
            printer.PrintRange(0, 39, EveryField(),
                               [&](int row) { return words[std::size_t(row)]; });
            QVERIFY(!document->EndDocument());
            QCOMPARE(QString::fromStdString(document->FailureMessage()),
                     "Could not save cards.pdf in " + folder.path() +
                         ": No space left on device. Nothing was changed on disk.");
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), good);
            QCOMPARE(QDir(folder.path())
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                     QStringList{"cards.pdf"});
        }
    }

    // glyphora-cli print on a disk that fills up: exit 1 with the file and the reason, and
    // the good PDF there untouched. A small file system of its own needs root (CI runs as root).
    void cliOnAFullDiskFailsAndKeepsThePreviousPdf() {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        QTemporaryDir folder;
        const QString disk = folder.filePath("disk");
        QVERIFY(QDir().mkpath(disk));
        if (::mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=256k") != 0)
            QSKIP("no tmpfs could be mounted here");
        const struct Unmount {
            QByteArray at;
            ~Unmount() { ::umount(at.constData()); }
        } unmount{disk.toLocal8Bit()};
        // Many words with pictures: far more than the disk holds.
        const QString big = folder.filePath("big.gld");
        QVERIFY(QProcess::execute(cli, {"synth", "--words", "2001", "--seed", "1", "-o", big}) ==
                0);
        const QString pdf = disk + "/cards.pdf";
        int status = -1;
        Run(cli, {"print", dictionary, "-o", pdf}, &status);
        QCOMPARE(status, 0);
        const QString before = PdfText(pdf);
        QVERIFY(before.contains("mouth"));

        QProcess process;
        process.start(cli, {"print", big, "-o", pdf});
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), QString());
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(error.endsWith("glyphora-cli: Could not save cards.pdf in " + disk +
                                ": No space left on device. Nothing was changed on disk.\n"),
                 qPrintable(error));
        QCOMPARE(PdfText(pdf), before);
        QCOMPARE(QDir(disk).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"cards.pdf"});
    }

    // Two prints into one file at once: each is written whole through a file of its own, so the
    // file holds all the pages of one of them. A link where a fixed temporary name would have
    // been is never followed.
    void twoPrintsAtOnceEachWriteAWholeDocument() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("cards.pdf");
        const QString victim = folder.filePath("victim");
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        QVERIFY(QFile::link(victim, pdf + ".part"));
        const QString other = GLYPHORA_TEST_DATA "/dictionaries/with-header.gld";
        QProcess first;
        QProcess second;
        first.start(cli, {"print", dictionary, "-o", pdf});
        second.start(cli, {"print", other, "-o", pdf});
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        const QString text = PdfText(pdf);
        const bool firstWon = text.contains("owl, in") && !text.contains("water");
        const bool secondWon = text.contains("water") && !text.contains("owl, in");
        QVERIFY2(firstWon || secondWon, qPrintable(text));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
            (QStringList{"cards.pdf", "cards.pdf.part", "victim"}));
    }

    void withoutAPrinterTheUserNamesAPdfFile() {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here, so no PDF file is asked for");
        testing::ScriptedPrompter prompt;
        const std::string chosen = dir.filePath("chosen").toStdString();
        prompt.QueueFile(chosen);
        auto document = OpenPrintDocument({}, -1, prompt, "/somewhere/Words.pdf", "");
        QVERIFY(document);
        QCOMPARE(prompt.records.size(), std::size_t(1));
        QCOMPARE(prompt.records[0].kind, testing::PromptRecord::Kind::SaveFile);
        QCOMPARE(prompt.records[0].text, std::string("PDF files (*.pdf)|*.pdf"));
        QCOMPARE(prompt.records[0].title, std::string("/somewhere/Words.pdf"));
        CardPrinter printer(*document);
        printer.PrintWord(Card("", "alone", "", ""), EveryField());
        printer.Finish();
        QVERIFY(document->EndDocument());
        // A name without an extension gets ".pdf".
        QVERIFY(PdfText(dir.filePath("chosen.pdf")).contains("alone"));

        prompt.QueueFile(std::nullopt);
        QVERIFY(!OpenPrintDocument({}, -1, prompt, "/somewhere/Words.pdf", ""));
        QCOMPARE(prompt.Messages().size(), std::size_t(0));
    }

    void cliPrintsADictionary_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("every word, default fields")
            << QStringList{} << QStringList{"mouth", "owl, in", "a comment"} << QStringList{"G17"};
        QTest::newRow("one row, chosen fields")
            << QStringList{"--from", "1", "--to", "1", "--fields", "meaning,gardiner"}
            << QStringList{"owl, in", "G17"} << QStringList{"mouth", "a comment"};
        QTest::newRow("one column, spacing and margins")
            << QStringList{"--one-column", "--spacing",    "100", "--left-margin",
                           "800",          "--top-margin", "1000"}
            << QStringList{"mouth", "owl, in"} << QStringList{};
    }
    void cliPrintsADictionary() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QString pdf = dir.filePath("cli.pdf");
        QFile::remove(pdf);
        int status = -1;
        const QString out =
            Run(cli, QStringList{"print", dictionary, "-o", pdf} + options, &status);
        QCOMPARE(status, 0);
        QVERIFY(out.startsWith("printed "));
        const QString text = PdfText(pdf);
        for (const QString& word : present)
            QVERIFY2(text.contains(word), qPrintable(word + " missing in:\n" + text));
        for (const QString& word : absent)
            QVERIFY2(!text.contains(word), qPrintable(word + " printed in:\n" + text));
        QCOMPARE(QDir(dir.path()).entryList({"cli.pdf*", ".cli.pdf*"}, QDir::Files | QDir::Hidden),
                 QStringList{"cli.pdf"});
    }

    // The PDF is on the paper chosen, else on the desktop's: Letter where the locale's paper
    // (LC_PAPER) is Letter. A locale of its own is made for the test, as the machine may have
    // none but C.
    void cliPrintsOnThePaperChosenOrTheDesktops_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("letter chosen") << QStringList{"--paper", "letter"} << "C.UTF-8"
                                       << "612 x 792";
        QTest::newRow("A4 chosen") << QStringList{"--paper", "A4"} << "en_US.UTF-8"
                                   << "595 x 842";
        QTest::newRow("legal chosen") << QStringList{"--paper", "Legal"} << "C.UTF-8"
                                      << "612 x 1008";
        QTest::newRow("the desktop's Letter") << QStringList{} << "en_US.UTF-8"
                                              << "612 x 792";
        QTest::newRow("the desktop's A4") << QStringList{} << "C.UTF-8"
                                          << "595 x 842";
    }
    void cliPrintsOnThePaperChosenOrTheDesktops() {
        QFETCH(QStringList, options);
        QFETCH(QString, locale);
        QFETCH(QString, pageSize);
        const QString locales = dir.filePath("locales");
        if (!QDir(locales + "/en_US.UTF-8").exists()) {
            QDir().mkpath(locales);
            QProcess::execute("localedef",
                              {"-i", "en_US", "-f", "UTF-8", locales + "/en_US.UTF-8"});
        }
        if (locale != "C.UTF-8" && !QDir(locales + "/en_US.UTF-8").exists())
            QSKIP("localedef could not make the en_US locale");
        const QString pdf = dir.filePath("paper.pdf");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("LC_ALL");
        environment.insert("LOCPATH", locales);
        environment.insert("LC_PAPER", locale);
        process.setProcessEnvironment(environment);
        process.start(cli, QStringList{"print", dictionary, "-o", pdf} + options);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString info = Run("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+" + pageSize + " pts")),
                 qPrintable(info));
        // The page number stands at the foot of that paper, not of another.
        const std::vector<PdfWord> words = PdfWords(pdf);
        QVERIFY(!words.empty());
        const double paperHeight = pageSize.section(" x ", 1).toDouble();
        QVERIFY2(words.back().text == "1" && words.back().box.bottom() < paperHeight &&
                     words.back().box.bottom() > paperHeight - 72,
                 qPrintable(words.back().text));
    }

    // A vocabulary sheet: the columns' headings and each word's texts, the blank column left
    // empty; the pages the command says are the pages of the file.
    void cliPrintsAVocabularySheet_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QString peace = "peace"; // "offering" prints with a ligature
        const QString hotep = QString::fromUtf8("\u1E25tp");
        QTest::newRow("every column")
            << QStringList{"--sheet"} << QStringList{"Hieroglyphs", "Meaning", hotep, peace, "god"}
            << QStringList{};
        QTest::newRow("the meaning blank for a test")
            << QStringList{"--sheet", "--blank", "meaning"} << QStringList{"Meaning", hotep}
            << QStringList{peace, "Thoth"};
        QTest::newRow("the transliteration blank")
            << QStringList{"--sheet", "--blank", "transliteration"}
            << QStringList{"Transliteration", peace} << QStringList{hotep};
    }
    void cliPrintsAVocabularySheet() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QString pdf = dir.filePath("sheet.pdf");
        int status = -1;
        const QString out = Run(
            cli, QStringList{"print", GLYPHORA_TEST_DATA "/print/letters.gld", "-o", pdf} + options,
            &status);
        QCOMPARE(status, 0);
        const QString text = PdfText(pdf);
        for (const QString& word : present)
            QVERIFY2(text.contains(word), qPrintable(word + " missing in:\n" + text));
        for (const QString& word : absent)
            QVERIFY2(!text.contains(word), qPrintable(word + " printed in:\n" + text));
        QCOMPARE(out, "printed 6 words on 1 page to " + pdf + "\n");
        QCOMPARE(PdfPages(pdf), 1);
    }

    // The pages glyphora-cli says it printed are the pages of the file.
    void cliSaysThePagesItPrinted() {
        const QString pdf = dir.filePath("pages.pdf");
        const QString big = dir.filePath("pages.gld");
        QVERIFY(QProcess::execute(cli, {"synth", "--words", "300", "--seed", "4", "-o", big}) == 0);
        for (const QStringList& options :
             {QStringList{}, QStringList{"--one-column"}, QStringList{"--sheet"}}) {
            int status = -1;
            const QString out = Run(cli, QStringList{"print", big, "-o", pdf} + options, &status);
            QCOMPARE(status, 0);
            const int pages = PdfPages(pdf);
            QVERIFY(pages > 1);
            QCOMPARE(out,
                     "printed 300 words on " + QString::number(pages) + " pages to " + pdf + "\n");
        }
    }

    void cliRefusesWrongUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no output") << QStringList{"print", dictionary};
        QTest::newRow("row beyond the words")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--to", "2"};
        QTest::newRow("from after to")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--from", "1", "--to", "0"};
        QTest::newRow("unknown field")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--fields", "meaning,colour"};
        QTest::newRow("spacing not a number")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--spacing", "wide"};
        QTest::newRow("spacing zero")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--spacing", "0"};
        QTest::newRow("margin too large")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--top-margin", "40000"};
        QTest::newRow("unknown paper")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--paper", "napkin"};
        QTest::newRow("blank without a sheet")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--blank", "meaning"};
        QTest::newRow("glyphs too small")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--glyph-size", "10"};
        QTest::newRow("margin without room for a card")
            << QStringList{"print", dictionary, "-o", "x.pdf", "--left-margin", "9000"};
    }
    void cliRefusesWrongUsage() {
        QFETCH(QStringList, arguments);
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(cli, arguments);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardError().contains("glyphora-cli print: "));
        QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
        QVERIFY(!QFile::exists(dir.filePath("x.pdf.part")));
    }

    void cliReportsABadDictionary() {
        int status = -1;
        Run(cli,
            {"print", GLYPHORA_TEST_DATA "/dictionaries/none.gld", "-o", dir.filePath("y.pdf")},
            &status);
        QCOMPARE(status, 1);
        QVERIFY(!QFile::exists(dir.filePath("y.pdf")));
    }
};

} // namespace glyphora

QTEST_MAIN(glyphora::PrintPdfTest)
#include "PrintPdfTest.moc"
