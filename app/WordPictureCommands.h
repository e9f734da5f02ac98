// The word picture commands of the main window: Copy and Save word image (Word menu and the
// pop-up menu of the fields) and Show Borders around the glyph boxes.
#pragma once

#include <QObject>

namespace glyphora {

class MainWindow;

/// The word picture commands and whether the borders are shown, a child of the main window.
class WordPictureCommands final : public QObject {
public:
    explicit WordPictureCommands(MainWindow& main);

    /// Hands the three commands to the main window; Show Borders is a checkable item.
    void Register();

    void CopyImage();
    void SaveImage();
    void ShowBorders();

private:
    MainWindow& main_;
    bool borders_ = false;
};

/// Registers the word picture commands with the main window; their state lives as long as it.
void RegisterWordPictureCommands(MainWindow& main);

} // namespace glyphora
