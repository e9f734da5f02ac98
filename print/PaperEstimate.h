// How many sheets a multi-word print needs, and the question that announces it.
#pragma once

#include "core/Prompter.h"
#include "print/PrintSettings.h"

namespace glyphora {

/// Words that fit on one sheet in two columns at a line spacing above 0 (62 at 150, 73 at 100);
/// at least 1, however wide the spacing.
int WordsPerSheet(float lineSpacing);

/// Sheets for `words` words, twice as many in one column; a part sheet counts as a sheet.
int SheetsNeeded(int words, float lineSpacing, bool twoColumns);

/// Asks "Confirm Print" with the estimate for `words` words; with a line spacing of 0 or less
/// the paper cannot be estimated and the question says so. True on Yes.
bool ConfirmPrint(Prompter& prompt, int words, const PrintSettings& settings);

} // namespace glyphora
