// The program: the main window on the real prompts, clock and random source.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "core/Clock.h"
#include "ui/QtPrompter.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Glyphora");
    QApplication::setWindowIcon(QIcon::fromTheme("glyphora"));

    // AppFolder is the folder of the binary, without a trailing separator.
    const std::string appFolder =
        QDir::cleanPath(QApplication::applicationDirPath()).toLocal8Bit().toStdString();
    std::vector<std::string> arguments;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        arguments.push_back(args[i].toLocal8Bit().toStdString());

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
