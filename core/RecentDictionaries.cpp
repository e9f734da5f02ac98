// Remembering dictionaries by their full paths.
#include "core/RecentDictionaries.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/DictionaryCommands.h"
#include "core/DictionaryStore.h"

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

std::string StartupDictionaryPath(const std::string& dictionariesFolder, const std::string& name,
                                  const std::string& rememberedPath) {
    std::error_code error;
    if (!rememberedPath.empty() && !name.empty() && FileNameOf(rememberedPath) == name &&
        std::filesystem::is_regular_file(rememberedPath, error))
        return rememberedPath;
    return dictionariesFolder + name;
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

} // namespace glyphora
