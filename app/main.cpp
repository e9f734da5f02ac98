// The program: the main window on the real prompts, clock and random source.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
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
    glyphora::SystemClock clock;
    glyphora::StandardRandom random;
    glyphora::MainWindow main(appFolder, std::move(arguments), prompt, clock, random);
    prompt.SetParent(&main);
    if (!main.Start())
        return 0;
    main.show();
    main.activateWindow();
    return QApplication::exec();
}
