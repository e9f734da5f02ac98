// The dictionaries the program remembers between runs: the one in use, which opens again at the
// next start, and the list of those opened last, which the File menu offers.
#pragma once

#include <string>
#include <vector>

namespace glyphora {

/// Puts `path` first in the list (once), keeping at most kRecentDictionaries paths.
void AddRecentDictionary(std::vector<std::string>& recent, const std::string& path);
/// Takes `path` out of the list.
void RemoveRecentDictionary(std::vector<std::string>& recent, const std::string& path);

/// The dictionary to open at start when the command line names none: the remembered full path
/// while that file exists and its file name is still the "Dictionary Name" (so that a name
/// edited in the settings wins), else the name in the dictionaries folder.
std::string StartupDictionaryPath(const std::string& dictionariesFolder, const std::string& name,
                                  const std::string& rememberedPath);

/// `path` made absolute against the current folder, without "." and ".." steps: the form in
/// which a dictionary is remembered, so that it opens from wherever the program starts.
std::string AbsolutePath(const std::string& path);

} // namespace glyphora
