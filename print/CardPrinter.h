// The layout of word cards on a print document: one word, a range in columns, page numbers.
#pragma once

#include <functional>
#include <string>

#include "print/PrintSettings.h"
#include "print/PrintSurface.h"
#include "print/PrintedWord.h"

namespace glyphora {

inline constexpr const char* kTransliterationFont = "Transliteration";
inline constexpr const char* kPlainFont = "MS Sans Serif";
/// Left edge of the right column for the glyphs and the following lines of text.
inline constexpr double kRightColumnOrigin = 6200;
/// Distance from the foot of the page at which a column counts as full.
inline constexpr double kFootMargin = 500;

enum class PageNumberPlace {
    Foot,    ///< under a full page, right-aligned to the column gap
    Closing, ///< under the last page when it ends in the left column or in one column
};

/// Prints on one open document and keeps its print position: a text goes at the position and
/// moves it to the text's end; ending a line moves it to the start of the next line.
class CardPrinter {
public:
    explicit CardPrinter(PrintSurface& surface) : surface_(surface) {}

    double X() const { return x_; }
    double Y() const { return y_; }
    void SetPosition(double x, double y) { x_ = x, y_ = y; }
    void PrintText(const std::string& text);
    void EndLine();

    /// One card at the print position, in the column given (0 left, 1 right): the glyphs at
    /// half size, then the chosen texts on one line, then a gap of 1.4 x LineSpacing.
    void PrintWord(const PrintedWord& word, const PrintSettings& settings, int column);

    /// " p " and a line end, placed by the left edge `x2` of the right column.
    void PrintPageNumber(int page, double x2, PageNumberPlace place);

    /// Print Multiple on this document: rows first..last from the top of the page, columns
    /// and pages changed as they fill, a page number under each page. `column` ends where the
    /// print ended. `wordAt` shows a row and returns what it prints.
    void PrintRange(int first, int last, const PrintSettings& settings,
                    const std::function<PrintedWord(int row)>& wordAt, int& column);

private:
    PrintSurface& surface_;
    double x_ = 0;
    double y_ = 0;
};

/// The left margin in twips: the numeric value of its text.
double LeftMarginTwips(const PrintSettings& settings);
/// Left edge of the right column: half the page width plus half the left margin, rounded.
double RightColumnEdge(double pageWidth, double leftMargin);

} // namespace glyphora
