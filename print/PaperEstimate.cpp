// The confirmation of a multi-word print.
#include "print/PaperEstimate.h"

#include <string>

#include "core/TextCounts.h"

namespace glyphora {

bool ConfirmPrint(Prompter& prompt, std::optional<int> sheets) {
    std::string text = "Are you sure you want to print?\n";
    if (sheets)
        text += "(this will require about " + Counted(*sheets, "sheet") + " of paper)";
    else
        text += "(the paper needed cannot be counted)";
    return prompt.Message(text, "Confirm Print", Buttons::YesNo, Icon::Question) == Answer::Yes;
}

} // namespace glyphora
