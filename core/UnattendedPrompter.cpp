// Answers for runs without a user.
#include "core/UnattendedPrompter.h"

namespace glyphora {

Answer UnattendedPrompter::Message(const std::string& text, const std::string& title,
                                   Buttons buttons, Icon) {
    ++messages_;
    if (sink_)
        sink_(title, text);
    switch (buttons) {
    case Buttons::OK:
        return Answer::OK;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OKCancel:
    case Buttons::YesNoCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

} // namespace glyphora
