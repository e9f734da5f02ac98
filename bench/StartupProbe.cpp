// A library that bench/ratios/startup.sh preloads into a Qt program: at the moment the first main
// window has been exposed and painted, it writes the monotonic clock in nanoseconds to the file
// GLYPHORA_STARTUP_PROBE names and ends the process. The program and its yardstick carry the
// same probe, so that both are timed to the same event.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* path = std::getenv("GLYPHORA_STARTUP_PROBE")) {
        if (std::FILE* out = std::fopen(path, "w")) {
            std::fprintf(out, "%lld\n",
                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fclose(out);
        }
    }
    // Nothing of the program's shutdown is part of its start.
    _exit(0);
}

class ExposeWatch final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || done_)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window && qobject_cast<QMainWindow*>(widget)) {
                done_ = true;
                // Queued: the expose paints the window before the report runs.
                QMetaObject::invokeMethod(this, &Report, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool done_ = false;
};

void Install() {
    qApp->installEventFilter(new ExposeWatch);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
