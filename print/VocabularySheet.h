// A vocabulary sheet a teacher hands out: a table of hieroglyphs, transliteration and meaning,
// one of its columns left blank for a test.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "print/CardFonts.h"
#include "print/PrintSettings.h"
#include "print/PrintSurface.h"
#include "print/PrintedWord.h"

namespace glyphora {

/// Lays the rows out on one open document, from a new page on: a table between the margins (as
/// wide on the right as on the left), its heading at the top of every page, a row per word with
/// its glyphs at the glyph size (or, without an arrangement, its Gardiner notation), its
/// transliteration, and its meaning with the comment in italics when the comment is chosen;
/// a rule under every row. The column of HiddenColumn is left empty, its rule a line to write
/// on. A row that does not fit goes to the next page; a row taller than a page carries its
/// remaining lines on there. Pages are numbered from 1 at their foot.
class VocabularySheet {
public:
    explicit VocabularySheet(PrintSurface& surface);

    /// Rows first..last; `wordAt` gives a row's card. Returns the number of pages.
    int PrintRange(int first, int last, const PrintSettings& settings,
                   const std::function<PrintedWord(int row)>& wordAt);

private:
    struct Row;
    struct Column {
        double left = 0;
        double right = 0;
    };

    Row MakeRow(const PrintedWord& word);
    double Height(const Row& row) const;
    void DrawHeading();
    void DrawRow(const Row& row);
    void EndPage();

    PrintSurface& surface_;
    CardFonts fonts_;
    PrintSettings settings_;
    std::array<Column, 3> columns_{}; // hieroglyphs, transliteration, meaning
    double y_ = 0;                    // the top of the next row
    double bottom_ = 0;               // where the rows must end: above the foot band
    double headingBottom_ = 0;        // where the rows of a page begin
    int page_ = 1;
};

/// The gap between two rows of a sheet, as between two cards: 1.4 x LineSpacing twips, at
/// least a little.
double SheetRowGap(const PrintSettings& settings);

} // namespace glyphora
