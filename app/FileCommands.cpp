// The dictionary file commands as the main window runs them: the core's operations with the
// window's information box, ShowWord, caption and screen texts plugged in.
#include <QString>

#include "app/MainWindow.h"
#include "core/DictionaryCommands.h"
#include "core/StoreCommand.h"
#include "core/TextCounts.h"
#include "dialogs/DictionaryInfo.h"
#include "ui/Version.h"

namespace glyphora {

DictionaryCommandContext MainWindow::FileCommandContext() {
    DictionaryWindowHooks hooks;
    hooks.showDictionaryInfo = [this](const HeaderTexts* boxes) {
        DictionaryInfo info(context_, this);
        if (boxes)
            info.SetBoxTexts(*boxes);
        info.exec();
    };
    hooks.showWord = [this] { ShowWord(); };
    hooks.setCaption = [this](const std::string& caption) {
        SetCaptionText(caption);
        // The caption is set when a dictionary has been read: it is the one in use now.
        RememberDictionaryInUse();
        ShowStatus((store_.Merge ? "Merged " : "Opened ") + store_.DictionaryName + ": " +
                   CountedWords(store_) + (store_.Merge ? " in all" : ""));
    };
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
    const bool newDictionary = store_.NewDictionaryFlag;
    const bool saved = SaveCommand(files);
    ReportSave(saved, newDictionary);
    return saved;
}

bool MainWindow::SaveDictionaryAs() {
    CommitPendingEdit();
    DictionaryCommandContext files = FileCommandContext();
    const bool newDictionary = store_.NewDictionaryFlag;
    const bool saved = SaveAsCommand(files);
    ReportSave(saved, newDictionary);
    return saved;
}

void MainWindow::ReportSave(bool saved, bool newDictionary) {
    if (!saved)
        return;
    // The save stored the word shown: what was typed into its boxes is on disk now.
    changed_ = false;
    RememberDictionaryInUse();
    UpdateModifiedMark();
    ShowStatus(newDictionary ? "Made the new dictionary " + store_.DictionaryName
                             : "Saved " + CountedWords(store_) + " to " + store_.DictionaryName);
}

bool MainWindow::NewDictionary() {
    DictionaryCommandContext files = FileCommandContext();
    return NewDictionaryCommand(files);
}

bool MainWindow::StoreShownWord() {
    const bool stored = StoreWord(store_, CurrentShownWord(), context_.prompt);
    if (stored)
        ShowStatus("Stored word " + std::to_string(store_.CurrentWord) + " of " +
                   CountedWords(store_));
    return stored;
}

} // namespace glyphora
