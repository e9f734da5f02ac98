// Every command of the main window, reached from the toolbar, the menus, buttons and keys.
#pragma once

namespace glyphora {

/// The commands the main window dispatches. Windows and command files register a handler for
/// each through MainWindow::SetCommandHandler; a command without a handler is disabled.
enum class Command {
    // Dictionary files and the program
    NewDictionary,
    OpenDictionary,
    LoadDictionary,
    MergeDictionary,
    SaveDictionary,
    SaveDictionaryAs,
    Quit,
    // Printing
    PrintOne,
    FormFeed,
    PrintMultiple,
    // Words
    NewWord,
    InsertWord,
    EditWord,
    DuplicateWord,
    DeleteWord,
    CutWord,
    CopyWord,
    PasteWord,
    StoreWord,
    FlipLeft,
    FlipRight,
    FlipInvert,
    ShowBorders,
    CopyWordImage,
    SaveWordImage,
    // Navigation
    First,
    Previous,
    Next,
    Last,
    Go,
    RandomWord,
    // Search
    Find,
    FindNext,
    FindPrevious,
    // Tools
    Sort,
    Shuffle,
    SortGardiner,
    FlipAllLeft,
    FlipAllRight,
    FlipAllInvert,
    Typewriter,
    TransTable,
    Options,
    AboutProgram,
    AboutDictionary,
    TransliterationGuess,
};

} // namespace glyphora
