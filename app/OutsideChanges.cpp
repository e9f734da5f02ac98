// Watching the dictionary's file, and what is said when another program changed it.
#include "app/OutsideChanges.h"

#include <QApplication>
#include <QFileInfo>
#include <sys/stat.h>

#include "app/MainWindow.h"
#include "core/DictionaryCommands.h"
#include "ui/Latin1.h"

namespace glyphora {
namespace {

constexpr int kSettleMs = 300;

FileIdentity StatusOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? IdentityOf(info) : FileIdentity{};
}

} // namespace

OutsideChanges::OutsideChanges(MainWindow& main, DictionaryOnDisk& onDisk)
    : QObject(&main), main_(main), onDisk_(onDisk) {
    setObjectName("OutsideChanges");
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &OutsideChanges::Check);
    // A file replaced by a rename (as editors and this program save) leaves the watch of the old
    // one: the folder's watch sees the new one come.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            settle_.start();
    });
    DictionarySignals& document = main_.DocumentSignals();
    connect(&document, &DictionarySignals::PathChanged, this, &OutsideChanges::Watch);
    connect(&document, &DictionarySignals::DictionaryReset, this, &OutsideChanges::Watch);
}

void OutsideChanges::Watch() {
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    // The document's own path: the news of a load comes before the file is known as its own.
    const std::string& file = main_.Document().DictionaryPath();
    const QString path = QString::fromLocal8Bit(file.c_str());
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path))
        watcher_.addPath(path);
    watcher_.addPath(QFileInfo(path).absolutePath());
    told_ = StatusOf(file);
}

void OutsideChanges::Check() {
    // A question in the middle of another one, of a command that waits, or of a window that
    // holds the user, waits for the next look.
    if (checking_ || main_.Ended() || QApplication::activeModalWidget() ||
        main_.Context().state.CommandWaiting)
        return;
    checking_ = true;
    const std::string& path = onDisk_.Path();
    // The watch of a file that was replaced is gone: taken again.
    if (!path.empty() && QFileInfo::exists(QString::fromLocal8Bit(path.c_str())) &&
        !watcher_.files().contains(QString::fromLocal8Bit(path.c_str())))
        watcher_.addPath(QString::fromLocal8Bit(path.c_str()));
    const FileState state = onDisk_.Check();
    const FileIdentity now = StatusOf(path);
    if (state != FileState::Unchanged && !now.SameStatus(told_)) {
        told_ = now;
        Tell(state);
    }
    checking_ = false;
}

void OutsideChanges::Tell(FileState state) {
    const QString name = QString::fromLocal8Bit(FileNameOf(onDisk_.Path()).c_str());
    const bool unsaved = main_.Document().DictionaryChanged() || main_.Progress().Pending();
    if (state == FileState::Missing) {
        main_.ShowStatus(FromQt(tr("%1 is no longer on disk (deleted or moved by another "
                                   "program): Save writes it again.")
                                    .arg(name)));
        return;
    }
    if (unsaved) {
        main_.ShowStatus(FromQt(tr("%1 was changed on disk by another program: Save asks what to "
                                   "do with the changes made here.")
                                    .arg(name)));
        return;
    }
    if (main_.Context().prompt.Message(
            FromQt(tr("%1 was changed on disk by another program. Reload it, to see what was "
                      "saved there?")
                       .arg(name)),
            FromQt(tr("Reload")), Buttons::YesNo, Icon::Question) == Answer::Yes)
        main_.LoadWords(onDisk_.Path());
}

} // namespace glyphora
