// QStandardPaths behind the data folders rule of the core.
#include "ui/UserFolders.h"

#include <QDir>
#include <QStandardPaths>
#include <utility>

namespace glyphora {

namespace {

std::string Folder(QStandardPaths::StandardLocation location) {
    return QDir::cleanPath(QStandardPaths::writableLocation(location)).toLocal8Bit().toStdString();
}

} // namespace

BaseFolders DesktopBaseFolders() {
    BaseFolders folders{Folder(QStandardPaths::GenericConfigLocation),
                        Folder(QStandardPaths::GenericDataLocation),
                        Folder(QStandardPaths::PicturesLocation)};
    // Qt passes on a relative XDG_CONFIG_HOME or XDG_DATA_HOME, which the freedesktop rules
    // say to ignore: a relative one would put the files wherever the program was started.
    const BaseFolders rules = BaseFoldersFromEnvironment();
    for (auto [folder, fallback] : {std::pair{&folders.configHome, &rules.configHome},
                                    std::pair{&folders.dataHome, &rules.dataHome},
                                    std::pair{&folders.pictures, &rules.pictures}})
        if (!folder->starts_with('/'))
            *folder = *fallback;
    return folders;
}

DataFolders DesktopDataFolders(const std::string& appFolder) {
    return ChooseDataFolders(appFolder, DesktopBaseFolders());
}

} // namespace glyphora
