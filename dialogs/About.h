// The about window: the program's name, subtitle, version and author contact.
#pragma once

#include <QDialog>

#include "ui/AppContext.h"

namespace glyphora {

/// Shown modally at start (when ShowAbout) and without blocking from the menus and toolbar.
/// OK (also Escape) closes it.
class About final : public QDialog {
    Q_OBJECT

public:
    About(AppContext& context, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppContext& context_;
};

} // namespace glyphora
