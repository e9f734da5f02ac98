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

DictionaryCommandContext MainWindow::FileCommandContext(LoadMode mode) {
    DictionaryWindowHooks hooks;
    hooks.showDictionaryInfo = [this](const HeaderTexts& boxes) -> std::optional<HeaderTexts> {
        DictionaryInfo info(context_, this);
        info.SetBoxTexts(boxes);
        if (info.exec() != QDialog::Accepted)
            return std::nullopt;
        return info.Texts();
    };
    hooks.showWord = [this] { ShowWord(); };
    hooks.setCaption = [this, mode](const std::string& caption) {
        SetCaptionText(caption);
        // The caption is set when a dictionary has been read: it is the one in use now.
        RememberDictionaryInUse();
        const bool merged = mode == LoadMode::Merge;
        ShowStatus((merged ? "Merged " : "Opened ") + dictionary_.DictionaryName() + ": " +
                   CountedWords(dictionary_) + (merged ? " in all" : "") +
                   (onDisk_.ReadOnly()
                        ? "; read-only, as it is open in " + DescribeHolder(onDisk_.Holder())
                        : ""));
    };
    hooks.wordInProgress = [this] { return progress_.Pending(); };
    hooks.storeWordInProgress = [this] { return StoreShownWord(); };
    hooks.abandonWordInProgress = [this] { progress_.Clear(); };
    return {dictionary_,      settings_, context_.prompt, context_.clock, std::move(hooks),
            ProgramVersion(), {},        &onDisk_};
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

void MainWindow::LoadWords(const std::string& path) {
    DictionaryCommandContext files = FileCommandContext();
    ActOn(glyphora::LoadWords(files, path, started_ ? LoadTime::Running : LoadTime::Startup));
}

void MainWindow::LoadCommand(LoadMode mode, const std::optional<std::string>& chosenPath) {
    DictionaryCommandContext files = FileCommandContext(mode);
    ActOn(glyphora::LoadCommand(files, started_ ? LoadTime::Running : LoadTime::Startup, mode,
                                chosenPath));
}

bool MainWindow::SaveDictionary() {
    // What was just typed into the box with the focus is part of what is saved.
    CommitPendingEdit();
    DictionaryCommandContext files = FileCommandContext();
    const bool saved = SaveCommand(files);
    ReportSave(saved);
    return saved;
}

bool MainWindow::SaveDictionaryAs() {
    CommitPendingEdit();
    DictionaryCommandContext files = FileCommandContext();
    const bool saved = SaveAsCommand(files);
    ReportSave(saved);
    return saved;
}

void MainWindow::ReportSave(bool saved) {
    if (!saved)
        return;
    // The save stored the word shown: what was typed into its boxes is on disk now.
    changed_ = false;
    RememberDictionaryInUse();
    UpdateModifiedMark();
    ShowStatus("Saved " + CountedWords(dictionary_) + " to " + dictionary_.DictionaryName());
}

bool MainWindow::NewDictionary() {
    DictionaryCommandContext files = FileCommandContext();
    return NewDictionaryCommand(files);
}

bool MainWindow::StoreShownWord() {
    const bool stored =
        StoreWord(dictionary_, settings_, progress_.Request(CurrentShownWord()), context_.prompt);
    if (!stored)
        return false;
    progress_.Clear();
    ShowStatus("Stored word " + std::to_string(dictionary_.CurrentWord()) + " of " +
               CountedWords(dictionary_));
    return true;
}

} // namespace glyphora
