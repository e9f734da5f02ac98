// The program's prompts as real Qt message boxes, input boxes and file dialogs.
#pragma once

#include <string>

#include "core/Prompter.h"

#include <QString>

class QWidget;

namespace glyphora {

class QtPrompter final : public Prompter {
public:
    /// `programTitle` is used for messages without a title of their own.
    QtPrompter(QWidget* parent, std::string programTitle)
        : parent_(parent), programTitle_(std::move(programTitle)) {}

    Answer Message(const std::string& text, const std::string& title, Buttons buttons,
                   Icon icon) override;
    std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                     const std::string& offered) override;
    std::optional<std::string> OpenFile(const std::string& filter,
                                        const std::string& initialPath) override;
    std::optional<std::string> SaveFile(const std::string& filter,
                                        const std::string& initialPath) override;
    void Beep() override;
    int Choose(const std::string& text, const std::string& title,
               const std::vector<std::string>& choices, Icon icon) override;

    void SetParent(QWidget* parent) { parent_ = parent; }

private:
    QWidget* parent_;
    std::string programTitle_;
};

/// "Desc (*.gld)|*.gld| All (*.*)|*.*" as a Qt filter list "Desc (*.gld);;All (*.*)".
QString ToQtFilter(const std::string& filter);

} // namespace glyphora
