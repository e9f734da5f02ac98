// Making and removing the private runtime folder.
#include "cli/RuntimeFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace glyphora::cli {

RuntimeFolder::RuntimeFolder() {
    if (const char* given = std::getenv("XDG_RUNTIME_DIR"); given && *given)
        return;
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "glyphora-cli-runtime-XXXXXX").string();
    // mkdtemp makes the folder for this user alone.
    if (error || !::mkdtemp(pattern.data()))
        return;
    made_ = pattern;
    ::setenv("XDG_RUNTIME_DIR", made_.c_str(), 1);
}

RuntimeFolder::~RuntimeFolder() {
    if (made_.empty())
        return;
    ::unsetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    std::filesystem::remove_all(made_, error);
}

} // namespace glyphora::cli
