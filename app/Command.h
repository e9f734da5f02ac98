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
    OpenRecentDictionary,
    ExportDictionary,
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
    CopyAsHieroglyphs,
    CopyAsMdc,
    CopyAsTransliteration,
    PasteWord,
    StoreWord,
    FlipLeft,
    FlipRight,
    FlipInvert,
    ShowBorders,
    CopyWordImage,
    SaveWordImage,
    // The history of changes
    Undo,
    Redo,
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
    // Spaced-repetition review
    Review,
    Statistics,
    UndoRating,
    BuryWord,
    SuspendWord,
    // The word display
    ZoomIn,
    ZoomOut,
    ZoomReset,
    // Help
    UserGuide,
};

/// Commands that may run while another command waits for a window it showed (New word, Edit,
/// the glyph pick): they neither change the dictionary nor move to another word.
constexpr bool RunsWhileACommandWaits(Command command) {
    switch (command) {
    case Command::CopyWord:
    case Command::CopyAsHieroglyphs:
    case Command::CopyAsMdc:
    case Command::CopyAsTransliteration:
    case Command::ExportDictionary:
    case Command::CopyWordImage:
    case Command::SaveWordImage:
    case Command::PrintOne:
    case Command::FormFeed:
    case Command::Typewriter:
    case Command::TransTable:
    case Command::AboutProgram:
    case Command::TransliterationGuess:
    case Command::ZoomIn:
    case Command::ZoomOut:
    case Command::ZoomReset:
    case Command::UserGuide:
    // The review's own: they act on the review running, or on the review history only.
    case Command::UndoRating:
    case Command::BuryWord:
    case Command::SuspendWord:
        return true;
    default:
        return false;
    }
}

} // namespace glyphora
