// Edit > Undo and Redo: the dictionary's history as the main window offers it, named for the
// change each one takes back or does again.
#include <QAction>

#include "app/MainWindow.h"
#include "core/DictionaryCommands.h"
#include "ui/Latin1.h"
#include "ui/Version.h"

namespace glyphora {

void MainWindow::UpdateHistoryCommands() {
    for (const Command command : {Command::Undo, Command::Redo})
        UpdateCommandEnabled(command);
    QString undo = tr("&Undo");
    if (progress_.Pending() || changed_)
        undo = tr("&Undo Changes to the Word Shown");
    else if (dictionary_.CanUndo())
        undo = tr("&Undo %1").arg(ToQt(dictionary_.UndoName()));
    QString redo = tr("&Redo");
    if (dictionary_.CanRedo())
        redo = tr("&Redo %1").arg(ToQt(dictionary_.RedoName()));
    for (const auto& [command, text] : {std::pair{Command::Undo, undo}, {Command::Redo, redo}})
        for (QObject* control : commandControls_[command])
            if (auto* action = qobject_cast<QAction*>(control))
                action->setText(text);
}

// The changes on screen are newer than any step of the history; they are given up only when
// the user says so. Returns true when none are left.
bool MainWindow::GiveUpShownChanges() {
    if (!progress_.Pending())
        return true;
    if (context_.prompt.Message(
            FromQt(tr("The word shown has changes that are not stored. Do you want to give them "
                      "up?")),
            FromQt(tr("Undo")), Buttons::YesNo, Icon::Question) != Answer::Yes)
        return false;
    progress_.Clear();
    ShowWord();
    return true;
}

// The word the change leaves current; a merge taken back or done again also names another file.
void MainWindow::ShowTakenBack(const std::string& pathBefore) {
    ShowWord();
    if (dictionary_.DictionaryPath() != pathBefore) {
        SetCaptionText(MainCaption(ProgramVersion(), dictionary_.DictionaryName()));
        RememberDictionaryInUse();
    }
}

void MainWindow::UndoLastChange() {
    if (progress_.Pending()) {
        if (GiveUpShownChanges())
            ShowStatus(FromQt(tr("Gave up the changes to the word shown")));
        return;
    }
    const std::string name = dictionary_.UndoName();
    const std::string path = dictionary_.DictionaryPath();
    if (!dictionary_.Undo())
        return;
    ShowTakenBack(path);
    ShowStatus(FromQt(tr("Undid %1").arg(ToQt(name))));
}

void MainWindow::RedoLastChange() {
    if (!dictionary_.CanRedo() || !GiveUpShownChanges())
        return;
    const std::string name = dictionary_.RedoName();
    const std::string path = dictionary_.DictionaryPath();
    if (!dictionary_.Redo())
        return;
    ShowTakenBack(path);
    ShowStatus(FromQt(tr("Redid %1").arg(ToQt(name))));
}

} // namespace glyphora
