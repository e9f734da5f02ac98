// What the main window remembers between runs: the dictionary in use, the dictionaries opened
// last (File > Open Recent), and its own size and place on the screen.
#include <QAction>
#include <QByteArray>
#include <QMenu>
#include <filesystem>
#include <system_error>

#include "app/MainWindow.h"
#include "core/RecentDictionaries.h"
#include "core/WordPlaces.h"

namespace glyphora {

namespace {

// An item's text: the access number, then the path (an "&" in it stays an "&").
QString RecentItemText(std::size_t index, const std::string& path) {
    QString text = QString::fromLocal8Bit(path.c_str());
    text.replace("&", "&&");
    return QString("&%1  %2").arg(index + 1).arg(text);
}

} // namespace

QMenu* MainWindow::RecentMenu() const {
    return findChild<QMenu*>("mnuRecent");
}

void MainWindow::RememberDictionaryInUse() {
    std::error_code error;
    const std::string& inUse = dictionary_.DictionaryPath();
    if (inUse.empty() || !std::filesystem::is_regular_file(inUse, error))
        return;
    const std::string path = AbsolutePath(inUse);
    settings_.Remembered.DictionaryPath = path;
    AddRecentDictionary(settings_.Remembered.RecentDictionaries, path);
}

// The word shown, which the next start of this dictionary shows again; remembered when the
// settings are written and when another dictionary takes this one's place.
void MainWindow::RememberWordPlaceInUse() {
    if (dictionary_.DictionaryPath().empty() || !dictionary_.HasCurrentRow())
        return;
    const int row = dictionary_.CurrentWord();
    RememberWordPlace(
        settings_.Remembered.WordPlaces,
        {AbsolutePath(dictionary_.DictionaryPath()), row, WordFingerprint(dictionary_.Word(row))});
}

void MainWindow::RememberWindowAndDictionary() {
    RememberDictionaryInUse();
    RememberWordPlaceInUse();
    // A window never shown (a test's) has no place of its own to remember.
    if (isVisible())
        settings_.Remembered.MainWindowGeometry = saveGeometry().toBase64().toStdString();
}

void MainWindow::RestoreWindowPlace() {
    const std::string& saved = settings_.Remembered.MainWindowGeometry;
    // Qt puts a window whose screen is gone, or that would stand off the screen, back on it.
    if (!saved.empty())
        restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(saved)));
}

void MainWindow::FillRecentMenu() {
    QMenu* menu = RecentMenu();
    menu->clear();
    const std::vector<std::string>& recent = settings_.Remembered.RecentDictionaries;
    for (std::size_t i = 0; i < recent.size(); ++i) {
        QAction* action = menu->addAction(RecentItemText(i, recent[i]));
        action->setObjectName(QString("mnuRecent_%1").arg(i));
        connect(action, &QAction::triggered, this, [this, path = recent[i]] {
            dictionaryToOpen_ = path;
            RunCommand(Command::OpenRecentDictionary);
        });
    }
    if (recent.empty())
        menu->addAction("No dictionary opened yet")->setEnabled(false);
}

void MainWindow::OpenRecentDictionary() {
    const std::string path = dictionaryToOpen_;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        RemoveRecentDictionary(settings_.Remembered.RecentDictionaries, path);
        context_.prompt.Message("The dictionary '" + path +
                                    "' is no longer there; it is taken off the list of "
                                    "recent dictionaries.",
                                "Open Recent", Buttons::OK, Icon::Exclamation);
        return;
    }
    LoadCommand(LoadMode::Replace, path);
}

} // namespace glyphora
