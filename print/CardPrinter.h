// The layout of word cards on a print document: cards in one or two columns, pages, numbers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "print/CardFonts.h"
#include "print/CardText.h"
#include "print/PrintSettings.h"
#include "print/PrintSurface.h"
#include "print/PrintedWord.h"

namespace glyphora {

/// The band at the foot of the page that holds the page number, below every card.
inline constexpr double kFootMargin = 500;
/// Between the column rule and the text on either side of it.
inline constexpr double kColumnGutter = 150;
/// Between the widest glyph group of a column and the texts.
inline constexpr double kGlyphTextGap = 300;
/// The narrowest column and the lowest card the margins must leave room for.
inline constexpr double kNarrowestColumn = 1440;
inline constexpr double kLowestCard = 720;

/// The left and right edges of what a column holds.
struct ColumnEdges {
    double left = 0;
    double right = 0;
};

/// Places word cards on one open document. A card's glyphs stand at the left of its column at
/// the glyph size chosen (half their size on screen unless chosen otherwise); its texts follow on
/// common baselines, starting at one x for the whole column (past the widest glyph group, at most
/// half the column) and wrapping at the column's right edge. Cards follow each other down a
/// column 1.4 x LineSpacing twips apart; a card that does not fit goes to the next column or page,
/// and one taller than a whole column carries its remaining lines on there. Cards are drawn when
/// their column is complete, so that every card of a column starts its text at the same x.
class CardPrinter {
public:
    explicit CardPrinter(PrintSurface& surface);
    ~CardPrinter();

    /// Print 1: the card goes below the cards already on the page.
    void PrintWord(const PrintedWord& word, const PrintSettings& settings);

    /// Print Multiple: rows first..last on pages of their own (after a page of Print 1 cards, a
    /// new page), numbered from 1 at their foot. `wordAt` shows a row and returns its card.
    /// Returns the number of pages.
    int PrintRange(int first, int last, const PrintSettings& settings,
                   const std::function<PrintedWord(int row)>& wordAt);

    /// Draws the cards not drawn yet and the last page's number; call before the document ends.
    void Finish();

    /// True while a page of cards is being filled (by Print 1 or a range).
    bool PageOpen() const { return started_; }

    /// 0 while cards go into the left column, 1 for the right one.
    int Column() const { return column_; }

private:
    struct Card;

    void Start(const PrintSettings& settings, bool numbered);
    Card MakeCard(const PrintedWord& word) const;
    void Place(Card card);
    bool Relayout(std::vector<Card>& cards, double allowance) const;
    void LayOut(Card& card, double allowance) const;
    void DrawColumn();
    void NextColumn();
    void EndPage();
    ColumnEdges Edges() const;
    double TextLeft(double allowance) const;
    double Gap() const;
    double Room() const;

    PrintSurface& surface_;
    PrintSettings settings_; ///< the layout of the page being filled
    bool started_ = false;   ///< a page is being filled
    bool numbered_ = false;  ///< its pages are numbered (Print Multiple)
    int page_ = 1;
    int column_ = 0;
    std::vector<Card> cards_; ///< the cards of the column being filled, not drawn yet
    double allowance_ = 0;    ///< the widest glyph group of that column, capped
    mutable std::optional<CardFonts> fonts_; ///< from the document's first card on
};

/// The glyph sizes a print offers, in percent of their size on screen.
inline constexpr int kSmallestGlyphSize = 25;
inline constexpr int kLargestGlyphSize = 400;
/// How much a card's glyphs are scaled from their natural size: GlyphSize as a fraction, held
/// to the sizes offered.
double GlyphScale(const PrintSettings& settings);

/// The left margin in twips: the numeric value of its text.
double LeftMarginTwips(const PrintSettings& settings);
/// The page number in the middle of the foot band, centred on `middle`.
void DrawPageNumber(PrintSurface& surface, CardFonts& fonts, int page, double middle);

/// Left edge of the right column: half the page width plus half the left margin, rounded.
double RightColumnEdge(double pageWidth, double leftMargin);
/// Where a column's cards stand: between the left margin and the right margin (as wide as the
/// left one), the rule at RightColumnEdge - 30 parting the two columns.
ColumnEdges ColumnEdgesOf(const PrintSettings& settings, int column, double pageWidth);

/// Margins that leave no room for a card, and what they may be instead.
struct NoRoom {
    enum class Margin { Left, Top } margin;
    std::string message;
};
/// Why the margins leave no room for a card on a page of this size (a column narrower than
/// kNarrowestColumn, or less than kLowestCard between the top margin and the foot band), or
/// nullopt when there is room.
std::optional<NoRoom> NoRoomForACard(const PrintSettings& settings, double pageWidth,
                                     double pageHeight);

} // namespace glyphora
