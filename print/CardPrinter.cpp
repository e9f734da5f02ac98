// Word cards: glyphs at half size, texts on the same line, two columns with a rule between.
#include "print/CardPrinter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "print/NumericValue.h"

namespace glyphora {

double LeftMarginTwips(const PrintSettings& settings) {
    return NumericValue(settings.LeftMargin);
}

double RightColumnEdge(double pageWidth, double leftMargin) {
    // Halves round to even, and the edge is a 16-bit value.
    const double edge = std::nearbyint(pageWidth / 2 + leftMargin / 2);
    return std::clamp(edge, double(std::numeric_limits<short>::min()),
                      double(std::numeric_limits<short>::max()));
}

void CardPrinter::PrintText(const std::string& text) {
    if (text.empty())
        return;
    surface_.DrawText(x_, y_, text);
    x_ += surface_.TextWidth(text);
}

void CardPrinter::EndLine() {
    x_ = 0;
    y_ += surface_.LineHeight();
}

void CardPrinter::PrintWord(const PrintedWord& word, const PrintSettings& settings, int column) {
    const double left = LeftMarginTwips(settings);
    const double origin = left + column * (kRightColumnOrigin - left);

    double right = 0;
    double bottom = 0;
    for (const auto& glyph : word.glyphs) {
        right = std::max(right, double(glyph.left + glyph.width));
        bottom = std::max(bottom, double(glyph.top + glyph.height));
    }
    if (settings.PrintGlyphs) {
        for (const auto& glyph : word.glyphs)
            surface_.DrawPicture(glyph.picture, origin + glyph.left / 2.0, y_ + glyph.top / 2.0,
                                 glyph.width / 2.0, glyph.height / 2.0);
        // The text line sits about half-way down the half-size glyphs.
        x_ += right / 2 + 300;
        y_ += bottom / 4 - 120;
    }

    surface_.SetFont(kTransliterationFont, 12);
    if (settings.PrintTransliteration)
        PrintText("  " + word.transliteration);
    surface_.SetFont(kPlainFont, 10);
    if (settings.PrintMeaning)
        PrintText("  " + word.meaning);
    // The comment and the notation are set off like the texts before them, so that they do
    // not run into the meaning on the card.
    if (settings.PrintComment)
        PrintText("  " + word.comment);
    if (settings.PrintGardiner)
        PrintText("  " + word.gardiner + " ");
    EndLine();
    x_ = origin;
    y_ += 1.4 * settings.LineSpacing;
}

void CardPrinter::PrintPageNumber(int page, double x2, PageNumberPlace place) {
    const std::string number = " " + std::to_string(page);
    if (place == PageNumberPlace::Foot)
        SetPosition(x2 - 60.0 * double(number.size()) - 20, surface_.PageHeight() - 240);
    else
        SetPosition(x2 - 80, surface_.PageHeight() - kFootMargin);
    PrintText(number + " ");
    EndLine();
}

void CardPrinter::PrintRange(int first, int last, const PrintSettings& settings,
                             const std::function<PrintedWord(int row)>& wordAt, int& column) {
    const double left = LeftMarginTwips(settings);
    const double top = settings.TopMargin;
    const double x2 = RightColumnEdge(surface_.PageWidth(), left);
    int page = 1;
    column = 0;
    SetPosition(left, top);

    for (int row = first; row <= last; ++row) {
        PrintWord(wordAt(row), settings, column);
        const double pageWidth = surface_.PageWidth();
        const double pageHeight = surface_.PageHeight();
        if (y_ < pageHeight - kFootMargin)
            continue;
        if (!settings.TwoColumns) {
            column = 0;
            PrintPageNumber(page, x2, PageNumberPlace::Foot);
            ++page;
            surface_.NewPage();
            SetPosition(left, top);
        } else if (column == 1) {
            column = 0;
            ++page;
            surface_.NewPage();
            SetPosition(left, top);
        } else {
            column = 1;
            // Whatever ran over from the left column is painted out before the rule.
            surface_.FillRectangle(x2 - 30, 0, pageWidth, pageHeight, kWhite);
            surface_.DrawLine(x2 - 30, 0, x2 - 30, pageHeight - kFootMargin, kBlack);
            PrintPageNumber(page, x2, PageNumberPlace::Foot);
            SetPosition(x2 + left, top);
        }
    }
    if (column == 0)
        PrintPageNumber(page, x2, PageNumberPlace::Closing);
}

} // namespace glyphora
