// The dictionaries the program remembers between runs: the one in use, which opens again at the
// next start, and the list of those opened last, which the File menu offers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glyphora {

struct ProgramSettings;

/// Puts `path` first in the list (once), keeping at most kRecentDictionaries paths.
void AddRecentDictionary(std::vector<std::string>& recent, const std::string& path);
/// Takes `path` out of the list.
void RemoveRecentDictionary(std::vector<std::string>& recent, const std::string& path);

/// The file a dictionary name or path from the settings stands for, by the rule of
/// DictionaryPathFromSettings, with the settings' DictionariesFolder: none of the files the program
/// keeps for itself (the program folder, the per-user data folder and the settings file's folder,
/// outside the dictionaries folder) is taken for a dictionary, since a save would overwrite it.
std::optional<std::string> DictionaryFromSettings(const std::string& nameOrPath,
                                                  const ProgramSettings& settings);

/// The dictionary to open at start when the command line names none: the remembered full path
/// (Remembered.DictionaryPath) while that file exists, its file name is still the "Dictionary
/// Name" (so that a name edited in the settings wins) and DictionaryFromSettings accepts it, else
/// the name in the dictionaries folder. nullopt when the name is one the start cannot use: it
/// then asks for another dictionary as for a missing one.
std::optional<std::string> StartupDictionaryPath(const ProgramSettings& settings);

/// `path` made absolute against the current folder, without "." and ".." steps: the form in
/// which a dictionary is remembered, so that it opens from wherever the program starts.
std::string AbsolutePath(const std::string& path);

} // namespace glyphora
