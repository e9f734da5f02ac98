// One cell of tab-separated text, written so that the program that reads the file gets the
// field's text back: spreadsheets and flash-card programs read quoted cells as CSV does, other
// programs take every byte as it stands.
#pragma once

#include <string>
#include <string_view>

namespace glyphora {

enum class CellStyle {
    /// A cell holding a tab, a line break or a double quote goes in double quotes, its quotes
    /// doubled (as CSV readers, Anki and spreadsheets take them); a line break (CR LF, CR or LF)
    /// is one LF inside the quotes.
    Quoted,
    /// Quoted, and a cell that starts with = + - @, a tab or a CR starts with an apostrophe, so
    /// that a spreadsheet shows it as text instead of running it as a formula.
    Guarded,
    /// No quotes and no apostrophe: a backslash, a tab, a CR and an LF are written \\ \t \r \n,
    /// so that every cell stays on its line and a reader can undo the escapes.
    Plain,
};

/// Appends the cell of a UTF-8 text.
void AppendUtf8Cell(std::string& out, std::string_view utf8, CellStyle style);
/// Appends the cell of an 8-bit text, each byte its Latin-1 character in UTF-8.
void AppendLatin1Cell(std::string& out, std::string_view latin1, CellStyle style);

} // namespace glyphora
