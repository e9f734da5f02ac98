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
/// the "was not found. The program will stop" message (the caller ends the program).
GlyphListLoad LoadGlyphList(GlyphLibrary& library, const std::string& appFolder,
                            bool libraryIsBasic, Prompter& prompt);
/// The same on text in memory (no message shown).
GlyphListLoad LoadGlyphListText(GlyphLibrary& library, const std::string& text);

} // namespace glyphora
