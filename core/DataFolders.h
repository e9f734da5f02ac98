// Where the program keeps the files it writes. A program folder the user may write to keeps
// everything beside the program (portable use: a folder on a stick, a build folder). An installed
// program folder is shared by every user of the machine and read-only to them: each user then
// gets settings, dictionaries, pictures and per-user stores in the freedesktop base folders,
// while the glyph pictures, lists, tables and fonts are still read from the program folder.
#pragma once

#include <string>

#include "core/ProgramSettings.h"

namespace glyphora {

/// The name of the program's own folder inside the user's base folders.
inline constexpr const char* kUserFolderName = "Glyphora";

/// The user's freedesktop base folders, absolute, without a trailing "/".
struct BaseFolders {
    std::string configHome; ///< $XDG_CONFIG_HOME, else ~/.config
    std::string dataHome;   ///< $XDG_DATA_HOME, else ~/.local/share
    std::string pictures;   ///< the user's Pictures folder
};

/// Where each kind of file the program writes lives.
struct DataFolders {
    bool portable = true;
    std::string settingsFile;       ///< the settings file read at start and written at the end
    std::string dictionariesFolder; ///< DictionariesFolder, with a trailing "/"
    std::string imagesFolder;       ///< where Save word image offers to write, no trailing "/"
    /// Stores of the program's own beside the dictionaries (a review database, say): the
    /// program folder's System folder, or $XDG_DATA_HOME/Glyphora. No trailing "/".
    std::string userDataFolder;
    /// What a user's folders start from on the first start: the program folder's own.
    std::string shippedSettingsFile;
    std::string shippedDictionariesFolder;
};

/// True when the program may write its portable layout: the program folder and those of its
/// System and Dictionaries folders that exist are writable by this process.
bool ProgramFolderIsWritable(const std::string& appFolder);

/// Everything beside the program: System/Settings.gls, Dictionaries/, Images/, System/.
DataFolders PortableDataFolders(const std::string& appFolder);
/// Everything in the user's base folders: $XDG_CONFIG_HOME/Glyphora/Settings.gls,
/// $XDG_DATA_HOME/Glyphora/Dictionaries/, the Pictures folder, $XDG_DATA_HOME/Glyphora.
DataFolders UserDataFolders(const std::string& appFolder, const BaseFolders& base);
/// The rule itself: portable when the program folder is writable, the user's folders otherwise.
DataFolders ChooseDataFolders(const std::string& appFolder, const BaseFolders& base);

/// The base folders as the freedesktop base directory rules derive them from XDG_CONFIG_HOME,
/// XDG_DATA_HOME and HOME (a value that is not an absolute path is ignored), for the tools that
/// do without Qt; the program asks QStandardPaths, which follows the same rules. The Pictures
/// folder is ~/Pictures here.
BaseFolders BaseFoldersFromEnvironment();

/// The file in the user's data folder that names the shipped dictionaries already copied for
/// the user, one a line.
inline constexpr const char* kCopiedDictionariesFile = "CopiedDictionaries.txt";

/// At every start of a user with their own folders: creates the settings and dictionaries
/// folders and copies into them the shipped settings file when the user has none, and each
/// shipped dictionary never copied before (kCopiedDictionariesFile remembers them), never
/// replacing a file the user has: a sample the user deleted stays deleted, one whose copy
/// failed (a full disk) is copied at a later start. Nothing happens in the portable layout.
/// Returns the message for the user when a copy failed, naming the files, the folder and the
/// reason; "" when all went well.
std::string PrepareUserFolders(const DataFolders& folders);

/// Puts the folders into the settings: DictionariesFolder, SettingsFile, ImagesFolder and
/// UserDataFolder.
void ApplyDataFolders(ProgramSettings& settings, const DataFolders& folders);

} // namespace glyphora
