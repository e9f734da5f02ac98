// The options of a multi-word print, as the Print Options window last confirmed them.
#pragma once

#include <string>

namespace glyphora {

/// How a multi-word print sets its words out.
enum class PrintLayout {
    Cards, ///< word cards in one or two columns
    Sheet, ///< a vocabulary sheet: a table of hieroglyphs, transliteration and meaning
};

/// A column of a vocabulary sheet, which may be left empty for a test.
enum class SheetColumn { None, Hieroglyphs, Transliteration, Meaning };

/// Written by the Print button of the Print Options window (PrintCancelled by every showing).
/// Before the first Print every field option is off and every number 0, so a Print 1 then
/// prints an empty line only. The print quality lives in WindowState::PrintQuality, shared with
/// the preferences window.
struct PrintSettings {
    bool PrintCancelled = true; ///< the last showing of the window ended without Print
    double FromWord = 0;        ///< first row to print
    double ToWord = 0;          ///< last row to print
    float LineSpacing = 0;      ///< percent as typed; the layout uses it in twips
    bool TwoColumns = false;
    bool PrintGlyphs = false;
    bool PrintTransliteration = false;
    bool PrintMeaning = false;
    bool PrintComment = false;
    bool PrintGardiner = false;
    std::string LeftMargin; ///< kept as typed; its numeric value is the margin in twips
    short TopMargin = 0;    ///< twips
    std::string Paper;      ///< the paper's key (PaperNamed); "" for the printer's own
    int GlyphSize = 50;     ///< glyphs at this percentage of their size on screen
    PrintLayout Layout = PrintLayout::Cards;
    SheetColumn HiddenColumn = SheetColumn::None; ///< of a vocabulary sheet
};

/// The options the Print Options window shows when it first opens (and glyphora-cli print uses
/// by default): glyphs (at half their size on screen), transliteration, meaning and comment,
/// cards in two columns, spacing 150, margins of 500 twips, the printer's paper.
inline PrintSettings FirstShownOptions() {
    PrintSettings s;
    s.PrintCancelled = false;
    s.LineSpacing = 150;
    s.TwoColumns = true;
    s.PrintGlyphs = s.PrintTransliteration = s.PrintMeaning = s.PrintComment = true;
    s.LeftMargin = "500";
    s.TopMargin = 500;
    return s;
}

} // namespace glyphora
