// Start-up on files a careless user or another program left behind: each either starts, offers
// another dictionary, or ends with a message that names the file, and none of them meets the
// next start again. The settings fixtures stand in tests/data/settings.
#include <QSignalSpy>
#include <QtTest>
#include <fstream>
#include <iterator>

#include "core/SettingsFile.h"
#include "tests/app/AppFixture.h"
#include "ui/Latin1.h"

using namespace glyphora;
using namespace glyphora::testing;

Q_DECLARE_METATYPE(std::string)

namespace {

const std::string kCaption = std::string("Glyphora Ver: ") + GLYPHORA_VERSION + "    Dictionary: ";

std::string Fixture(const std::string& relativePath) {
    std::ifstream in(GLYPHORA_TEST_DATA "/" + relativePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string NotFound(const std::string& path) {
    return "The dictionary: '" + path +
           "' was not found.\r\nClick 'OK' to load another dictionary\r\nClick 'Cancel' to Quit";
}

// The settings the program writes for the defaults.
std::string DefaultSettings() {
    ProgramSettings settings;
    settings.DictionaryName = "Words.gld";
    return glyphora::SettingsText(settings);
}

} // namespace

class StartupDeadEndTest : public QObject {
    Q_OBJECT

private slots:
    // A dictionary whose header boxes were all left empty when it was made is an empty file:
    // it starts as an empty dictionary, every time.
    void anEmptyDictionaryStartsEmpty() {
        AppFixture app;
        app.folder.WriteFile("Dictionaries/Words.gld", "");
        for (int start = 0; start < 2; ++start) {
            QVERIFY(app.Start());
            QVERIFY(app.prompt.records.empty());
            QCOMPARE(app.main->Document().WordCount(), -1);
            QCOMPARE(app.main->ShownCaption().toStdString(), kCaption + "Words.gld");
            app.main->Quit();
            QVERIFY(app.main->Ended());
        }
    }

    // Names the start cannot use go the way of a missing dictionary: OK offers the open
    // dialog, and cancelling that starts with an empty dictionary. Never is the folder itself,
    // or a file outside it, read as a dictionary.
    void anUnusableNameOffersAnotherDictionary_data() {
        QTest::addColumn<std::string>("settings");
        QTest::addColumn<std::string>("shownPath");
        QTest::newRow("no Dictionary Name line")
            << Fixture("settings/no-name.gls") << std::string("Dictionaries/");
        QTest::newRow("a name that climbs out to the program")
            << Fixture("settings/climbs-out.gls") << std::string("Dictionaries/../glyphora");
        glyphora::testing::SettingsText folder;
        folder.dictionaryName = "Sub";
        QTest::newRow("a name that is a folder")
            << folder.Text() << std::string("Dictionaries/Sub");
    }
    void anUnusableNameOffersAnotherDictionary() {
        QFETCH(std::string, settings);
        QFETCH(std::string, shownPath);
        AppFixture app;
        app.folder.WriteFile("System/Settings.gls", settings);
        app.folder.WriteFile("Dictionaries/Sub/Words.gld", "");
        // A decoy where "../glyphora" leads: a dictionary text, so only the name rule keeps it out.
        app.folder.WriteFile("glyphora", Record({"L", "B", "", "X1", "", "decoy", ""}));
        app.prompt.QueueAnswer(Answer::OK);
        app.prompt.QueueFile(std::nullopt);

        QVERIFY(app.Start());

        QCOMPARE(app.prompt.Messages(),
                 std::vector<std::string>{NotFound(app.folder.Path() + "/" + shownPath)});
        QCOMPARE(app.prompt.records[0].title, std::string("Dictionary Not Found"));
        QCOMPARE(app.prompt.records[1].kind, PromptRecord::Kind::OpenFile);
        QVERIFY(!app.main->Ended());
        QCOMPARE(app.main->Document().Word(0)[Meaning], std::string());
        QCOMPARE(app.main->ShownCaption(), QString("Glyphora"));
    }

    // A settings file that holds no settings gets a warning naming it, the defaults, and is
    // replaced by sound settings at the end, also when the start ends at once.
    void unreadableSettingsAreReplacedAtTheEnd_data() {
        QTest::addColumn<std::string>("settings");
        QTest::addColumn<std::string>("reason");
        QTest::addColumn<bool>("dictionaryMissing");
        for (const bool missing : {false, true}) {
            const char* end = missing ? "cancelled start" : "quit";
            QTest::addRow("random bytes, %s", end)
                << Fixture("settings/random.gls") << std::string("holds binary data") << missing;
            QTest::addRow("UTF-16 text, %s", end)
                << Fixture("settings/utf16.gls") << std::string("holds binary data") << missing;
            QTest::addRow("a dictionary in its place, %s", end)
                << Fixture("dictionaries/two-words.gld")
                << std::string("holds none of the settings") << missing;
        }
    }
    void unreadableSettingsAreReplacedAtTheEnd() {
        QFETCH(std::string, settings);
        QFETCH(std::string, reason);
        QFETCH(bool, dictionaryMissing);
        AppFixture app;
        app.folder.WriteFile("System/Settings.gls", settings);
        if (dictionaryMissing) {
            QFile::remove(QString::fromStdString(app.DictionaryPath("Words.gld")));
            app.prompt.QueueAnswer(Answer::Cancel);
        }
        ModalScript modals;
        modals.Then(ModalScript::Click("cmdOK")); // the defaults show the about window

        const bool started = app.Start();
        if (started)
            app.main->Quit();

        QCOMPARE(started, !dictionaryMissing);
        QVERIFY(app.main->Ended());
        const std::string path = app.folder.Path() + "/System/Settings.gls";
        QCOMPARE(app.prompt.Messages().front(),
                 "The settings file '" + path + "' " + reason + ", applying default settings");
        QCOMPARE(app.prompt.records.front().title, std::string("Settings not read"));
        // The defaults, then what the program remembers of this run (the window's place).
        const std::string written = app.ReadFile("System/Settings.gls");
        const std::string defaults = DefaultSettings();
        QCOMPARE(written.substr(0, defaults.size() - 2), defaults.substr(0, defaults.size() - 2));
        QVERIFY(written.ends_with("\r\n\r\n"));
    }

    // Settings edited by hand on Linux (LF line ends) or saved with a byte-order mark.
    void handEditedSettingsApply_data() {
        QTest::addColumn<std::string>("settings");
        QTest::newRow("LF line ends") << Fixture("settings/lf.gls");
        QTest::newRow("a byte-order mark") << Fixture("settings/bom.gls");
    }
    void handEditedSettingsApply() {
        QFETCH(std::string, settings);
        AppFixture app;
        app.folder.WriteFile("System/Settings.gls", settings);
        app.WriteDictionary("Greek.gld", {Record({"R", "E", "B1(0,0) ", "B1", "", "greek", ""})});
        QVERIFY(app.Start());
        QVERIFY(app.prompt.records.empty());
        const ProgramSettings& applied = app.main->Context().settings;
        QCOMPARE(app.main->ShownCaption().toStdString(), kCaption + "Greek.gld");
        QVERIFY(!applied.LibraryIsBasic);
        QVERIFY(!applied.DirectionIsLeft);
        QCOMPARE(app.main->Document().Word(0)[Meaning], std::string("greek"));
    }

    // A binary file named by the settings is said in plain words, as any load failure at
    // start-up; the program goes on without it and never writes over it.
    void aBinaryDictionaryIsRefusedAndKept() {
        AppFixture app;
        const std::string program = Fixture("dictionaries/elf.gld");
        app.folder.WriteFile("Dictionaries/Words.gld", program);
        app.prompt.QueueAnswer(Answer::OK); // another dictionary, please
        app.prompt.QueueFile(std::nullopt); // none
        QVERIFY(app.Start());
        QCOMPARE(app.prompt.Messages(),
                 std::vector<std::string>{"The file '" + app.DictionaryPath("Words.gld") +
                                          "' is not a dictionary: it holds binary data, as a "
                                          "picture or a program does.\r\n\r\nClick 'OK' to load "
                                          "another dictionary\r\nClick 'Cancel' to Quit"});
        QCOMPARE(app.prompt.records[0].icon, Icon::Warning);
        // A word typed and saved goes where the user says, not over the file.
        app.main->MeaningTxt()->setText("typed");
        app.prompt.QueueFile(std::nullopt);
        app.main->RunCommand(Command::SaveDictionary);
        QCOMPARE(app.prompt.records.back().kind, PromptRecord::Kind::SaveFile);
        app.main->RunCommand(Command::Quit);
        QVERIFY(app.ReadFile("Dictionaries/Words.gld") == program);
    }

    // Tables that give nothing or too much: the program starts and says what it uses.
    void transliterationTablesSayWhatIsUsed_data() {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<std::string>("content");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<std::string>("message");
        std::string long2code;
        for (int c = 31; c <= 256; ++c)
            long2code += "\"\",\"\"\r\n";
        QTest::newRow("empty phonetic table")
            << std::string("Phonetic.csv") << std::string() << false
            << std::string(" is empty. No sound values are used: typed sound values find no "
                           "glyph.");
        QTest::newRow("unreadable phonetic table")
            << std::string("Phonetic.csv") << std::string() << true
            << std::string(" could not be read (Is a directory). No sound values are used: typed "
                           "sound values find no glyph.");
        QTest::newRow("oversized phonetic table")
            << std::string("Phonetic.csv") << "G17,m\r\n" + std::string(5 << 20, ' ') + "D21,r\r\n"
            << false
            << std::string(" is larger than 4 MiB. Only the 1 records in its first 4 MiB are "
                           "used.");
        QTest::newRow("empty character table")
            << std::string("Trans2Code.csv") << std::string() << false
            << std::string(" is empty. No character has a record: all are left out of sorted "
                           "transliterations.");
        QTest::newRow("unreadable character table")
            << std::string("Trans2Code.csv") << std::string() << true
            << std::string(" could not be read (Is a directory). No character has a record: all "
                           "are left out of sorted transliterations.");
        QTest::newRow("character table of 226 records")
            << std::string("Trans2Code.csv") << long2code << false
            << std::string(" holds more than 225 records. Only the first 225 are used.");
    }
    void transliterationTablesSayWhatIsUsed() {
        QFETCH(std::string, file);
        QFETCH(std::string, content);
        QFETCH(bool, directory);
        QFETCH(std::string, message);
        AppFixture app;
        const std::string path = app.folder.Path() + "/Lists/" + file;
        QFile::remove(QString::fromStdString(path));
        if (directory)
            QVERIFY(QDir().mkpath(QString::fromStdString(path)));
        else
            app.folder.WriteFile("Lists/" + file, content);
        QVERIFY(app.Start());
        QCOMPARE(app.prompt.Messages(),
                 std::vector<std::string>{"The file: '" + path + "'" + message});
        QCOMPARE(app.prompt.records[0].icon, Icon::Exclamation);
        QCOMPARE(app.main->Document().WordCount(), 2);
    }
};

QTEST_MAIN(StartupDeadEndTest)
#include "StartupDeadEndTest.moc"
