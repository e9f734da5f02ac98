// The one place where each command file hands its handlers to the main window.
//
// To plug in your commands: declare `void RegisterXxxCommands(MainWindow&)` in your own header
// (app/WordCommands.h, app/SearchCommands.h, app/PrintCommands.h, ...), include it here and add
// one line calling it below. Each function calls main.SetCommandHandler(Command::..., handler)
// for its commands; commands without a handler stay disabled in the menus and the toolbar.
#include "app/CommandRegistration.h"

#include "app/ExchangeCommands.h"
#include "app/FlipCommands.h"
#include "app/MainWindow.h"
#include "app/PrintCommands.h"
#include "app/ReviewMode.h"
#include "app/SearchCommands.h"
#include "app/TransliterationTools.h"
#include "app/WordCommands.h"
#include "app/WordPictureCommands.h"

namespace glyphora {

void RegisterAllCommands([[maybe_unused]] MainWindow& main) {
    RegisterWordCommands(main);
    RegisterPrintCommands(main);
    RegisterSearchCommands(main);
    RegisterFlipCommands(main);
    RegisterTransliterationTools(main);
    RegisterWordPictureCommands(main);
    RegisterReviewCommands(main);
    RegisterExchangeCommands(main);
}

} // namespace glyphora
