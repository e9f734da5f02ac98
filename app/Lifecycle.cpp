// Start-up, the Quit command, the close sequence and the end of the program; the preferences,
// about and dictionary information windows as the main window opens them.
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/MainWindow.h"
#include "core/DictionaryCommands.h"
#include "core/RecentDictionaries.h"
#include "core/SettingsFile.h"
#include "dialogs/About.h"
#include "dialogs/DictionaryInfo.h"
#include "dialogs/Preferences.h"
#include "glyphs/GlyphListFile.h"
#include "glyphs/TransliterationFiles.h"
#include "ui/UserFolders.h"

namespace glyphora {

namespace {

constexpr int kDraftQuality = -1;

} // namespace

std::string MainWindow::SettingsPath() const {
    return settings_.SettingsFile;
}

void MainWindow::WriteSettingsFile() {
    RememberWindowAndDictionary();
    if (WriteSettings(settings_, SettingsPath()))
        settingsToReplace_ = false;
}

void MainWindow::SetDataFolders(DataFolders folders) {
    dataFolders_ = std::move(folders);
}

bool MainWindow::Start() {
    // The program folder when it is the user's to write, else the user's own folders.
    const DataFolders folders =
        dataFolders_ ? *dataFolders_ : DesktopDataFolders(settings_.AppFolder);
    // A sample that could not be copied (a full disk) is said before its absence is.
    if (const std::string problem = PrepareUserFolders(folders); !problem.empty())
        context_.prompt.Message(problem, "", Buttons::OK, Icon::Warning);
    ApplyDataFolders(settings_, folders);
    settingsToReplace_ =
        ApplySettings(settings_, SettingsPath(), context_.prompt) == SettingsRead::Unreadable;
    SetWordZoom(settings_.WordZoom);
    RestoreWindowPlace();

    state_.PrintQuality = kDraftQuality;

    for (const char* guide : {"Line1", "Line2"})
        findChild<QFrame*>(guide)->hide();
    for (QLabel* box : glyphPics_)
        box->setFrameShape(QFrame::NoFrame);

    if (LoadGlyphList(glyphs_, settings_.AppFolder, settings_.LibraryIsBasic, context_.prompt)
            .status == GlyphListLoad::Status::NotFound) {
        EndProgram();
        return false;
    }

    const auto fromSettings = StartupDictionaryPath(settings_);
    std::string path =
        fromSettings.value_or(settings_.DictionariesFolder + settings_.DictionaryName);
    // The shell splits an unquoted path with blanks into several arguments: join them again.
    std::string commandLine;
    for (const std::string& argument : arguments_)
        commandLine += (commandLine.empty() ? "" : " ") + argument;
    if (!commandLine.empty()) {
        std::erase(commandLine, '"');
        path = commandLine;
    }
    // Named before it is read: a dictionary that is not found is where the open dialog starts.
    dictionary_.SetPath(path);

    if (settings_.ShowAbout) {
        About about(context_, this);
        about.exec();
    }

    if (fromSettings || !commandLine.empty()) {
        LoadWords(path);
    } else {
        DictionaryCommandContext files = FileCommandContext();
        ActOn(DictionaryNotFound(files, path, LoadTime::Startup));
    }
    if (ended_)
        return false;

    if (LoadPhonetic(tables_, settings_.AppFolder, context_.prompt) == TableLoad::NotFound ||
        LoadTrans2Code(tables_, settings_.AppFolder, context_.prompt) == TableLoad::NotFound) {
        EndProgram();
        return false;
    }
    state_.TypewriterTarget = transLitTxt_;
    SetProgressBar(0);
    // Space then moves on to the next word, as after every toolbar click.
    cmdNext_->setFocus(Qt::OtherFocusReason);
    started_ = true;
    return true;
}

void MainWindow::Quit() {
    if (dictionary_.DictionaryChanged() || progress_.Pending()) {
        const Answer answer =
            context_.prompt.Message("Do you want to save before quitting?", "Quitting",
                                    Buttons::YesNoCancel, Icon::Warning);
        if (answer == Answer::Cancel)
            return;
        // A failed save has said what it could not write: the program stays, with the work,
        // so that it can be saved elsewhere.
        if (answer == Answer::Yes && !SaveDictionary())
            return;
    }
    WriteSettingsFile();
    EndProgram();
}

bool MainWindow::CloseSequence() {
    if (dictionary_.DictionaryChanged() || progress_.Any()) {
        // The save stores the word in progress first. A failed one keeps the program open.
        if (context_.prompt.Message("Do you want to save before quitting?", "", Buttons::YesNo,
                                    Icon::Question) == Answer::Yes &&
            !SaveDictionary())
            return false;
    }
    WriteSettingsFile();
    EndProgram();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Once the program has ended nothing more is asked; the close box is refused only when the
    // save it asked for failed.
    if (!ended_ && !closing_) {
        closing_ = true;
        CommitPendingEdit();
        const bool closes = CloseSequence();
        closing_ = false;
        if (!closes) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void MainWindow::EndProgram() {
    if (ended_)
        return;
    // Even an end at start-up replaces a settings file that held no settings, so that the next
    // start does not meet it again.
    if (settingsToReplace_)
        WriteSettingsFile();
    ended_ = true;
    // The dictionary is nobody's to write any more.
    onDisk_.Close();
    // Every other window goes without further prompts.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->hide();
    hide();
    emit ProgramEnded();
    QCoreApplication::exit(0);
}

void MainWindow::OpenPreferences() {
    if (!preferences_) {
        PreferencesHooks hooks;
        hooks.review = ReviewPreferences;
        preferences_ = new Preferences(context_, std::move(hooks), this);
        connect(preferences_, &Preferences::GlyphListChanged, this, &MainWindow::GlyphListChanged);
    }
    // OK hides the window and keeps it for its next showing; Cancel destroys it.
    if (preferences_->exec() == QDialog::Rejected)
        delete preferences_;
}

void MainWindow::OpenAbout() {
    if (!about_) {
        about_ = new About(context_, this);
        about_->setAttribute(Qt::WA_DeleteOnClose);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::OpenDictionaryInfo() {
    DictionaryInfo info(context_, this);
    if (info.exec() == QDialog::Accepted)
        ApplyHeaderTexts(dictionary_, info.Texts());
}

} // namespace glyphora
