// Running the program for one sequence, answering its windows, and comparing it with the model.
#include "tests/sequences/Session.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <sstream>

#include <rapidcheck.h>

#include "app/PrintCommands.h"
#include "core/DictionaryFile.h"
#include "core/FileIO.h"
#include "glyphs/EnrichedNotation.h"
#include "print/PrinterSurface.h"
#include "tests/sequences/ModelCommands.h"
#include "ui/Latin1.h"

namespace glyphora::testing {
namespace {

long long steps = 0;
long long sessions = 0;
constexpr qint64 kStepTimeLimitMs = 20000;

const WordRecord kFirst{"L", "B", "A1(0,0) - A2(300,0) ", "A1-A2", "nfr", "good", "first"};
const WordRecord kSecond{"L", "B", "G17(0,0) ", "G17", "m", "owl", "second"};
const WordRecord kThird{"R", "B", "D21(0,0) ", "D21", "r", "mouth", "third"};
const HeaderTexts kOtherHeader{"Other words", "Someone", "1 May 2020", "", "", "", ""};

std::string RecordOf(const std::array<std::string, kFieldCount>& fields) {
    return Record(std::vector<std::string>(fields.begin(), fields.end()));
}

// Windows that stay open beside the main window without being a step's question.
bool IsBystander(const std::string& name) {
    return name == "frmTypewriter" || name == "frmCancelDialog" || name == "frmTransTable";
}

// After the program ended, Qt refuses to run any further event loop until the application's
// own loop has run once: run it just long enough.
void ResetEventLoops() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

std::string Show(const WordRecord& word) {
    std::string text;
    for (const std::string& field : word)
        text += (text.empty() ? "" : "|") + field;
    return text;
}

std::string Show(const ShownWord& shown) {
    return "[" + shown.enrichedNotation + "|" + shown.gardinerNotation + "|" +
           shown.transliteration + "|" + shown.meaning + "|" + shown.comment + "]";
}

std::string ShowWords(const std::vector<WordRecord>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += "\n      " + std::to_string(i) + ": " + Show(words[i]);
    return text.empty() ? " (none)" : text;
}

bool IsBlank(const WordRecord& word) {
    return std::all_of(word.begin(), word.end(), [](const std::string& f) { return f.empty(); });
}

// What a dictionary file holds, read the way the program reads it.
std::optional<ExpectedFile> ReadBack(const std::string& path) {
    std::string text;
    if (ReadFileContents(path, text).status != ReadResult::Status::Ok)
        return std::nullopt;
    ExpectedFile file;
    if (text.empty())
        return file;
    DictionaryReadResult read = ParseDictionaryText(text, kTableRows);
    if (read.status != DictionaryReadResult::Status::Ok)
        return std::nullopt;
    file.words = std::move(read.records);
    file.hasHeader = read.hasHeader;
    if (file.hasHeader)
        file.header = read.header;
    return file;
}

} // namespace

long long Session::StepsRun() {
    return steps;
}
long long Session::SessionsRun() {
    return sessions;
}

Session::Session() {
    ++sessions;
    fixture_.WriteDictionary("Other.gld", {RecordOf(kOtherHeader),
                                           Record({"L", "B", "G17(0,0) - D21(240,300) ", "G17-D21",
                                                   "mr", "house", "of others"}),
                                           Record({"R", "B", "A2(0,0) ", "A2", "s", "man", ""})});
    fixture_.WriteDictionary("List.csv",
                             {Record({"L", "B", "D21(0,0) ", "D21", "r", "mouth", "from a list"})});
    fixture_.WriteDictionary("Header.gld", {RecordOf(kOtherHeader)});
    fixture_.WriteDictionary("old.csv/Inner.gld",
                             {Record({"L", "B", "A1(0,0) ", "A1", "s", "man", "inside"})});
    fixture_.folder.WriteFile("Printed/.keep", "");
    fixture_.folder.WriteFile("Exported/.keep", "");
    // Every glyph of the fixture has its Unicode sign; two letters of the transliteration have
    // theirs.
    fixture_.folder.WriteFile("Lists/UnicodeSigns.csv",
                              "\"A1\",\"13000\",\"EGYPTIAN HIEROGLYPH A001\",\"\"\r\n"
                              "\"A2\",\"13001\",\"EGYPTIAN HIEROGLYPH A002\",\"\"\r\n"
                              "\"G17\",\"13153\",\"EGYPTIAN HIEROGLYPH G017\",\"\"\r\n"
                              "\"D21\",\"1308B\",\"EGYPTIAN HIEROGLYPH D021\",\"\"\r\n");
    fixture_.folder.WriteFile("Lists/UnicodeLetters.csv",
                              "\"A\",\"\xEA\x9C\xA3\"\r\n\"H\",\"\xE1\xB8\xA5\"\r\n");

    model.disk["Words.gld"] = {{kFirst, kSecond, kThird}, {}, false, false};
    model.disk["Other.gld"] = {
        {{"L", "B", "G17(0,0) - D21(240,300) ", "G17-D21", "mr", "house", "of others"},
         {"R", "B", "A2(0,0) ", "A2", "s", "man", ""}},
        kOtherHeader,
        true,
        false};
    model.disk["List.csv"] = {
        {{"L", "B", "D21(0,0) ", "D21", "r", "mouth", "from a list"}}, {}, false, false};
    model.disk["Header.gld"] = {{}, kOtherHeader, true, false};
    model.disk["old.csv/Inner.gld"] = {
        {{"L", "B", "A1(0,0) ", "A1", "s", "man", "inside"}}, {}, false, false};
    model.words = model.disk["Words.gld"].words;
    model.ShowRow(0);

    QGuiApplication::clipboard()->clear();
    poller_.setInterval(0);
    QObject::connect(&poller_, &QTimer::timeout, [this] { Poll(); });
    StartProgram();
}

Session::~Session() {
    poller_.stop();
    const bool ended = main_ && main_->Ended();
    main_.reset();
    if (ended)
        ResetEventLoops();
}

std::string Session::PathOf(const std::string& file) const {
    return fixture_.folder.Path() + "/Dictionaries/" + file;
}

std::string Session::ProgramPath(const std::string& relative) const {
    return fixture_.folder.Path() + "/" + relative;
}

void Session::StartProgram() {
    ++starts_;
    main_ = std::make_unique<MainWindow>(fixture_.folder.Path(), std::vector<std::string>{}, prompt,
                                         fixture_.clock, random);
    // Printing goes into PDF files of the test's own, whatever printers the machine has.
    (new PrintCommands(*main_, [this]() -> std::unique_ptr<PrintSurface> {
        std::string error;
        const std::string path = ProgramPath("Printed/" + std::to_string(printed_++) + ".pdf");
        return PrinterSurface::Open({QString(), QString::fromLocal8Bit(path.c_str())}, -1, error);
    }))->Register();
    poller_.start();
    if (!main_->Start())
        Fail("the program did not start");
    main_->show();
    main_->activateWindow();
    QCoreApplication::processEvents();
}

void Session::RestartProgram() {
    main_.reset();
    ResetEventLoops();
    ExpectRestart(*this);
    StartProgram();
}

void Session::Begin(const std::string& description) {
    ++steps;
    history_.push_back(description);
    // A window kept hidden between steps (Search, Preferences) is a new showing in this one.
    answered_.clear();
    stepClock_.start();
    if (model.ended)
        RestartProgram();
    history.Before(*this);
    poller_.start();
}

void Session::OnWindow(const std::string& objectName, std::function<void(QWidget&)> act) {
    windows_.push_back({objectName, std::move(act)});
}

void Session::Fail(const std::string& what) {
    failures_.push_back(what);
}

void Session::Poll() {
    // A step that waits for ever for a window nobody answers fails instead of hanging the run.
    if (stepClock_.isValid() && stepClock_.elapsed() > kStepTimeLimitMs) {
        Fail("the step did not end: a window waits that the step does not answer");
        stepClock_.invalidate();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != main_.get() && window->isVisible()) {
                if (auto* dialog = qobject_cast<QDialog*>(window))
                    dialog->reject();
                window->hide();
            }
        return;
    }
    std::erase_if(answered_, [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == main_.get() || !window->isVisible() ||
            std::find(answered_.begin(), answered_.end(), window) != answered_.end())
            continue;
        const std::string name = window->objectName().toStdString();
        if (!windows_.empty() && windows_.front().name == name) {
            answered_.push_back(window);
            const auto act = std::move(windows_.front().act);
            windows_.pop_front();
            act(*window);
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(window);
        if (IsBystander(name) || !dialog)
            continue;
        Fail("the window \"" + name + "\" opened although the step did not expect it");
        answered_.push_back(window);
        dialog->reject();
        return;
    }
}

std::string Session::History() const {
    std::string text;
    for (std::size_t i = 0; i < history_.size(); ++i)
        text += "  " + std::to_string(i + 1) + ". " + history_[i] + "\n";
    return text;
}

void Session::Finish() {
    // Windows shown at the very end of the step get their turn.
    for (int i = 0; i < 3 && !windows_.empty(); ++i)
        QCoreApplication::processEvents();
    poller_.stop();

    for (const std::string& surprise : prompt.Surprises())
        Fail(surprise);
    for (const std::string& missing : prompt.Unused())
        Fail("the question \"" + missing + "\" did not come");
    for (const PlannedWindow& window : windows_)
        Fail("the window \"" + window.name + "\" did not open");
    std::string asked;
    for (const std::string& question : prompt.Asked())
        asked += (asked.empty() ? "" : ", ") + question;
    if (!asked.empty())
        history_.back() += "   {" + asked + "}";

    history.After(*this);
    if (main_->Ended() != model.ended)
        Fail(model.ended ? "the program did not end" : "the program ended");
    else if (!model.ended) {
        CheckState();
        CheckDisplay();
    }
    CheckDisk();

    prompt.Reset();
    windows_.clear();
    if (!failures_.empty()) {
        std::string report = "\nSteps:\n" + History() + "Broken:\n";
        for (const std::string& failure : failures_)
            report += "  - " + failure + "\n";
        RC_FAIL(report);
    }
}

std::vector<WordRecord> Session::RealWords() {
    const Dictionary& dictionary = Document();
    std::vector<WordRecord> words;
    for (int row = 0; row <= dictionary.WordCount(); ++row)
        words.push_back(dictionary.Word(row));
    // A new dictionary keeps one blank row as a placeholder: it is not a word.
    if (words.size() == 1 && IsBlank(words[0]))
        words.clear();
    return words;
}

void Session::CheckState() {
    const Dictionary& dictionary = Document();
    const WordInProgress& progress = main_->Progress();
    const ProgramSettings& settings = main_->Context().settings;
    const std::vector<WordRecord> words = RealWords();
    if (words != model.words)
        Fail("the dictionary holds" + ShowWords(words) + "\n    where it must hold" +
             ShowWords(model.words));
    else if (!words.empty() && dictionary.CurrentWord() != model.current)
        Fail("CurrentWord is " + std::to_string(dictionary.CurrentWord()) + " instead of " +
             std::to_string(model.current));

    const ShownWord shown = main_->CurrentShownWord();
    if (shown.enrichedNotation != model.shown.enrichedNotation ||
        shown.gardinerNotation != model.shown.gardinerNotation ||
        shown.transliteration != model.shown.transliteration ||
        shown.meaning != model.shown.meaning || shown.comment != model.shown.comment)
        Fail("the window shows " + Show(shown) + " instead of " + Show(model.shown));

    const auto flag = [this](const char* name, bool real, bool expected) {
        if (real != expected)
            Fail(std::string(name) + " is " + (real ? "set" : "clear") + " but must be " +
                 (expected ? "set" : "clear"));
    };
    flag("NewWordFlag", progress.NewWordFlag, model.newWord);
    flag("EditWordFlag (or a pending edit)", progress.EditWordFlag || main_->Changed(),
         model.edited);
    flag("InsertFlag", progress.InsertFlag, model.insert);
    flag("DictionaryChanged", dictionary.DictionaryChanged(), model.changed);
    flag("LibraryIsBasic", settings.LibraryIsBasic, model.libraryBasic);
    flag("DirectionIsLeft", settings.DirectionIsLeft, model.directionLeft);
    flag("HasHeader", dictionary.HasHeader(), model.hasHeader);
    if (model.hasHeader && dictionary.DictionaryHeader() != model.header)
        Fail("the header is \"" + dictionary.DictionaryHeader()[0] + "\", ... instead of \"" +
             model.header[0] + "\", ...");

    // A command that made no step of the history, or one too many, shows here at once.
    if (dictionary.UndoSteps() != model.done ||
        dictionary.RedoSteps() != static_cast<int>(model.history.size()) - model.done)
        Fail("Undo can take back " + std::to_string(dictionary.UndoSteps()) + " and Redo do " +
             std::to_string(dictionary.RedoSteps()) + " steps instead of " +
             std::to_string(model.done) + " and " +
             std::to_string(model.history.size() - static_cast<std::size_t>(model.done)));

    if (dictionary.DictionaryPath() != PathOf(model.file))
        Fail("the dictionary's file is " + dictionary.DictionaryPath() + " instead of " +
             PathOf(model.file));
    const std::string caption = FromQt(main_->windowTitle());
    if (caption.find("Dictionary: " + BaseName(model.file)) == std::string::npos)
        Fail("the caption \"" + caption + "\" does not name " + BaseName(model.file));
}

void Session::CheckDisplay() {
    GlyphSlots arrangement;
    ReadEnrichedNotation(model.shown.enrichedNotation, arrangement);
    int visible = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        const QLabel* box = main_->mainGlyphPic(i);
        if (!box->isVisibleTo(main_.get()))
            continue;
        ++visible;
        // The boxes stand on the display area's canvas, which scrolls for a word too large.
        if (!box->parentWidget()->rect().contains(box->geometry()))
            Fail("glyph " + std::to_string(i) + " is drawn outside the display area");
    }
    if (visible != arrangement.FilledCount())
        Fail(std::to_string(visible) + " glyphs are drawn for the notation \"" +
             model.shown.enrichedNotation + "\"");
}

