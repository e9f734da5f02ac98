// The portable layout or the user's own folders, and the first start that fills the latter.
#include "core/DataFolders.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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
// start that is interrupted leaves no half-copied settings or dictionary behind. "" when
// copied, else the reason it was not.
std::string CopyShippedFile(const std::string& from, const std::string& to) {
    std::string content;
    const ReadResult read = ReadFileContents(from, content);
    if (read.status != ReadResult::Status::Ok)
        return read.systemDescription.empty() ? "it cannot be read" : read.systemDescription;
    const WriteResult written = WriteFileAtomically(to, content);
    return written.status == WriteResult::Status::Ok ? std::string() : written.systemDescription;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        if (end > begin)
            lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

// "Words.gld", "Words.gld and Greek.gld", "Words.gld, Greek.gld and Latin.gld".
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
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

std::string PrepareUserFolders(const DataFolders& folders) {
    if (folders.portable)
        return {};
    std::vector<std::string> failed; // "Words.gld and Greek.gld into FOLDER", one per folder
    std::vector<std::string> failedHere;
    std::string reason;
    const auto fail = [&](const std::string& name, const std::string& why) {
        failedHere.push_back(name);
        if (reason.empty())
            reason = why;
    };
    const auto endFolder = [&](const fs::path& folder) {
        if (!failedHere.empty())
            failed.push_back(Listed(failedHere) + " into " + folder.string());
        failedHere.clear();
    };
    std::error_code error;
    const fs::path settings = folders.settingsFile;
    fs::create_directories(settings.parent_path(), error);
    if (!Exists(folders.settingsFile) && Exists(folders.shippedSettingsFile))
        if (const std::string why =
                CopyShippedFile(folders.shippedSettingsFile, folders.settingsFile);
            !why.empty())
            fail(settings.filename().string(), why);
    endFolder(settings.parent_path());

    // Each sample dictionary comes along once: one the user deleted later stays deleted, one
    // whose copy failed comes at the next start.
    fs::path dictionaries = folders.dictionariesFolder;
    dictionaries = dictionaries.parent_path(); // without its trailing "/"
    fs::create_directories(dictionaries, error);
    const std::string record = folders.userDataFolder + "/" + kCopiedDictionariesFile;
    std::string recorded;
    ReadFileContents(record, recorded);
    std::vector<std::string> copied = LinesOf(recorded);
    const std::size_t copiedBefore = copied.size();
    std::vector<fs::path> shipped;
    fs::directory_iterator entry(folders.shippedDictionariesFolder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code fileError;
        if (entry->is_regular_file(fileError))
            shipped.push_back(entry->path());
    }
    std::sort(shipped.begin(), shipped.end());
    for (const fs::path& from : shipped) {
        const std::string name = from.filename().string();
        if (std::find(copied.begin(), copied.end(), name) != copied.end())
            continue;
        const fs::path copy = dictionaries / name;
        // A file of that name is the user's own: it stays, and the sample counts as given.
        if (Exists(copy.string())) {
            copied.push_back(name);
        } else if (const std::string why = CopyShippedFile(from.string(), copy.string());
                   why.empty()) {
            copied.push_back(name);
        } else {
            fail(name, why);
        }
    }
    if (copied.size() != copiedBefore) {
        std::string lines;
        for (const std::string& name : copied)
            lines += name + "\n";
        fs::create_directories(folders.userDataFolder, error);
        WriteFileAtomically(record, lines);
    }
    endFolder(dictionaries);
    if (failed.empty())
        return {};
    std::string text = "Glyphora could not copy its own ";
    for (std::size_t i = 0; i < failed.size(); ++i)
        text += (i == 0 ? "" : ", and ") + failed[i];
    text += ": " + reason + ". ";
    if (reason == std::strerror(ENOSPC))
        text += "The disk is full: once there is room, ";
    else
        text += "Once that is mended, ";
    return text + "the copy is made at the next start.";
}

void ApplyDataFolders(ProgramSettings& settings, const DataFolders& folders) {
    settings.DictionariesFolder = folders.dictionariesFolder;
    settings.SettingsFile = folders.settingsFile;
    settings.ImagesFolder = folders.imagesFolder;
    settings.UserDataFolder = folders.userDataFolder;
}

} // namespace glyphora
