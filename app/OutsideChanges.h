// Changes another program makes to the dictionary's file while the program runs: noticed when
// the file or its folder changes and when the program comes to the front. With nothing unsaved
// the program offers to reload the file; with unsaved work it says so, and the next save asks
// what to do (core/DictionaryOnDisk.h).
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include "core/DictionaryOnDisk.h"

namespace glyphora {

class MainWindow;

class OutsideChanges final : public QObject {
    Q_OBJECT

public:
    OutsideChanges(MainWindow& main, DictionaryOnDisk& onDisk);

    /// Looks at the file now (the program came to the front, a watcher fired): what has not been
    /// said of the file's present state is said.
    void Check();

private:
    void Watch();
    void Tell(FileState state);

    MainWindow& main_;
    DictionaryOnDisk& onDisk_;
    QFileSystemWatcher watcher_;
    QTimer settle_;     ///< a file being written fires many times: it is looked at once it is still
    FileIdentity told_; ///< the state of the file last told of, so that it is told once
    bool checking_ = false;
};

} // namespace glyphora
