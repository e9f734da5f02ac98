// The waiting of a command for a window it showed without blocking.
#pragma once

class QWidget;

namespace glyphora {

/// Runs the event loop until `window` is hidden or destroyed; other handlers keep running.
void WaitWhileVisible(QWidget* window);

} // namespace glyphora
