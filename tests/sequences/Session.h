// One run of the program for a sequence of steps: a program folder of its own, the real main
// window, the prompter and window driver that answer as each step planned, and the check of
// everything the model says after every step.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "tests/app/AppFixture.h"
#include "tests/sequences/AnsweringPrompter.h"
#include "tests/sequences/Expected.h"
#include "tests/sequences/ReviewHistory.h"

class QWidget;

namespace glyphora::testing {

/// A random source whose next value the step sets.
class SteeredRandom final : public RandomSource {
public:
    void Seed(std::uint64_t) override {}
    double Next() override { return value; }
    double value = 0.5;
};

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Starts a step: the program is started again when the last step ended it, and the plans
    /// of prompts and windows are emptied.
    void Begin(const std::string& description);
    /// Ends a step: every planned prompt and window must have come, nothing unplanned may have,
    /// and the program must be in the state `model` says. Fails the sequence otherwise.
    void Finish();

    Expected model;
    AnsweringPrompter prompt;
    SteeredRandom random;
    /// What the review database must hold.
    ReviewHistory history;

    MainWindow& Main() { return *main_; }
    Dictionary& Document() { return main_->Document(); }
    /// The words of the real dictionary (a new dictionary's blank row is none).
    std::vector<WordRecord> RealWords();

    /// Plans a window of that objectName to appear during the step; `act` answers it.
    void OnWindow(const std::string& objectName, std::function<void(QWidget&)> act);
    /// Records a broken rule; the step fails at Finish.
    void Fail(const std::string& what);

    /// The full path of a file below the dictionaries folder.
    std::string PathOf(const std::string& file) const;
    /// The full path of a file below the program folder.
    std::string ProgramPath(const std::string& relative) const;

    /// Steps run so far, with their questions: the readable form of a failing sequence.
    std::string History() const;

    /// How many times the program started in this session.
    int Starts() const { return starts_; }

    /// How many steps and sequences ran in this process.
    static long long StepsRun();
    static long long SessionsRun();

private:
    void StartProgram();
    void RestartProgram();
    void Poll();
    void CheckState();
    void CheckDisk();
    void CheckDisplay();

    AppFixture fixture_;
    std::unique_ptr<MainWindow> main_;
    struct PlannedWindow {
        std::string name;
        std::function<void(QWidget&)> act;
    };
    std::deque<PlannedWindow> windows_;
    std::vector<QPointer<QWidget>> answered_;
    QTimer poller_;
    QElapsedTimer stepClock_;
    std::vector<std::string> failures_;
    std::vector<std::string> history_;
    int printed_ = 0;
    int starts_ = 0;
};

} // namespace glyphora::testing
