// Which control reaches which command: the menu bar, the pop-up menu, the toolbar and the
// command buttons of the main window.
#include "app/CommandTable.h"

#include <array>

namespace glyphora {

namespace {

using K = MenuRow::Kind;
using C = Command;

constexpr MenuRow Menu(const char* name, const char* caption) {
    return {K::Menu, name, caption, "", std::nullopt};
}
constexpr MenuRow Item(const char* name, const char* caption, const char* shortcut, Command c) {
    return {K::Item, name, caption, shortcut, c};
}
constexpr MenuRow Separator(const char* name) {
    return {K::Separator, name, "-", "", std::nullopt};
}
constexpr MenuRow End() {
    return {K::EndMenu, "", "", "", std::nullopt};
}

constexpr std::array kMenuBar{
    Menu("mnuFile", "&File"),
    Item("mnuNewDictionary", "&New", "", C::NewDictionary),
    Item("mnuOpen", "&Open", "Ctrl+O", C::OpenDictionary),
    // Filled with the recent dictionaries each time it opens.
    Menu("mnuRecent", "Open &Recent"),
    End(),
    Item("mnuMerge", "Mer&ge", "", C::MergeDictionary),
    Item("mnuSave", "&Save", "Ctrl+S", C::SaveDictionary),
    Item("mnuSaveAs", "Save &As", "Ctrl+Shift+S", C::SaveDictionaryAs),
    Item("mnuExport", "&Export", "", C::ExportDictionary),
    Separator("mnusep0"),
    Item("mnuPrint1", "&Print 1", "Ctrl+P", C::PrintOne),
    Item("mnuFF", "&Form Feed", "", C::FormFeed),
    Item("mnuPrintMultiple", "Print &Multiple", "", C::PrintMultiple),
    Separator("mnusep1"),
    // The desktop's key first (the menu shows it), then the program's own.
    Item("mnuQuit", "&Quit", "Ctrl+Q; Ctrl+F4", C::Quit),
    End(),

    // Ctrl+Z and Ctrl+Shift+Z reach these only outside a text box, which keeps them for its text.
    Menu("mnuEditMenu", "&Edit"),
    Item("mnuUndo", "&Undo", "Ctrl+Z", C::Undo),
    Item("mnuRedo", "&Redo", "Ctrl+Shift+Z; Ctrl+Y", C::Redo),
    End(),

    Menu("mnuWord", "&Word"),
    Item("mnuNew", "&New", "Ctrl+N", C::NewWord),
    Item("mnuInsert", "&Insert", "Ctrl+I", C::InsertWord),
    Item("mnuEdit", "&Edit", "Ctrl+E", C::EditWord),
    Separator("mnusep2"),
    Item("mnuShowBorder", "Show &Borders", "", C::ShowBorders),
    Separator("mnusep3"),
    Menu("mnuDirection", "F&lip"),
    Item("mnuLeft", "&Left", "", C::FlipLeft),
    Item("mnuRight", "&Right", "", C::FlipRight),
    Item("mnuFlip", "&Invert", "", C::FlipInvert),
    End(),
    Item("mnuDuplicate", "&Duplicate", "Ctrl+D", C::DuplicateWord),
    Item("mnuDelete", "Dele&te", "", C::DeleteWord),
    Separator("mnusep4"),
    // The desktop's clipboard keys: a text box with the focus keeps them for its own text.
    Item("cmdCut", "C&ut", "Ctrl+X", C::CutWord),
    Item("mnuCopy", "&Copy", "Ctrl+C", C::CopyWord),
    Menu("mnuCopyAs", "Copy &as"),
    Item("mnuCopyAsHieroglyphs", "Unicode &hieroglyphs", "", C::CopyAsHieroglyphs),
    Item("mnuCopyAsMdc", "&MdC text", "", C::CopyAsMdc),
    Item("mnuCopyAsTransliteration", "Unicode &transliteration", "", C::CopyAsTransliteration),
    End(),
    Item("mnuPaste", "Insert &Paste", "Ctrl+V", C::PasteWord),
    Separator("mnudash"),
    Item("mnuStore", "&Store", "", C::StoreWord),
    Separator("mnudash1"),
    Item("mnuCopyGlyphImage", "Copy Gl&yph Image", "", C::CopyWordImage),
    Item("mnuSaveGlyphImage", "Save &Glyph Image", "", C::SaveWordImage),
    Separator("mnudash2"),
    Item("mnuFind", "&Find", "Ctrl+F", C::Find),
    Item("mnuFindNext", "Find Ne&xt", "F3", C::FindNext),
    Item("mnuFindPrevious", "Find Pre&vious", "Ctrl+F3", C::FindPrevious),
    Separator("mnudash3"),
    Item("Random", "&Random", "Ctrl+R", C::RandomWord),
    End(),

    Menu("mnuView", "&View"),
    // "+" shares its key with "=" on most keyboards: Ctrl with that key zooms in either way.
    Item("mnuZoomIn", "Zoom &In", "Ctrl++; Ctrl+=", C::ZoomIn),
    Item("mnuZoomOut", "Zoom &Out", "Ctrl+-", C::ZoomOut),
    Item("mnuZoomReset", "&Reset Zoom", "Ctrl+0", C::ZoomReset),
    End(),

    Menu("mnuTools", "&Tools"),
    Item("mnuSort", "&Sort", "", C::Sort),
    Item("mnuShuffle", "S&huffle", "", C::Shuffle),
    Item("mnuSortGardiner", "Sort &Gardiner", "", C::SortGardiner),
    Menu("mnuChangeAllDir", "&Flip All"),
    Item("mnuAllFlip_0", "&Left", "", C::FlipAllLeft),
    Item("mnuAllFlip_1", "&Right", "", C::FlipAllRight),
    Item("mnuAllFlip_2", "&Invert", "", C::FlipAllInvert),
    End(),
    Item("mnuTypewriter", "T&ypewriter", "Ctrl+T", C::Typewriter),
    Item("mnuTransTable", "&Trans Table", "", C::TransTable),
    Item("mnuOptions", "&Options", "", C::Options),
    Menu("mnuAbout", "&About"),
    Item("mnuAboutProgram", "&Program", "F1", C::AboutProgram),
    Item("mnuAboutDictionary", "&Dictionary", "", C::AboutDictionary),
    End(),
    Separator("mnusepReview"),
    // Ctrl+R is Random's.
    Item("mnuReview", "&Review", "Ctrl+Shift+R", C::Review),
    Item("mnuStatistics", "Stat&istics", "", C::Statistics),
    // Ctrl+Z in a review; the menu shows no key of its own, which Edit > Undo would share.
    Item("mnuUndoRating", "&Undo Rating", "", C::UndoRating),
    Item("mnuBuryWord", "&Bury Word Until Tomorrow", "", C::BuryWord),
    Item("mnuSuspendWord", "Suspended from Re&views", "", C::SuspendWord),
    End(),

    Menu("mnuHelp", "&Help"),
    Item("mnuUserGuide", "&User Guide", "", C::UserGuide),
    Item("mnuHelpAbout", "&About Glyphora", "", C::AboutProgram),
    End(),
};

constexpr std::array kFieldEditMenu{
    Menu("mnuFieldEdit", "FieldEdit"),
    Item("mnuFieldEditWord", "&Edit Word", "", C::EditWord),
    Item("mnuFieldDuplicate", "&Duplicate", "", C::DuplicateWord),
    Item("mnuFieldFlip", "&Flip", "", C::FlipInvert),
    Item("mnuFieldCopyImage", "Copy &Image", "", C::CopyWordImage),
    Item("mnuFieldSaveImage", "&Save Image", "", C::SaveWordImage),
    End(),
};

using P = ToolPicture;

// Groups: 0-3, 4-7, 8-11, 12-13, then 14, 19, 15, 16, then 17-18; 240 twips within a group,
// 300 between groups. Button 19 came last into the array but stands between 14 and 15.
constexpr std::array kToolbar{
    ToolRow{0, "New Dictionary", C::NewDictionary, "document-new", P::NewDictionary},
    ToolRow{240, "Open Dictionary", C::OpenDictionary, "document-open", P::OpenDictionary},
    ToolRow{480, "Save Dictionary", C::SaveDictionary, "document-save", P::SaveDictionary},
    ToolRow{720, "Print Dictionary", C::PrintMultiple, "document-print", P::PrintDictionary},
    ToolRow{1020, "New Word", C::NewWord, "", P::NewWord},
    ToolRow{1260, "Edit Word", C::EditWord, "document-edit", P::EditWord},
    ToolRow{1500, "Duplicate Word", C::DuplicateWord, "", P::DuplicateWord},
    ToolRow{1740, "Delete Word", C::DeleteWord, "edit-delete", P::DeleteWord},
    ToolRow{2040, "Find Word", C::Find, "edit-find", P::Find},
    ToolRow{2280, "Find Next", C::FindNext, "", P::FindNext},
    ToolRow{2520, "Find Previous", C::FindPrevious, "", P::FindPrevious},
    ToolRow{2760, "Random Word", C::RandomWord, "", P::RandomWord},
    ToolRow{3060, "Copy Word Image", C::CopyWordImage, "", P::CopyImage},
    ToolRow{3300, "Save Word Image", C::SaveWordImage, "", P::SaveImage},
    ToolRow{3600, "Sort Dictionary", C::Sort, "view-sort-ascending", P::Sort},
    ToolRow{4080, "Show Typewriter", C::Typewriter, "input-keyboard", P::Typewriter},
    ToolRow{4320, "Show Transliteration Table", C::TransTable, "", P::TransTable},
    ToolRow{4620, "Options", C::Options, "preferences-system", P::Options},
    ToolRow{4860, "About", C::AboutProgram, "help-about", P::About},
    ToolRow{3840, "Shuffle Dictionary", C::Shuffle, "media-playlist-shuffle", P::Shuffle},
    ToolRow{5160, "Review the Words Due", C::Review, "", P::Review},
};

constexpr std::array kCommandButtons{
    ButtonRow{"CmdLoad", "Load", "Load a Dictionary", C::LoadDictionary},
    ButtonRow{"cmdDelete", "Delete", "Delete Current Word", C::DeleteWord},
    ButtonRow{"CmdSaveAs", "As", "Save the current dictionary on disk and choose a name",
              C::SaveDictionaryAs},
    ButtonRow{"cmdQuit", "Quit", "Terminate the program", C::Quit},
    ButtonRow{"cmdSort", "Sort", "Sort the Dictionary", std::nullopt},
    ButtonRow{"cmdPreferences", "Options", "Show the Option form", C::Options},
    ButtonRow{"cmdAbout", "About", "Show information about the program", C::AboutProgram},
    ButtonRow{"cmdPrint", "Print 1", "Send one word to the printer", C::PrintOne},
    ButtonRow{"cmdFF", "FF", "\"Form Feed\" print all sent words", C::FormFeed},
    ButtonRow{"cmdPrintAll", "N.", "Print selected number of words", C::PrintMultiple},
    ButtonRow{"cmdTransTable", "Trans Table", "Display the MDC Transliteration table",
              C::TransTable},
    ButtonRow{"cmdFlip", "Flip", "Invert the direction of the current Word", C::FlipInvert},
    ButtonRow{"Duplicatecmd", "Duplicate", "Duplicate Current Word", C::DuplicateWord},
    ButtonRow{"cmdStore", "Store", "Store Current Word in memory", C::StoreWord},
    ButtonRow{"cmdEdit", "Edit", "Edit current word", C::EditWord},
    ButtonRow{"NewCmd", "New", "Create New Word", C::NewWord},
    ButtonRow{"cmdSearch", "Find", "Find a Word", C::Find},
    ButtonRow{"cmdSearchNext", "Find Next", "Continue Searching", C::FindNext},
    ButtonRow{"cmdSearchPrevious", "Find Prev", "Continue Searching", C::FindPrevious},
    ButtonRow{"cmdRandom", "Random", "Display a random Word", C::RandomWord},
    ButtonRow{"cmdSave", "Save", "Save the current dictionary on disk", C::SaveDictionary},
    ButtonRow{"cmdTransGuess", "Guess", "Attempt to guess the transliteration",
              C::TransliterationGuess},
};

} // namespace

// Keys of the window that no menu shows: moving through the dictionary as a reader of pages
// would. Home and End reach the window only outside a text box, which keeps them for its text.
constexpr std::array kWindowKeys{
    KeyRow{"PgDown; Alt+Right", C::Next},
    KeyRow{"PgUp; Alt+Left", C::Previous},
    KeyRow{"Home", C::First},
    KeyRow{"End", C::Last},
};

std::span<const MenuRow> MenuBarRows() {
    return kMenuBar;
}
std::span<const MenuRow> FieldEditMenuRows() {
    return kFieldEditMenu;
}
std::span<const ToolRow> ToolbarRows() {
    return kToolbar;
}
std::span<const ButtonRow> CommandButtonRows() {
    return kCommandButtons;
}
std::span<const KeyRow> WindowKeyRows() {
    return kWindowKeys;
}

} // namespace glyphora
