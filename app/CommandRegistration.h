// Every command file's registration, run once when the main window is built.
#pragma once

namespace glyphora {

class MainWindow;

/// Registers the handlers of every command file with the main window.
void RegisterAllCommands(MainWindow& main);

} // namespace glyphora
