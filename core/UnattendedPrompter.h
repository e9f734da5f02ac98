// A prompter for runs without a user (the command-line tool, benchmarks, fuzzing): messages go to
// a sink, and every question gets the answer that changes nothing.
#pragma once

#include <functional>
#include <string>

#include "core/Prompter.h"

namespace glyphora {

class UnattendedPrompter final : public Prompter {
public:
    /// Receives the title and the text of every message; may be empty.
    using MessageSink = std::function<void(const std::string& title, const std::string& text)>;

    explicit UnattendedPrompter(MessageSink sink = {}) : sink_(std::move(sink)) {}

    /// OK for a plain message; No or Cancel for a question.
    Answer Message(const std::string& text, const std::string& title, Buttons buttons,
                   Icon icon) override;
    std::optional<std::string> Input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void Beep() override {}

    /// Number of messages shown so far.
    int Messages() const { return messages_; }

private:
    MessageSink sink_;
    int messages_ = 0;
};

} // namespace glyphora
