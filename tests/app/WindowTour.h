// Every window of the program opened as a user opens it, one after the other, each handed to a
// check while it is shown: the keyboard's access keys, the screen reader's names, the German
// texts and the screenshots all walk the same windows.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "tests/app/AppFixture.h"

class QWidget;

namespace glyphora::testing {

/// A window opened, shown and laid out; `stop` names how the tour reached it ("Search",
/// "Compose > Lookup", "Main (review)").
using WindowCheck = std::function<void(QWidget& window, const QString& stop)>;

/// Opens the windows of `app` (started) in turn through the commands that open them and closes
/// each after the check: the main window, also in its review layout; Search, Sort, Preferences,
/// About, the dictionary information, Print Options, the typewriter, the transliteration table,
/// the review statistics, the user guide, the progress window; Compose and the Lookup window it
/// opens. A window added to the program gets its stop here.
class WindowTour {
public:
    explicit WindowTour(AppFixture& app) : app_(app) {}
    /// Returns the stops visited, in order; a stop whose window never appeared is missing.
    QStringList Run(const WindowCheck& check);

private:
    void Visit(const QString& stop, const QString& window, const std::function<void()>& open,
               const WindowCheck& check, const std::function<void(QWidget&)>& inside = {});

    AppFixture& app_;
    QStringList visited_;
};

} // namespace glyphora::testing
