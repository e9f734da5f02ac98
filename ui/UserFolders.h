// The data folders of the program as it runs on a desktop: the portable layout in a writable
// program folder, else the user's base folders as QStandardPaths finds them.
#pragma once

#include <string>

#include "core/DataFolders.h"

namespace glyphora {

/// The user's base folders from QStandardPaths (freedesktop rules, xdg-user-dirs' Pictures).
BaseFolders DesktopBaseFolders();

/// ChooseDataFolders with DesktopBaseFolders: what the program uses for `appFolder`.
DataFolders DesktopDataFolders(const std::string& appFolder);

} // namespace glyphora
