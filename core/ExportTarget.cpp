// The check every writer of exports, pictures and documents runs before it replaces a file.
#include "core/ExportTarget.h"

#include <sys/stat.h>

#include "core/DictionaryCommands.h"
#include "core/DictionaryFile.h"
#include "core/FileIO.h"
#include "core/FileIdentity.h"

namespace glyphora {
namespace {

// Enough of a file to see its first words; a dictionary shows what it is on its first lines.
constexpr std::size_t kLookedAtBytes = 256 * 1024;

constexpr const char* kOnlySave = "Choose another name: only a save of the dictionary writes over "
                                  "a dictionary.";

// The same file: one inode when both exist (a hard or symbolic link is the file itself), else
// the same path once links and "." and ".." are resolved.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return ResolvedPath(a) == ResolvedPath(b);
}

// A beginning cut at its last line end, so that a record cut in two does not count as a failure
// of the words before it.
std::string_view WholeLines(std::string_view text, bool truncated) {
    if (!truncated)
        return text;
    const std::size_t end = text.rfind('\n');
    return end == std::string_view::npos ? text : text.substr(0, end + 1);
}

} // namespace

std::optional<std::string> ExportTargetProblem(const std::string& target,
                                               const std::string& openDictionary) {
    if (!openDictionary.empty() && SameFile(target, openDictionary))
        return FileNameOf(target) + " is the dictionary you are working on. " + kOnlySave;
    std::string text;
    const ReadResult read = ReadFileContents(target, text, kLookedAtBytes);
    if (read.status != ReadResult::Status::Ok ||
        !ReadsAsDictionary(WholeLines(text, read.truncated)))
        return std::nullopt;
    return FileNameOf(target) + " in " + ResolvedPath(FolderOf(target)) + " holds a dictionary. " +
           kOnlySave;
}

std::optional<std::string> ChooseExportTarget(Prompter& prompt, const std::string& filter,
                                              const std::string& proposed,
                                              const std::string& openDictionary,
                                              const std::string& title,
                                              const std::string& extension) {
    std::string offered = proposed;
    for (;;) {
        std::optional<std::string> chosen = prompt.SaveFile(filter, offered);
        if (!chosen || chosen->empty())
            return std::nullopt;
        if (!extension.empty() && FileNameOf(*chosen).find('.') == std::string::npos)
            *chosen += extension;
        const std::optional<std::string> problem = ExportTargetProblem(*chosen, openDictionary);
        if (!problem)
            return chosen;
        prompt.Message(*problem, title, Buttons::OK, Icon::Exclamation);
        offered = *chosen;
    }
}

} // namespace glyphora
