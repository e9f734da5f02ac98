// A prompter for tests: answers come from a queue, every prompt is recorded with its texts.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Prompter.h"

namespace glyphora::testing {

struct PromptRecord {
    enum class Kind { Message, Input, OpenFile, SaveFile, Beep } kind;
    std::string text;  ///< message text, input prompt, or file filter
    std::string title; ///< message or input title, or the initial path of a file dialog
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
};

class ScriptedPrompter final : public Prompter {
public:
    // Queue the answers in the order the prompts will come.
    void QueueAnswer(Answer a) { answers_.push_back(a); }
    void QueueInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void QueueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

    Answer Message(const std::string& text, const std::string& title, Buttons buttons,
                   Icon icon) override {
        records.push_back({PromptRecord::Kind::Message, text, title, buttons, icon});
        if (whileShown)
            whileShown();
        if (answers_.empty())
            return DefaultAnswer(buttons);
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& offered) override {
        records.push_back(
            {PromptRecord::Kind::Input, prompt, title, Buttons::OKCancel, Icon::None});
        if (inputs_.empty())
            return offered;
        auto t = inputs_.front();
        inputs_.pop_front();
        return t;
    }
    std::optional<std::string> OpenFile(const std::string& filter,
                                        const std::string& initialPath) override {
        records.push_back({PromptRecord::Kind::OpenFile, filter, initialPath});
        return NextFile();
    }
    std::optional<std::string> SaveFile(const std::string& filter,
                                        const std::string& initialPath) override {
        records.push_back({PromptRecord::Kind::SaveFile, filter, initialPath});
        return NextFile();
    }
    void Beep() override { records.push_back({PromptRecord::Kind::Beep, "", ""}); }
    /// A choice queued with QueueChoice is taken first; else the queued answers stand for the
    /// choices as Prompter's own Choose says (Yes the first, No the second, Cancel the last).
    int Choose(const std::string& text, const std::string& title,
               const std::vector<std::string>& choices, Icon icon) override {
        if (choices_.empty())
            return Prompter::Choose(text, title, choices, icon);
        records.push_back({PromptRecord::Kind::Message, text, title, Buttons::YesNoCancel, icon});
        const int choice = choices_.front();
        choices_.pop_front();
        return choice;
    }
    void QueueChoice(int choice) { choices_.push_back(choice); }

    /// Texts of the message boxes shown, in order.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& r : records)
            if (r.kind == PromptRecord::Kind::Message)
                out.push_back(r.text);
        return out;
    }
    int Beeps() const {
        int n = 0;
        for (const auto& r : records)
            n += r.kind == PromptRecord::Kind::Beep;
        return n;
    }
    bool AllAnswersUsed() const {
        return answers_.empty() && inputs_.empty() && files_.empty() && choices_.empty();
    }

    std::vector<PromptRecord> records;
    /// Called while each message is up, for tests that look at what the windows show then.
    std::function<void()> whileShown;

private:
    // Unscripted questions get the answer that changes nothing.
    static Answer DefaultAnswer(Buttons b) {
        switch (b) {
        case Buttons::OK:
            return Answer::OK;
        case Buttons::OKCancel:
            return Answer::Cancel;
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::YesNoCancel:
            return Answer::Cancel;
        }
        return Answer::Cancel;
    }
    std::optional<std::string> NextFile() {
        if (files_.empty())
            return std::nullopt;
        auto f = files_.front();
        files_.pop_front();
        return f;
    }
    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> files_;
    std::deque<int> choices_;
};

/// A clock that says what the test wants.
class FixedClock final : public Clock {
public:
    double seconds = 36000.5;
    CalendarDate date{2026, 12, 18};
    double SecondsSinceMidnight() override { return seconds; }
    CalendarDate Today() override { return date; }
};

/// Returns the queued numbers in turn, then repeats the last one.
class QueuedRandom final : public RandomSource {
public:
    explicit QueuedRandom(std::vector<double> values) : values_(std::move(values)) {}
    void Seed(std::uint64_t seed) override { lastSeed = seed; }
    double Next() override {
        if (values_.empty())
            return 0.0;
        const double v = values_[next_ < values_.size() ? next_ : values_.size() - 1];
        ++next_;
        return v;
    }
    std::uint64_t lastSeed = 0;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

} // namespace glyphora::testing
