// The program: the main window on the real prompts, clock and random source.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "core/Clock.h"
#include "ui/QtPrompter.h"
#include "ui/Translations.h"
#include "ui/Version.h"

namespace {

void NameTheProgram() {
    QCoreApplication::setApplicationName("Glyphora");
    QCoreApplication::setApplicationVersion(QString::fromStdString(glyphora::ProgramVersion()));
}

// AppFolder is the folder of the binary, without a trailing separator.
std::string ProgramFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath()).toLocal8Bit().toStdString();
}

// The language of the settings, else the desktop's, before any text is made.
void SpeakTheUsersLanguage() {
    using namespace glyphora;
    const std::string appFolder = ProgramFolder();
    const QString folder = TranslationsFolder(appFolder);
    InstallTranslations(ChosenLanguage(QString::fromStdString(LanguageSetting(appFolder)), folder),
                        folder);
}

} // namespace

namespace {

// For the end-to-end tests only: GLYPHORA_TEST_CLOCK=YYYY-MM-DDTHH:MM:SS (local time) sets the
// moment the program starts at, and the clock runs on from there, so that a review across
// midnight needs no waiting for one.
class TestClock final : public glyphora::Clock {
public:
    explicit TestClock(const QDateTime& start)
        : offset_(QDateTime::currentDateTime().secsTo(start)) {}
    double SecondsSinceMidnight() override {
        const QDateTime now = Now();
        return now.time().msecsSinceStartOfDay() / 1000.0;
    }
    glyphora::CalendarDate Today() override {
        const QDate day = Now().date();
        return {day.year(), day.month(), day.day()};
    }
    std::int64_t SecondsSinceEpoch() override { return Now().toSecsSinceEpoch(); }

private:
    QDateTime Now() const { return QDateTime::currentDateTime().addSecs(offset_); }
    qint64 offset_;
};

} // namespace

int main(int argc, char* argv[]) {
    // Help and version are answered on the terminal, also where there is no display to open.
    NameTheProgram();
    glyphora::AnswerOnTheTerminal(argc, argv, SpeakTheUsersLanguage);
    QApplication app(argc, argv);
    SpeakTheUsersLanguage();
    // The windows are laid out in twips for an 8-point dialog font of Arial's widths (Debian
    // maps Arial to Liberation Sans); a wider desktop font would clip their captions.
    QApplication::setFont(QFont("Arial", 8));
    // Frames carry their caption on their top line, so that a frame as low as its option
    // buttons still shows them inside it.
    app.setStyleSheet("QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
                      " margin-top: 0.6em; }"
                      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");

    const std::string appFolder = ProgramFolder();
    const QString appDir = QString::fromLocal8Bit(appFolder.c_str());
    QApplication::setWindowIcon(
        QIcon::fromTheme("glyphora", QIcon(appDir + "/System/glyphora.png")));
    std::vector<std::string> arguments = glyphora::ReadCommandLine(app);

    glyphora::QtPrompter prompt(nullptr, "Glyphora");
    glyphora::SystemClock systemClock;
    std::unique_ptr<TestClock> testClock;
    if (const char* start = std::getenv("GLYPHORA_TEST_CLOCK"))
        if (const QDateTime moment = QDateTime::fromString(start, Qt::ISODate); moment.isValid())
            testClock = std::make_unique<TestClock>(moment);
    glyphora::Clock& clock = testClock ? static_cast<glyphora::Clock&>(*testClock) : systemClock;
    glyphora::StandardRandom random;
    glyphora::MainWindow main(appFolder, std::move(arguments), prompt, clock, random);
    prompt.SetParent(&main);
    if (!main.Start())
        return 0;
    main.show();
    main.activateWindow();
    return QApplication::exec();
}
