// What the main window tells the user besides its fields: the caption with its mark of unsaved
// work, and the status bar's account of the last command.
#include <QStatusBar>

#include "app/MainWindow.h"

namespace glyphora {

void MainWindow::SetCaptionText(const std::string& caption) {
    // A "[*]" in the name itself must stay text: Qt shows "[*][*]" as "[*]".
    QString text = QString::fromLocal8Bit(caption.c_str());
    text.replace("[*]", "[*][*]");
    // Opened while another program has it open for writing.
    if (onDisk_.ReadOnly())
        text += tr(" (read-only)");
    setWindowTitle(text + "[*]");
}

QString MainWindow::ShownCaption() const {
    QString title = windowTitle();
    const QString literal = QChar(0xFFFF);
    title.replace("[*][*]", literal);
    title.replace("[*]", isWindowModified() ? "*" : "");
    return title.replace(literal, "[*]");
}

void MainWindow::UpdateModifiedMark() {
    setWindowModified(dictionary_.DictionaryChanged() || progress_.Any() || changed_);
    // What Undo takes back first follows the word in progress.
    UpdateHistoryCommands();
}

void MainWindow::ShowStatus(const std::string& text) {
    statusBar()->showMessage(QString::fromLocal8Bit(text.c_str()));
}

} // namespace glyphora
