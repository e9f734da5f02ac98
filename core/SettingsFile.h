// The settings file System/Settings.gls: five settings looked up by key, then lines of our own
// (the dictionary's full path, the recent dictionaries, the main window's place).
#pragma once

#include <optional>
#include <string>

#include "core/FileIO.h"
#include "core/ProgramSettings.h"
#include "core/Prompter.h"

namespace glyphora {

/// The whole content of a file, or "" when it cannot be opened or read.
std::string ReadWholeFile(const std::string& path);
/// The value after the first occurrence of `key` (case-insensitive), its "=" and up to the end
/// of that line (CR LF, or a lone LF or CR as editors on other systems write), trimmed of blanks;
/// "" when absent. `complete` (when given) becomes false when the key was found but had no "="
/// after it, or no line end after that "=": the reading of settings stops there.
std::string FindSettingValue(const std::string& text, const std::string& key,
                             bool* complete = nullptr);
/// The value of a line of our own: the first line that begins, after blanks, with `key` (case
/// ignored) followed by blanks and "="; the rest of that line trimmed of blanks. Lines end in
/// LF or CR LF. Anchored at the line's start, so that no path in another value is taken for a
/// key. nullopt when no line has the key.
std::optional<std::string> FindSettingLine(const std::string& text, const std::string& key);

/// What ApplySettings made of the settings file.
enum class SettingsRead {
    Applied,    ///< the keys were applied
    NotFound,   ///< there is no file: the defaults, after the warning
    Unreadable, ///< empty, unreadable, binary, or none of the keys: the defaults, after the
                ///< warning; the file should be replaced by sound settings at shutdown
};

/// Sets the defaults, reads the file and applies the keys; warns through `prompt` when the file
/// is missing or holds no settings.
SettingsRead ApplySettings(ProgramSettings& settings, const std::string& path, Prompter& prompt);

/// The dictionary file a "Dictionary Name" from the settings stands for: a name relative to
/// `dictionariesFolder` that stays inside it, or an absolute path (one the user chose) that is
/// no file of the program's own folder `appFolder` outside its dictionaries. nullopt for a name
/// that is empty, holds a control character, climbs out with "..", or names a folder or such a
/// file: the start then asks for another dictionary as for a missing one.
std::optional<std::string> DictionaryPathFromSettings(const std::string& name,
                                                      const std::string& dictionariesFolder,
                                                      const std::string& appFolder);
/// The file's text as WriteSettings writes it: the five lines, the zoom, then those of our own
/// that have a value (RememberedSettings), then an empty line.
std::string SettingsText(const ProgramSettings& settings);
/// Writes the settings file (creating its folder, System, when missing); failures are silent
/// and never leave a damaged file. Returns true when written.
bool WriteSettings(const ProgramSettings& settings, const std::string& path,
                   const WriteFaults& faults = {});

} // namespace glyphora
