// The one table of the main window's controls that run commands: menu bar, pop-up menu,
// toolbar and the hidden command buttons, with their names, captions, tool tips and shortcuts.
#pragma once

#include <optional>
#include <span>

#include "app/Command.h"

namespace glyphora {

/// One row of a menu description, read in order: a Menu row opens a (sub)menu that lasts until
/// its EndMenu row; Item and Separator rows belong to the innermost open menu.
struct MenuRow {
    enum class Kind { Menu, Item, Separator, EndMenu } kind;
    const char* name = "";     ///< objectName of the menu, item or separator
    const char* caption = "";  ///< with "&" before the access key
    const char* shortcut = ""; ///< QKeySequence texts separated by "; ", "" for none
    std::optional<Command> command;
};

/// The pictures drawn for toolbar buttons when the icon theme has no fitting icon.
enum class ToolPicture {
    NewDictionary,
    OpenDictionary,
    SaveDictionary,
    PrintDictionary,
    NewWord,
    EditWord,
    DuplicateWord,
    DeleteWord,
    Find,
    FindNext,
    FindPrevious,
    RandomWord,
    CopyImage,
    SaveImage,
    Sort,
    Typewriter,
    TransTable,
    Options,
    About,
    Shuffle,
    Review,
};

/// One button cmdTool(i) of the toolbar (252 x 252 twips at Top 0 of fraToolbar).
struct ToolRow {
    int left; ///< twips from the toolbar's left edge
    const char* toolTip;
    Command command;
    const char* themeIcon; ///< freedesktop icon name, "" for our own picture only
    ToolPicture picture;
};

/// A command button of the main window (all hidden but cmdTransGuess).
struct ButtonRow {
    const char* name;
    const char* caption;
    const char* toolTip;
    std::optional<Command> command; ///< nullopt: the button runs nothing
};

/// Keys of the main window that run a command without a menu item.
struct KeyRow {
    const char* keys; ///< QKeySequence texts separated by "; "
    Command command;
};

/// The menu bar: mnuFile, mnuWord, mnuTools, mnuHelp.
std::span<const MenuRow> MenuBarRows();
/// The pop-up menu mnuFieldEdit of the display area.
std::span<const MenuRow> FieldEditMenuRows();
/// cmdTool(0..19), by index.
std::span<const ToolRow> ToolbarRows();
/// The command buttons below the designed area, cmdTransGuess last.
std::span<const ButtonRow> CommandButtonRows();
/// The window's keys for moving through the dictionary.
std::span<const KeyRow> WindowKeyRows();

} // namespace glyphora
