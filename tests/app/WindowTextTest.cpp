// The texts of every window as the user reads them: each one goes through the translation, and
// each fits its control in the language the test runs in (CTest runs it in English and in German,
// the windows laid out with the program's own font and style).
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "tests/app/AppFixture.h"
#include "tests/app/TextFit.h"
#include "tests/app/WindowTour.h"
#include "ui/ProgramLook.h"
#include "ui/Translations.h"

using namespace glyphora;
using namespace glyphora::testing;

namespace {

// The language of the test run: GLYPHORA_TEST_LANGUAGE, English when unset.
QString TestLanguage() {
    const QString language = qEnvironmentVariable("GLYPHORA_TEST_LANGUAGE");
    return language.isEmpty() ? QString("en") : language;
}

// Where screenshots of the windows go when GLYPHORA_SCREENSHOTS names a folder.
void Keep(QWidget& window, const QString& stop) {
    const QString folder = qEnvironmentVariable("GLYPHORA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString name = stop;
    name.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
    window.grab().save(folder + "/" + TestLanguage() + "-" + name + ".png");
}

} // namespace

class WindowTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UseProgramLook(*qApp);
        const QString folder = TranslationsFolder(GLYPHORA_APP_DIR);
        QVERIFY(InstallTranslations(TestLanguage(), folder));
    }

    void everyTextFitsItsControl() {
        AppFixture app;
        QVERIFY(app.Start());
        QStringList cut;
        const QStringList visited = WindowTour(app).Run([&](QWidget& window, const QString& stop) {
            Keep(window, stop);
            for (const QString& fault : CutTexts(window))
                cut << stop + ": " + fault;
        });
        QVERIFY(visited.size() > 10);
        for (const QString& fault : cut)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.value(0)));
    }
};

QTEST_MAIN(WindowTextTest)
#include "WindowTextTest.moc"
