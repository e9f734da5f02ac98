// The paper estimate: an empirical fit of words per sheet against the line spacing.
#include "print/PaperEstimate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/TextCounts.h"

namespace glyphora {

int WordsPerSheet(float lineSpacing) {
    // The fit was made with the logarithm in single precision; at 200 that decides 54 or 55.
    const float logarithm = static_cast<float>(std::log10(1.4 * double(lineSpacing)));
    const double perSheet = 2 * (100.1635472 - 29.89735285 * double(logarithm)) + 0.5;
    if (!std::isfinite(perSheet))
        return 1;
    // Halves go to the even neighbour (the default rounding mode).
    return std::max(1, static_cast<int>(std::nearbyint(perSheet)));
}

int SheetsNeeded(int words, float lineSpacing, bool twoColumns) {
    float sheets = static_cast<float>(double(words) / WordsPerSheet(lineSpacing));
    if (!twoColumns)
        sheets *= 2;
    return static_cast<int>(std::ceil(sheets));
}

bool ConfirmPrint(Prompter& prompt, int words, const PrintSettings& settings) {
    std::string text = "Are you sure you want to print?\n";
    if (settings.LineSpacing > 0)
        text += "(this will require about " +
                Counted(SheetsNeeded(words, settings.LineSpacing, settings.TwoColumns), "sheet") +
                " of paper)";
    else
        text += "(the paper needed cannot be estimated for a line spacing of 0 or less)";
    return prompt.Message(text, "Confirm Print", Buttons::YesNo, Icon::Question) == Answer::Yes;
}

} // namespace glyphora
