// A program folder of a benchmark's own beside the real one: its lists, pictures and fonts
// linked, and settings without the about window.
#pragma once

#include <filesystem>
#include <fstream>
#include <system_error>

namespace glyphora::bench {

/// `showInfo`: the settings show the dictionary information window at start.
inline bool MakeProgramFolder(const std::filesystem::path& given,
                              const std::filesystem::path& folder, bool showInfo) {
    namespace fs = std::filesystem;
    const fs::path real = fs::absolute(given);
    std::error_code error;
    for (const char* part : {"Lists", "Basic", "Extended", "Fonts", "Images"})
        fs::create_directory_symlink(real / part, folder / part, error);
    fs::create_directories(folder / "System");
    fs::create_directories(folder / "Dictionaries");
    std::ofstream(folder / "System/Settings.gls", std::ios::binary)
        << "Glyphora Settings: \r\n\r\nLibrary = Basic\r\nDirection = Left\r\n"
           "Dictionary Name = Words.gld\r\nShow About = False\r\nShow Dictionary Info = "
        << (showInfo ? "True" : "False") << "\r\n\r\n";
    return !error;
}

} // namespace glyphora::bench
