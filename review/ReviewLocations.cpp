// The review database's place and the dictionaries' names in it.
#include "review/ReviewLocations.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace glyphora::review {

namespace {

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.local/share";
}

} // namespace

std::string DefaultReviewDatabasePath(const std::string& appFolder) {
    const std::string system = appFolder + "/System";
    std::error_code error;
    if (!appFolder.empty() && std::filesystem::is_directory(system, error) &&
        ::access(system.c_str(), W_OK) == 0)
        return system + "/reviews.sqlite3";
    return UserDataFolder() + "/Glyphora/reviews.sqlite3";
}

std::string DictionaryIdentity(const std::string& dictionaryPath) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(dictionaryPath, error);
    if (error)
        return dictionaryPath;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal().string() : resolved.string();
}

} // namespace glyphora::review
