// One start of the main window on a dictionary, timed for bench/ratios/lexicon.sh: the window is
// made as the program makes it (settings, load, the first word drawn), shown, and the moment its
// first paint has been done is printed as the monotonic clock in nanoseconds, so that the caller,
// which took the clock before starting this process, has the whole start-up. Then the window
// browses: it moves to the next word a hundred times, each drawn, and prints the mean time of a
// move in nanoseconds.
// Usage: bench_first_window PROGRAM_FOLDER DICTIONARY
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "core/Clock.h"
#include "core/UnattendedPrompter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMoves = 100;

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A program folder of our own beside the real one, with settings that show neither the about
// nor the information window: the time runs to the main window.
bool MakeProgramFolder(const fs::path& given, const fs::path& folder) {
    const fs::path real = fs::absolute(given);
    std::error_code error;
    for (const char* part : {"Lists", "Basic", "Extended", "Fonts", "Images"})
        fs::create_directory_symlink(real / part, folder / part, error);
    fs::create_directories(folder / "System");
    fs::create_directories(folder / "Dictionaries");
    std::ofstream(folder / "System/Settings.gls", std::ios::binary)
        << "Glyphora Settings: \r\n\r\nLibrary = Basic\r\nDirection = Left\r\n"
           "Dictionary Name = Words.gld\r\nShow About = False\r\nShow Dictionary Info = False\r\n"
           "\r\n";
    return !error;
}

// Notes the end of the main window's first paint.
class FirstPaint final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool result = QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Paint)
            painted = true;
        return result;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_first_window PROGRAM_FOLDER DICTIONARY\n");
        return 2;
    }
    std::vector<char*> qtArgs{argv[0], const_cast<char*>("-platform"),
                              const_cast<char*>("offscreen"), nullptr};
    int qtArgc = 3;
    QApplication app(qtArgc, qtArgs.data());
    QApplication::setFont(QFont("Arial", 8));
    QTemporaryDir folder;
    if (!folder.isValid() || !MakeProgramFolder(argv[1], folder.path().toStdString())) {
        std::fprintf(stderr, "bench_first_window: no program folder\n");
        return 1;
    }
    glyphora::UnattendedPrompter prompt([](const std::string& title, const std::string& text) {
        std::fprintf(stderr, "bench_first_window: %s: %.200s\n", title.c_str(), text.c_str());
    });
    glyphora::SystemClock clock;
    glyphora::StandardRandom random(1);
    glyphora::MainWindow main(folder.path().toStdString(), {fs::absolute(argv[2]).string()}, prompt,
                              clock, random);
    if (!main.Start())
        return 1;
    FirstPaint watch;
    main.installEventFilter(&watch);
    main.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("%lld\n", MonotonicNanoseconds());

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMoves; ++i) {
        main.RunCommand(glyphora::Command::Next);
        main.repaint();
    }
    const auto spent = std::chrono::steady_clock::now() - start;
    std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count() / kMoves));
    std::fflush(stdout);
    // Nothing of the shutdown is part of the start.
    std::_Exit(0);
}
