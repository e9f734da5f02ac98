// The portable layout or the user's own folders, and the first start that fills the latter.
#include "core/DataFolders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/AtomicFile.h"
#include "core/FileIO.h"

namespace glyphora {

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// A shipped file copied for the user, through the program's one safe way of writing a file: a
// start that is interrupted leaves no half-copied settings or dictionary behind.
void CopyShippedFile(const std::string& from, const std::string& to) {
    std::string content;
    if (ReadFileContents(from, content).status == ReadResult::Status::Ok)
        WriteFileAtomically(to, content);
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // As QDir::homePath does when HOME is not set.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return "/";
}

// An XDG variable counts only when it holds an absolute path.
std::string BaseFolder(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') {
        std::string folder = value;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder;
    }
    return fallback;
}

} // namespace

bool ProgramFolderIsWritable(const std::string& appFolder) {
    if (::access(appFolder.c_str(), W_OK) != 0)
        return false;
    for (const char* folder : {"/System", "/Dictionaries"}) {
        const std::string path = appFolder + folder;
        if (Exists(path) && ::access(path.c_str(), W_OK) != 0)
            return false;
    }
    return true;
}

DataFolders PortableDataFolders(const std::string& appFolder) {
    DataFolders folders;
    folders.portable = true;
    folders.settingsFile = appFolder + "/System/Settings.gls";
    folders.dictionariesFolder = appFolder + "/Dictionaries/";
    folders.imagesFolder = appFolder + "/Images";
    folders.userDataFolder = appFolder + "/System";
    folders.shippedSettingsFile = folders.settingsFile;
    folders.shippedDictionariesFolder = folders.dictionariesFolder;
    return folders;
}

DataFolders UserDataFolders(const std::string& appFolder, const BaseFolders& base) {
    const DataFolders shipped = PortableDataFolders(appFolder);
    DataFolders folders;
    folders.portable = false;
    folders.settingsFile = base.configHome + "/" + kUserFolderName + "/Settings.gls";
    folders.userDataFolder = base.dataHome + "/" + kUserFolderName;
    folders.dictionariesFolder = folders.userDataFolder + "/Dictionaries/";
    folders.imagesFolder = base.pictures;
    folders.shippedSettingsFile = shipped.settingsFile;
    folders.shippedDictionariesFolder = shipped.dictionariesFolder;
    return folders;
}

DataFolders ChooseDataFolders(const std::string& appFolder, const BaseFolders& base) {
    return ProgramFolderIsWritable(appFolder) ? PortableDataFolders(appFolder)
                                              : UserDataFolders(appFolder, base);
}

BaseFolders BaseFoldersFromEnvironment() {
    const std::string home = HomeFolder();
    const std::string prefix = home == "/" ? "" : home;
    return {BaseFolder("XDG_CONFIG_HOME", prefix + "/.config"),
            BaseFolder("XDG_DATA_HOME", prefix + "/.local/share"), prefix + "/Pictures"};
}

void PrepareUserFolders(const DataFolders& folders) {
    if (folders.portable)
        return;
    std::error_code error;
    const fs::path settings = folders.settingsFile;
    fs::create_directories(settings.parent_path(), error);
    if (!Exists(folders.settingsFile))
        CopyShippedFile(folders.shippedSettingsFile, folders.settingsFile);

    // The sample dictionaries come along once, when the folder is made: a dictionary the user
    // deleted later stays deleted.
    fs::path dictionaries = folders.dictionariesFolder;
    dictionaries = dictionaries.parent_path(); // without its trailing "/"
    if (Exists(dictionaries) || !fs::create_directories(dictionaries, error))
        return;
    fs::directory_iterator entry(folders.shippedDictionariesFolder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code fileError;
        const fs::path copy = dictionaries / entry->path().filename();
        if (entry->is_regular_file(fileError) && !Exists(copy.string()))
            CopyShippedFile(entry->path().string(), copy.string());
    }
}

void ApplyDataFolders(ProgramSettings& settings, const DataFolders& folders) {
    settings.DictionariesFolder = folders.dictionariesFolder;
    settings.SettingsFile = folders.settingsFile;
    settings.ImagesFolder = folders.imagesFolder;
    settings.UserDataFolder = folders.userDataFolder;
}

} // namespace glyphora
