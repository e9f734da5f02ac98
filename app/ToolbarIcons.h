// The toolbar's icons: the desktop theme's icon where it has a fitting one, else our own picture.
#pragma once

#include <QIcon>

#include "app/CommandTable.h"

namespace glyphora {

/// Our own picture of a toolbar button, drawn for the sizes a toolbar uses.
QIcon DrawnToolIcon(ToolPicture picture);
/// The theme's icon named in the row, with our own picture as the fallback.
QIcon ToolIcon(const ToolRow& row);

} // namespace glyphora
