// The word commands of the main window: New word, Insert, Edit, Duplicate, Delete, Cut, Copy,
// Paste.
#pragma once

namespace glyphora {

class MainWindow;

/// Registers the word commands with the main window; their state lives as long as the window.
void RegisterWordCommands(MainWindow& main);

} // namespace glyphora
