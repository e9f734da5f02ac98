// The program's peak memory on one dictionary: the main window starts on it as the program does
// (the information window too), draws it, moves the cursor to both ends of every field box,
// goes to the last word and back, copies the word and saves the dictionary; then prints the peak
// resident size of the process. bench/ratios/memory.sh compares it with the file's size.
// Usage: bench_program_memory PROGRAM_FOLDER DICTIONARY   (the dictionary is saved over)
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "app/MainWindow.h"
#include "bench/ProgramFolder.h"
#include "core/Clock.h"
#include "core/UnattendedPrompter.h"

namespace {

namespace fs = std::filesystem;

void Press(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_program_memory PROGRAM_FOLDER DICTIONARY\n");
        return 2;
    }
    std::vector<char*> qtArgs{argv[0], const_cast<char*>("-platform"),
                              const_cast<char*>("offscreen"), nullptr};
    int qtArgc = 3;
    QApplication app(qtArgc, qtArgs.data());
    QTemporaryDir folder;
    if (!folder.isValid() ||
        !glyphora::bench::MakeProgramFolder(argv[1], folder.path().toStdString(), true)) {
        std::fprintf(stderr, "bench_program_memory: no program folder\n");
        return 1;
    }

    // The information window is drawn, then closed, as a user would after reading it.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->grab();
            modal->close();
        }
    });
    closer.start(20);

    glyphora::UnattendedPrompter prompt([](const std::string& title, const std::string& text) {
        std::fprintf(stderr, "bench_program_memory: %s: %.200s\n", title.c_str(), text.c_str());
    });
    glyphora::SystemClock clock;
    glyphora::StandardRandom random(1);
    glyphora::MainWindow main(folder.path().toStdString(), {argv[2]}, prompt, clock, random);
    if (!main.Start())
        return 1;
    main.show();
    QCoreApplication::processEvents();
    main.grab();

    glyphora::Dictionary& dictionary = main.Document();
    for (const int row : {dictionary.WordCount(), 0}) {
        dictionary.SetCurrentWord(std::max(row, 0));
        main.ShowWord();
        for (QLineEdit* box : {static_cast<QLineEdit*>(main.GardinerTxt()),
                               static_cast<QLineEdit*>(main.TransLitTxt()),
                               static_cast<QLineEdit*>(main.MeaningTxt()),
                               static_cast<QLineEdit*>(main.CommentTxt())}) {
            box->setFocus();
            Press(box, Qt::Key_Home);
            main.grab();
            Press(box, Qt::Key_End);
            main.grab();
        }
    }
    main.RunCommand(glyphora::Command::CopyWord);
    if (!main.SaveDictionary())
        return 1;

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("peak KiB: %ld\n", usage.ru_maxrss);
    return 0;
}
