// A program folder made by the test and a main window over it, with scripted prompts.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "tests/compose/FakeProgramFolder.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora::testing {

/// One record of a dictionary file, every field quoted.
std::string Record(const std::vector<std::string>& fields);

/// The settings file text.
struct SettingsText {
    std::string library = "Basic";
    std::string direction = "Left";
    std::string dictionaryName = "Words.gld";
    bool showAbout = false;
    bool showInfo = true;
    int wordZoom = 100;
    std::string Text() const;
};

class AppFixture {
public:
    /// Lists, tables, a few glyph pictures (A1 20x30, A2 10x30, G17 16x16, D21 30x10 pixels,
    /// Basic and Extended), settings without the about window, and Words.gld of three words.
    AppFixture();

    void WriteSettings(const SettingsText& settings) const;
    void WriteDictionary(const std::string& name, const std::vector<std::string>& records) const;
    std::string DictionaryPath(const std::string& name) const;
    std::string ReadFile(const std::string& relativePath) const;

    MainWindow& Create(std::vector<std::string> arguments = {});
    /// Create + Start; false when Start ended the program.
    bool Start(std::vector<std::string> arguments = {});

    FakeProgramFolder folder;
    ScriptedPrompter prompt;
    FixedClock clock;
    QueuedRandom random{{0.5}};
    std::unique_ptr<MainWindow> main;
};

/// Answers the modal windows that open (the about and information windows), in order, from
/// inside their own event loop. Each step gets the window; the names of the windows met are
/// recorded.
class ModalScript {
public:
    using Step = std::function<void(QDialog& window)>;
    ModalScript();
    void Then(Step step);
    /// A step that presses the window's button of that objectName.
    static Step Click(const char* buttonName);
    std::vector<std::string> windowsSeen;

private:
    void Poll();
    QTimer timer_;
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
};

} // namespace glyphora::testing