void Session::CheckDisk() {
    const QString folder = QString::fromLocal8Bit(PathOf("").c_str());
    std::vector<std::string> present;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        present.push_back(FromQt(QDir(folder).relativeFilePath(files.next())));
    // While the program runs, its dictionary's lock file lies beside the dictionary.
    const std::size_t slash = model.file.rfind('/');
    const std::string lock =
        slash == std::string::npos
            ? "." + model.file + ".lock"
            : model.file.substr(0, slash + 1) + "." + model.file.substr(slash + 1) + ".lock";
    for (const std::string& file : present)
        if (!model.disk.count(file) && (file != lock || model.ended))
            Fail("the file " + file + " was written although no save named it");
    for (const auto& [name, expected] : model.disk) {
        const std::optional<ExpectedFile> real = ReadBack(PathOf(name));
        if (!real) {
            Fail("the file " + name + " is missing or cannot be read");
            continue;
        }
        if (real->words != expected.words || real->hasHeader != expected.hasHeader ||
            (expected.hasHeader && real->header != expected.header))
            Fail("the file " + name + " holds" + ShowWords(real->words) +
                 (real->hasHeader ? "\n      with the header \"" + real->header[0] + "\"" : "") +
                 "\n    where it must hold" + ShowWords(expected.words) +
                 (expected.hasHeader ? "\n      with the header \"" + expected.header[0] + "\""
                                     : ""));
    }
}

} // namespace glyphora::testing
