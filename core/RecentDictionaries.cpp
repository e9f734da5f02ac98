// Remembering dictionaries by their full paths.
#include "core/RecentDictionaries.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/DictionaryCommands.h"
#include "core/DictionaryStore.h"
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
                                                  const DictionaryStore& store) {
    const std::size_t slash = store.SettingsFile.rfind('/');
    const std::string settingsFolder =
        slash == std::string::npos ? std::string() : store.SettingsFile.substr(0, slash);
    std::optional<std::string> path;
    for (const std::string& ownFolder : {store.AppFolder, store.UserDataFolder, settingsFolder}) {
        path = DictionaryPathFromSettings(nameOrPath, store.DictionariesFolder, ownFolder);
        if (!path)
            return std::nullopt;
    }
    return path;
}

std::optional<std::string> StartupDictionaryPath(const DictionaryStore& store) {
    const auto named = DictionaryFromSettings(store.DictionaryName, store);
    if (!named)
        return std::nullopt;
    const std::string& remembered = store.Remembered.DictionaryPath;
    std::error_code error;
    if (!remembered.empty() && FileNameOf(remembered) == store.DictionaryName &&
        std::filesystem::is_regular_file(remembered, error) &&
        DictionaryFromSettings(remembered, store))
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
