// The look every window is laid out for, set once for the whole program (and for the tests that
// look at the windows as the user sees them).
#pragma once

class QApplication;

namespace glyphora {

/// The 8-point dialog font of Arial's widths the windows are measured in twips for, and frames
/// that carry their caption on their top line.
void UseProgramLook(QApplication& application);

} // namespace glyphora
