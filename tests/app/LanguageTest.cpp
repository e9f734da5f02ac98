// The program in the user's language: the one the setting names, else the desktop's (CTest sets
// LANGUAGE=de:en for this test), English where there is no translation; German installed for
// the windows, Qt's own buttons and the logic's messages; the Preferences window's choice kept
// in the settings for the next start.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include "core/DictionaryFile.h"
#include "core/Translation.h"
#include "tests/app/AppFixture.h"
#include "ui/Translations.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

const QString kFolder = TranslationsFolder(GLYPHORA_APP_DIR);

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void theLanguageChosen_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the desktop's") << ""
                                       << "de";
        QTest::newRow("German") << "de"
                                << "de";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "de";
        QTest::newRow("English on a German desktop") << "en"
                                                     << "en";
        QTest::newRow("a language without a translation") << "fr"
                                                          << "en";
    }
    void theLanguageChosen() {
        QFETCH(QString, setting);
        QFETCH(QString, shown);
        QVERIFY(TranslatedLanguages(kFolder).contains("de"));
        QVERIFY(!TranslatedLanguages(kFolder).contains("en"));
        QCOMPARE(ChosenLanguage(setting, kFolder), shown);
    }

    void germanReachesTheWindowsQtAndTheLogic() {
        QVERIFY(InstallTranslations("de", kFolder));
        // Qt's own: the buttons of every message box.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Ja"));
        // The logic's messages, in the Latin-1 bytes the program's texts are, filled after.
        DictionaryReadResult binary;
        binary.status = DictionaryReadResult::Status::Failed;
        binary.errorProblem = kBinaryDataProblem;
        QCOMPARE(QString::fromLatin1(UnreadableDictionaryText(binary, "/a/Bild.gld").c_str()),
                 QString("Die Datei »/a/Bild.gld« ist kein Wörterbuch: Sie enthält Binärdaten, "
                         "wie ein Bild oder ein Programm."));
        SetTextTranslator({});
    }

    void thePreferencesKeepTheLanguageForTheNextStart() {
        AppFixture app;
        // The program folder's translations, as the build makes them.
        QDir().mkpath(QString::fromStdString(app.folder.Path() + "/Translations"));
        QVERIFY(QFile::copy(
            kFolder + "/glyphora_de.qm",
            QString::fromStdString(app.folder.Path() + "/Translations/glyphora_de.qm")));
        QVERIFY(app.Start());
        ModalScript modals;
        modals.Then([](QDialog& preferences) {
            auto* language = preferences.findChild<QComboBox*>("cboLanguage");
            QVERIFY(language);
            QVERIFY(language->findText("Deutsch") >= 0);
            language->setCurrentIndex(language->findText("Deutsch"));
            ModalScript::Click("cmdOK")(preferences);
        });
        app.main->RunCommand(Command::Options);
        QCOMPARE(modals.windowsSeen, std::vector<std::string>{"Preferences"});
        app.main->RunCommand(Command::Quit);
        QVERIFY(app.ReadFile("System/Settings.gls").find("\r\nLanguage = de\r\n") !=
                std::string::npos);
        QCOMPARE(LanguageSetting(app.folder.Path()), std::string("de"));
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
