// The Help menu's User Guide: one window, brought forward when it is open already.
#include <filesystem>
#include <system_error>

#include "app/MainWindow.h"
#include "dialogs/UserGuide.h"
#include "ui/ScreenPlacement.h"

namespace glyphora {

void MainWindow::OpenUserGuide() {
    const std::string file = UserGuideFile(settings_.AppFolder);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        context_.prompt.Message("The user guide was not found: '" + file + "'.", "User Guide",
                                Buttons::OK, Icon::Exclamation);
        return;
    }
    if (!userGuide_) {
        auto* guide = new UserGuide(file, this);
        guide->setAttribute(Qt::WA_DeleteOnClose);
        userGuide_ = guide;
        guide->show();
        KeepOnScreen(*guide, *this);
    }
    userGuide_->show();
    userGuide_->raise();
    userGuide_->activateWindow();
}

} // namespace glyphora
