// The question that announces a multi-word print and the paper it takes.
#pragma once

#include <optional>

#include "core/Prompter.h"

namespace glyphora {

/// Asks "Confirm Print" with the sheets the print will take: the pages its layout makes
/// (CountPages), one sheet each; nullopt when they could not be counted (no printer to measure
/// on), which the question says. True on Yes.
bool ConfirmPrint(Prompter& prompt, std::optional<int> sheets);

} // namespace glyphora
