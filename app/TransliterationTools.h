// The transliteration's helpers in the main window: Guess, the typewriter and the
// transliteration table.
#pragma once

#include <QObject>
#include <QPointer>

#include "dialogs/TransTable.h"

namespace glyphora {

class MainWindow;

/// The three commands, a child of the main window.
class TransliterationTools final : public QObject {
    Q_OBJECT

public:
    explicit TransliterationTools(MainWindow& main);

    /// The Guess button: the sound values of the glyphs shown go into TransLitTxt.
    void Guess();
    void OpenTypewriter();
    void OpenTransTable();

    /// The transliteration table, once opened (nullptr before).
    frmTransTable* TransTableWindow() const { return transTable_; }

private:
    MainWindow& main_;
    QPointer<frmTransTable> transTable_;
};

/// Creates the commands and registers them with the main window.
void RegisterTransliterationTools(MainWindow& main);

} // namespace glyphora
