// Remembering dictionaries by their full paths.
#include "core/RecentDictionaries.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/DictionaryCommands.h"
#include "core/ProgramSettings.h"
#include "core/SettingsFile.h"

namespace glyphora {

void AddRecentDictionary(std::vector<std::string>& recent, const std::string& path) {
    if (path.empty())
        return;
    RemoveRecentDictionary(recent, path);
    recent.insert(recent.begin(), path);
    if (recent.size() > static_cast<std::size_t>(kRecentDictionaries))
        recent.resize(static_cast<std::size_t>(kRecentDictionaries));
}

void RemoveRecentDictionary(std::vector<std::string>& recent, const std::string& path) {
    std::erase(recent, path);
}

std::optional<std::string> DictionaryFromSettings(const std::string& nameOrPath,
                                                  const ProgramSettings& settings) {
    const std::size_t slash = settings.SettingsFile.rfind('/');
    const std::string settingsFolder =
        slash == std::string::npos ? std::string() : settings.SettingsFile.substr(0, slash);
    std::optional<std::string> path;
    for (const std::string& ownFolder :
         {settings.AppFolder, settings.UserDataFolder, settingsFolder}) {
        path = DictionaryPathFromSettings(nameOrPath, settings.DictionariesFolder, ownFolder);
        if (!path)
            return std::nullopt;
    }
    return path;
}

std::optional<std::string> StartupDictionaryPath(const ProgramSettings& settings) {
    const auto named = DictionaryFromSettings(settings.DictionaryName, settings);
    if (!named)
        return std::nullopt;
    const std::string& remembered = settings.Remembered.DictionaryPath;
    std::error_code error;
    if (!remembered.empty() && FileNameOf(remembered) == settings.DictionaryName &&
        std::filesystem::is_regular_file(remembered, error) &&
        DictionaryFromSettings(remembered, settings))
        return remembered;
    return named;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

} // namespace glyphora
