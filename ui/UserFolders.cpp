// QStandardPaths behind the data folders rule of the core.
#include "ui/UserFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace glyphora {

namespace {

std::string Folder(QStandardPaths::StandardLocation location) {
    return QDir::cleanPath(QStandardPaths::writableLocation(location)).toLocal8Bit().toStdString();
}

} // namespace

BaseFolders DesktopBaseFolders() {
    return {Folder(QStandardPaths::GenericConfigLocation),
            Folder(QStandardPaths::GenericDataLocation),
            Folder(QStandardPaths::PicturesLocation)};
}

DataFolders DesktopDataFolders(const std::string& appFolder) {
    return ChooseDataFolders(appFolder, DesktopBaseFolders());
}

} // namespace glyphora
