// Hostile files opened through the main window's load command after start-up: a file the reader
// refuses gets its message and leaves the dictionary in memory as it was; a file it accepts
// (however odd its bytes) is shown and saved back without losing a byte.
#include <QDir>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/DictionaryFile.h"
#include "tests/app/AppFixture.h"
#include "tests/reliability/KeptDictionary.h"
#include "tests/support/DictionaryFixture.h"
#include "ui/Latin1.h"

using namespace glyphora;
using namespace glyphora::testing;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<glyphora::WordRecord>)

namespace {

// The three words of the fixture's Words.gld.
constexpr int kWordsInMemory = 3;

std::string Records(const std::vector<WordRecord>& words) {
    return SerializeDictionary(nullptr, words, static_cast<int>(words.size()) - 1);
}

// Every byte value but the double quote, which no field can hold, and NUL, which marks a file
// as binary.
std::string EveryByteButTheQuote() {
    std::string bytes;
    for (int c = 1; c < 256; ++c)
        if (c != '"')
            bytes.push_back(static_cast<char>(c));
    return bytes;
}

std::string EveryByte() {
    return std::string(1, '\0') + EveryByteButTheQuote() + '"';
}

std::string Fixture(const char* name) {
    std::ifstream in(std::string(GLYPHORA_TEST_DATA "/dictionaries/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const WordRecord kOwl{"L", "B", "G17(0,0) ", "G17", "m", "owl", ""};
const WordRecord kMouth{"R", "B", "D21(0,0) ", "D21", "r", "mouth", "a comment, with a comma"};

} // namespace

class HostileTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

    Dictionary& Doc() { return app->main->Document(); }
    WordInProgress& Progress() { return app->main->Progress(); }
    ProgramSettings& Settings() { return app->main->Context().settings; }
    MainWindow& Main() { return *app->main; }

    // Runs Open or Merge on `path` through the file dialog's scripted answer.
    void LoadThroughTheWindow(const std::string& path, bool merge) {
        app->prompt.QueueFile(path);
        Main().RunCommand(merge ? Command::MergeDictionary : Command::OpenDictionary);
        QVERIFY(app->prompt.AllAnswersUsed());
        QVERIFY(!Main().Ended());
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        SettingsText settings;
        settings.showInfo = false;
        app->WriteSettings(settings);
        QVERIFY(app->Start());
        QCOMPARE(Doc().WordCount(), kWordsInMemory - 1);
    }
    void cleanup() { app.reset(); }

    void refusedFilesKeepTheDictionary_data() {
        QTest::addColumn<std::string>("content");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("merge");
        // `record` is the record being read when the reader gives up, counted from the first
        // one the load fills; FILE stands for the file's path.
        const QString kBinary = "75  Path/File access error: FILE: holds binary data: not a "
                                "dictionary file at row %1";
        const struct {
            const char* name;
            std::string content;
            bool directory;
            QString message;
            int record = 0;
        } cases[] = {
            {"a header of fewer than seven fields", "\"Egyptian words\",\"A. Scribe\"\r\n", false,
             "62  Input past end of file: FILE: the header has fewer than seven fields at row %1"},
            {"a header whose quote never closes", "\"Egyptian words", false,
             "62  Input past end of file: FILE: a quote in the header never closes at row %1"},
            {"a record whose last quote never closes",
             Records({kOwl}) + "\"L\",\"B\",\"\",\"x\",\"x\",\"x\",\"unfinished\r\n", false,
             "62  Input past end of file: FILE: a quote in this record never closes at row %1", 1},
            {"a file that ends inside a record", "\"L\",\"B\",\"G17(0,0) \"\r\n", false,
             "62  Input past end of file: FILE: the file ends inside a record at row %1"},
            {"every byte value as the file", EveryByte(), false, kBinary},
            {"a program", Fixture("elf.gld"), false, kBinary},
            {"random bytes", Fixture("random.gld"), false, kBinary},
            {"UTF-16 text", Fixture("utf16.gld"), false, kBinary},
            {"a directory", "", true, "75  Path/File access error: FILE: Is a directory at row %1"},
        };
        for (const auto& c : cases)
            for (const bool merge : {false, true}) {
                const int row = (merge ? kWordsInMemory : 0) + c.record;
                QTest::addRow("%s, %s", c.name, merge ? "merged" : "opened")
                    << c.content << c.directory << c.message.arg(row) << merge;
            }
    }
    void refusedFilesKeepTheDictionary() {
        QFETCH(std::string, content);
        QFETCH(bool, directory);
        QFETCH(QString, message);
        QFETCH(bool, merge);
        const std::string path = app->DictionaryPath("Hostile.gld");
        if (directory)
            QVERIFY(QDir().mkpath(QString::fromStdString(path)));
        else
            app->folder.WriteFile("Dictionaries/Hostile.gld", content);
        const DictionarySnapshot before = DictionarySnapshot::Of(Main());

        LoadThroughTheWindow(path, merge);

        message.replace("FILE", QString::fromStdString(path));
        QCOMPARE(app->prompt.Messages(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(app->prompt.records.back().icon, Icon::Stop);
        QVERIFY(DictionarySnapshot::Of(Main()) == before);
        QCOMPARE(Main().GardinerTxt()->text(), QString("A1-A2"));
        if (!directory)
            QVERIFY(app->ReadFile("Dictionaries/Hostile.gld") == content);
    }

    void oddFilesLoadAndSaveBackUnchanged_data() {
        QTest::addColumn<std::string>("content");
        QTest::addColumn<std::vector<WordRecord>>("words");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("merge");
        const std::string megabyte = [] {
            std::string text(1 << 20, ' ');
            for (std::size_t i = 0; i < text.size(); ++i)
                text[i] = static_cast<char>('a' + i % 26);
            return text;
        }();
        WordRecord longWord = kOwl;
        longWord[Meaning] = megabyte;
        longWord[Comment] = megabyte;
        WordRecord everyByte = kOwl;
        everyByte[Meaning] = EveryByteButTheQuote();
        everyByte[Transliteration] = "\r\n,\t";
        std::string crOnly = Records({kOwl, kMouth});
        crOnly.erase(std::remove(crOnly.begin(), crOnly.end(), '\n'), crOnly.end());
        const struct {
            const char* name;
            std::string content;
            std::vector<WordRecord> words;
            int beeps;
        } cases[] = {
            // The quote opens a record whose Direction is not R or L: the list ends there.
            {"a lone quote at the end of the file",
             Records({kOwl, kMouth}) + "\"",
             {kOwl, kMouth},
             1},
            {"CR without LF", crOnly, {kOwl, kMouth}, 0},
            // What New dictionary writes when every header box is left empty.
            {"an empty file", "", {}, 0},
            {"a byte-order mark in front",
             "\xEF\xBB\xBF" + Records({kOwl, kMouth}),
             {kOwl, kMouth},
             0},
            {"a megabyte in two fields", Records({kMouth, longWord}), {kMouth, longWord}, 0},
            {"every byte value in a field", Records({everyByte, kMouth}), {everyByte, kMouth}, 0},
        };
        for (const auto& c : cases)
            for (const bool merge : {false, true})
                QTest::addRow("%s, %s", c.name, merge ? "merged" : "opened")
                    << c.content << c.words << c.beeps << merge;
    }
    void oddFilesLoadAndSaveBackUnchanged() {
        QFETCH(std::string, content);
        QFETCH(std::vector<WordRecord>, words);
        QFETCH(int, beeps);
        QFETCH(bool, merge);
        app->folder.WriteFile("Dictionaries/Odd.gld", content);
        std::vector<WordRecord> expected = words;
        if (merge)
            for (int row = kWordsInMemory - 1; row >= 0; --row)
                expected.insert(expected.begin(), Doc().Word(row));

        LoadThroughTheWindow(app->DictionaryPath("Odd.gld"), merge);

        QVERIFY(app->prompt.Messages().empty());
        QCOMPARE(app->prompt.Beeps(), beeps);
        QCOMPARE(Doc().WordCount(), static_cast<int>(expected.size()) - 1);
        QVERIFY(WordsOf(Doc()) == expected);
        QCOMPARE(Doc().DictionaryChanged(), merge);

        // Every word is shown, and a save right after showing it loses nothing.
        for (int row = 0; row <= Doc().WordCount(); ++row) {
            Doc().SetCurrentWord(row);
            Main().ShowWord();
            const WordRecord& word = expected[static_cast<std::size_t>(row)];
            QCOMPARE(FromQt(Main().MeaningTxt()->text()).size(), word[Meaning].size());
            QVERIFY(Main().SaveDictionary());
            QVERIFY(app->ReadFile("Dictionaries/Odd.gld") == Records(expected));
        }
    }

    // A NUL can come only from text typed or pasted into a box. A file holding one would be
    // refused as binary, so the writer puts a blank in its place and the file loads back.
    void aNulTypedIntoAFieldIsSavedAsABlank() {
        Main().MeaningTxt()->setText(QString("owl") + QChar(0) + "et");
        QVERIFY(Main().SaveDictionary());
        const DictionaryReadResult back =
            ReadDictionaryFile(app->DictionaryPath("Words.gld"), kTableRows);
        QCOMPARE(back.status, DictionaryReadResult::Status::Ok);
        QCOMPARE(back.records.at(static_cast<std::size_t>(Doc().CurrentWord()))[Meaning],
                 std::string("owl et"));
    }

    // The information window shows the header and OK writes its boxes back into it.
    void aLongHeaderSurvivesTheInformationWindow() {
        HeaderTexts header{"Egyptian words", std::string(1 << 20, 'h'), "3 March 2011"};
        header[6] = EveryByteButTheQuote();
        std::string content;
        for (std::size_t i = 0; i < header.size(); ++i)
            content += (i ? ",\"" : "\"") + header[i] + "\"";
        content += "\r\n" + Records({kOwl});
        app->folder.WriteFile("Dictionaries/Headed.gld", content);
        Settings().ShowDictionaryInfo = true;
        ModalScript modals;
        modals.Then(ModalScript::Click("Command1"));

        LoadThroughTheWindow(app->DictionaryPath("Headed.gld"), false);

        QCOMPARE(modals.windowsSeen, std::vector<std::string>{"frmHeader"});
        QVERIFY(Doc().DictionaryHeader() == header);
        QVERIFY(Main().SaveDictionary());
        QVERIFY(app->ReadFile("Dictionaries/Headed.gld") == content);
    }
};

QTEST_MAIN(HostileTextTest)
#include "HostileTextTest.moc"
