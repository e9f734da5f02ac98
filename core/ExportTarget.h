// Where a file that is no dictionary (an export, a picture, a PDF document) may be written: never
// over the dictionary being worked on, nor over any other file that holds words.
#pragma once

#include <optional>
#include <string>

#include "core/Prompter.h"

namespace glyphora {

/// Why a file that is not a dictionary must not be written at `target`, as a message for the
/// user, or nullopt when it may. `openDictionary` is the path of the dictionary in memory (the
/// input of a command-line tool), "" when there is none. Refused: the same file as
/// `openDictionary` (also under another name, through a link), and an existing file whose text
/// reads as a dictionary with at least one word, or as the header of one. A file that cannot be
/// read, is empty or holds anything else (an earlier export, a picture) may be replaced.
std::optional<std::string> ExportTargetProblem(const std::string& target,
                                               const std::string& openDictionary);

/// The save-file dialog for such a file (`filter` and `proposed` as Prompter::SaveFile takes
/// them): a name that ExportTargetProblem refuses is refused with its message (titled `title`)
/// and the dialog comes back. `extension` (".pdf"), when not empty, is added to a name chosen
/// without one. nullopt when the dialog was cancelled.
std::optional<std::string> ChooseExportTarget(Prompter& prompt, const std::string& filter,
                                              const std::string& proposed,
                                              const std::string& openDictionary,
                                              const std::string& title,
                                              const std::string& extension = "");

} // namespace glyphora
