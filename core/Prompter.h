// The one seam through which every message, question, input box, file dialog and beep passes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glyphora {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Warning, Question, Stop, Exclamation };
enum class Answer { OK, Cancel, Yes, No };

/// The program shows real dialogs through it; tests queue answers and record every text.
/// Texts are the program's 8-bit bytes (shown through Latin-1).
class Prompter {
public:
    virtual ~Prompter() = default;

    /// A message box; an empty title stands for the program's title.
    virtual Answer Message(const std::string& text, const std::string& title, Buttons buttons,
                           Icon icon) = 0;
    /// An input box with a prompt, a title and an offered text; nullopt when cancelled.
    virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                             const std::string& offered) = 0;
    /// The open-file dialog. `filter` is pairs of description and pattern separated by "|",
    /// e.g. "Dictionary (*.gld)|*.gld| All Files (*.*)|*.*"; the first pair is selected.
    /// Returns the chosen full path, nullopt when cancelled.
    virtual std::optional<std::string> OpenFile(const std::string& filter,
                                                const std::string& initialPath) = 0;
    /// The save-file dialog, as OpenFile.
    virtual std::optional<std::string> SaveFile(const std::string& filter,
                                                const std::string& initialPath) = 0;
    /// The system beep.
    virtual void Beep() = 0;
    /// A question with buttons of its own: `choices` are their captions from left to right, the
    /// last one the answer of Escape and the close box. Returns the index of the one pressed.
    /// Without buttons of their own, Yes stands for the first choice, No for the second and
    /// Cancel for the last (a message box with Yes and No for two choices).
    virtual int Choose(const std::string& text, const std::string& title,
                       const std::vector<std::string>& choices, Icon icon);
};

} // namespace glyphora
