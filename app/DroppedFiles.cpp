// A dictionary file dropped onto the main window opens as File > Open would open it, asking
// first to save the work in progress.
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "app/MainWindow.h"

namespace glyphora {

namespace {

// The one local dictionary file of a drag, if that is what it carries.
std::optional<QString> DictionaryDragged(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return std::nullopt;
    const QFileInfo file(url.toLocalFile());
    const QString suffix = file.suffix().toLower();
    if ((suffix != "gld" && suffix != "csv") || !file.isFile())
        return std::nullopt;
    return file.absoluteFilePath();
}

} // namespace

bool MainWindow::TakeDrop(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    const std::optional<QString> path = DictionaryDragged(drag->mimeData());
    // Anything else goes to the control under the pointer (text into a text box); a dictionary
    // is the window's wherever it is dropped, also onto a text box.
    if (!path)
        return false;
    // While Compose is open or a review runs, no dictionary may replace the one in use.
    if (context_.state.CommandWaiting || !HasCommandHandler(Command::OpenRecentDictionary)) {
        drag->ignore();
        return true;
    }
    drag->acceptProposedAction();
    if (type == QEvent::Drop) {
        // After the drop: the questions of the load must not keep the other program's drag
        // waiting.
        QTimer::singleShot(0, this, [this, chosen = path->toLocal8Bit().toStdString()] {
            dictionaryToOpen_ = chosen;
            RunCommand(Command::OpenRecentDictionary);
        });
    }
    return true;
}

} // namespace glyphora
