// The questions with buttons of their own, for prompters that have only the standard ones.
#include "core/Prompter.h"

namespace glyphora {

int Prompter::Choose(const std::string& text, const std::string& title,
                     const std::vector<std::string>& choices, Icon icon) {
    const int last = static_cast<int>(choices.size()) - 1;
    if (last <= 1) {
        const Answer answer = Message(text, title, Buttons::YesNo, icon);
        return answer == Answer::Yes ? 0 : last;
    }
    switch (Message(text, title, Buttons::YesNoCancel, icon)) {
    case Answer::Yes:
        return 0;
    case Answer::No:
        return 1;
    default:
        return last;
    }
}

} // namespace glyphora
