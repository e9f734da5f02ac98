// Loading a glyph list file into GlyphList and the category index.
#pragma once

#include <string>

#include "core/Prompter.h"
#include "glyphs/GlyphLibrary.h"

namespace glyphora {

/// "<AppFolder>/Lists/BasicList.csv" or ".../Extendedlist.csv".
std::string GlyphListPath(const std::string& appFolder, bool libraryIsBasic);

struct GlyphListLoad {
    enum class Status { Ok, NotFound, StoppedAtBadEntry } status = Status::Ok;
    std::string message; ///< the message shown, for NotFound and StoppedAtBadEntry
};

/// LoadGlyphList: fills `library` from the list of the chosen library. A missing file shows
/// the "was not found. The program will stop" message and a file that cannot be read a "could
/// not be read" one, both NotFound: the caller ends the program; `library` is left as it was.
///
/// More than 7000 entries, or an empty entry after the last "A1", or one whose first character
/// is not ? @ A to Z (in upper case), ends the list before that entry: StoppedAtBadEntry, with
/// a message naming the entry (program title, exclamation icon). The category index always
/// describes exactly the glyphs kept, and nothing of a list loaded before remains. A list
/// without "A1" has no monoliterals: the counting covers the whole list.
GlyphListLoad LoadGlyphList(GlyphLibrary& library, const std::string& appFolder,
                            bool libraryIsBasic, Prompter& prompt);
/// A change of library while the program runs: LoadGlyphList, except that a list that cannot be
/// read says that the library in use (`basicInUse`) stays, and leaves `library` as it was; the
/// program goes on. Returns false then.
bool SwitchGlyphList(GlyphLibrary& library, const std::string& appFolder, bool libraryIsBasic,
                     bool basicInUse, Prompter& prompt);
/// The same on text in memory: no message is shown, `message` holds it.
GlyphListLoad LoadGlyphListText(GlyphLibrary& library, const std::string& text);

/// Reads the other tools' codes of Lists/CodeAliases.csv (records of two fields: their code, our
/// code) into `library`; a half record at the end is left out. Loading a list reads the file
/// beside it, and a list without one has no aliases.
void ReadCodeAliases(GlyphLibrary& library, const std::string& text);

} // namespace glyphora
