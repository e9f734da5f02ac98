// The review database's place and the dictionaries' names in it.
#include "review/ReviewLocations.h"

#include <filesystem>
#include <system_error>

#include "core/DataFolders.h"

namespace glyphora::review {

std::string ReviewDatabaseIn(const std::string& userDataFolder) {
    return userDataFolder + "/reviews.sqlite3";
}

std::string DefaultReviewDatabasePath(const std::string& appFolder) {
    return ReviewDatabaseIn(
        ChooseDataFolders(appFolder, BaseFoldersFromEnvironment()).userDataFolder);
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
