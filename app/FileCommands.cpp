// The dictionary file commands as the main window runs them: the core's operations with the
// window's information box, ShowWord, caption and screen texts plugged in.
#include <QString>

#include "app/MainWindow.h"
#include "core/DictionaryCommands.h"
#include "core/StoreCommand.h"
#include "dialogs/DictionaryInfo.h"
#include "ui/Version.h"

namespace glyphora {

namespace {

QString PathText(const std::string& bytes) {
    return QString::fromLocal8Bit(bytes.c_str());
}

} // namespace

DictionaryCommandContext MainWindow::FileCommandContext() {
    DictionaryWindowHooks hooks;
    hooks.showDictionaryInfo = [this](const HeaderTexts* boxes) {
        DictionaryInfo info(context_, this);
        if (boxes)
            info.SetBoxTexts(*boxes);
        info.exec();
    };
    hooks.showWord = [this] { ShowWord(); };
    hooks.setCaption = [this](const std::string& caption) { setWindowTitle(PathText(caption)); };
    hooks.shownWord = [this] { return CurrentShownWord(); };
    return {store_, context_.prompt, context_.clock, std::move(hooks), ProgramVersion(), {}};
}

void MainWindow::ActOn(CommandOutcome outcome) {
    switch (outcome) {
    case CommandOutcome::Done:
        break;
    case CommandOutcome::EndProgram:
        EndProgram();
        break;
    case CommandOutcome::Quit:
        Quit();
        break;
    }
}

void MainWindow::LoadWords() {
    DictionaryCommandContext files = FileCommandContext();
    ActOn(glyphora::LoadWords(files, started_ ? LoadTime::Running : LoadTime::Startup));
}

void MainWindow::LoadCommand() {
    DictionaryCommandContext files = FileCommandContext();
    ActOn(glyphora::LoadCommand(files, started_ ? LoadTime::Running : LoadTime::Startup));
}

bool MainWindow::SaveDictionary() {
    // What was just typed into the box with the focus is part of what is saved.
    CommitPendingEdit();
    DictionaryCommandContext files = FileCommandContext();
    return SaveCommand(files);
}

bool MainWindow::SaveDictionaryAs() {
    CommitPendingEdit();
    DictionaryCommandContext files = FileCommandContext();
    return SaveAsCommand(files);
}

bool MainWindow::NewDictionary() {
    DictionaryCommandContext files = FileCommandContext();
    return NewDictionaryCommand(files);
}

bool MainWindow::StoreShownWord() {
    return StoreWord(store_, CurrentShownWord(), context_.prompt);
}

} // namespace glyphora
