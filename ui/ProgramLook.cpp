// The program's font and style sheet.
#include "ui/ProgramLook.h"

#include <QApplication>
#include <QFont>

namespace glyphora {

void UseProgramLook(QApplication& application) {
    // The windows are laid out in twips for an 8-point dialog font of Arial's widths (Debian
    // maps Arial to Liberation Sans); a wider desktop font would clip their captions.
    QApplication::setFont(QFont("Arial", 8));
    // Frames carry their caption on their top line, so that a frame as low as its option
    // buttons still shows them inside it.
    application.setStyleSheet(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.6em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");
}

} // namespace glyphora
