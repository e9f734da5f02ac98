// The settings file System/Settings.gls: five settings looked up by key, then lines of our own
// (the dictionary's full path, the recent dictionaries, the main window's place).
#pragma once

#include <optional>
#include <string>

#include "core/DictionaryStore.h"
#include "core/FileIO.h"
#include "core/Prompter.h"

namespace glyphora {

/// The whole content of a file, or "" when it cannot be opened or read.
std::string ReadWholeFile(const std::string& path);
/// The value after the first occurrence of `key` (case-insensitive), its "=" and up to CR LF,
/// trimmed of blanks; "" when absent. `complete` (when given) becomes false when the key was
/// found but had no "=" after it, or no CR LF after that "=": the reading of settings stops there.
std::string FindSettingValue(const std::string& text, const std::string& key,
                             bool* complete = nullptr);
/// The value of a line of our own: the first line that begins, after blanks, with `key` (case
/// ignored) followed by blanks and "="; the rest of that line trimmed of blanks. Lines end in
/// LF or CR LF. Anchored at the line's start, so that no path in another value is taken for a
/// key. nullopt when no line has the key.
std::optional<std::string> FindSettingLine(const std::string& text, const std::string& key);
/// Sets the defaults, reads the file and applies the keys; warns through `prompt` when the file
/// is missing or empty.
void ApplySettings(DictionaryStore& store, const std::string& path, Prompter& prompt);
/// The file's text as WriteSettings writes it: the five lines, then those of our own that have
/// a value (RememberedSettings), then an empty line.
std::string SettingsText(const DictionaryStore& store);
/// Writes the settings file (creating its folder, System, when missing); failures are silent
/// and never leave a damaged file. Returns true when written.
bool WriteSettings(const DictionaryStore& store, const std::string& path,
                   const WriteFaults& faults = {});

} // namespace glyphora
