// The about window: the program's name, subtitle, version, author contact and licence.
#pragma once

#include <QDialog>
#include <QPointer>

#include "ui/AppContext.h"

namespace glyphora {

/// Shown modally at start (when ShowAbout) and without blocking from the menus and toolbar.
/// OK (also Escape) closes it; Licences shows the licence files of the program folder, About Qt
/// the toolkit's own window.
class About final : public QDialog {
    Q_OBJECT

public:
    About(AppContext& context, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
    QPointer<QDialog> licences_;
};

} // namespace glyphora
