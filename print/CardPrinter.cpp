// Word cards: glyphs at half size, texts on common baselines beside them, wrapped inside their
// column, columns and pages filled in order, page numbers in the band at the foot.
#include "print/CardPrinter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "print/NumericValue.h"

namespace glyphora {

namespace {

// Text that cannot stand beside glyphs wider than the column's text start goes below them.
constexpr double kTextBelowGlyphsGap = 60;

bool SameLayout(const PrintSettings& a, const PrintSettings& b) {
    return LeftMarginTwips(a) == LeftMarginTwips(b) && a.TopMargin == b.TopMargin &&
           a.TwoColumns == b.TwoColumns && a.LineSpacing == b.LineSpacing &&
           a.PrintGlyphs == b.PrintGlyphs && a.GlyphSize == b.GlyphSize;
}

std::vector<TextRun> CardRuns(const PrintedWord& word, const PrintSettings& settings) {
    // Each text is set off by two blanks, which a line start drops.
    std::vector<TextRun> runs;
    if (settings.PrintTransliteration)
        runs.push_back({CardFont::Transliteration, "  " + word.transliteration});
    if (settings.PrintMeaning)
        runs.push_back({CardFont::Plain, "  " + Utf8OfLatin1(word.meaning)});
    if (settings.PrintComment)
        runs.push_back({CardFont::Comment, "  " + Utf8OfLatin1(word.comment)});
    if (settings.PrintGardiner)
        runs.push_back({CardFont::Plain, "  " + Utf8OfLatin1(word.gardiner) + " "});
    return runs;
}

} // namespace

struct CardPrinter::Card {
    PrintedWord word;
    std::vector<TextRun> runs;
    bool glyphs = false;
    double naturalWidth = 0; ///< the glyph group at half size
    double naturalHeight = 0;

    // Laid out for a column and its text start:
    double shrink = 1; ///< below 1 for a group larger than the column
    double groupWidth = 0;
    double groupHeight = 0;
    std::vector<TextLine> lines;
    double glyphTop = 0;
    double textTop = 0;
    double height = 0;
};

double GlyphScale(const PrintSettings& settings) {
    return std::clamp(settings.GlyphSize, kSmallestGlyphSize, kLargestGlyphSize) / 100.0;
}

double LeftMarginTwips(const PrintSettings& settings) {
    return NumericValue(settings.LeftMargin);
}

double RightColumnEdge(double pageWidth, double leftMargin) {
    // Halves round to even, and the edge is a 16-bit value.
    const double edge = std::nearbyint(pageWidth / 2 + leftMargin / 2);
    return std::clamp(edge, double(std::numeric_limits<short>::min()),
                      double(std::numeric_limits<short>::max()));
}

ColumnEdges ColumnEdgesOf(const PrintSettings& settings, int column, double pageWidth) {
    const double left = LeftMarginTwips(settings);
    const double right = pageWidth - left;
    if (!settings.TwoColumns)
        return {left, right};
    const double rule = RightColumnEdge(pageWidth, left) - 30;
    return column == 0 ? ColumnEdges{left, rule - kColumnGutter}
                       : ColumnEdges{rule + kColumnGutter, right};
}

std::optional<NoRoom> NoRoomForACard(const PrintSettings& chosen, double pageWidth,
                                     double pageHeight) {
    // A vocabulary sheet is one table between the margins.
    PrintSettings settings = chosen;
    if (settings.Layout == PrintLayout::Sheet)
        settings.TwoColumns = false;
    const auto within = [](NoRoom::Margin margin, const char* name, double highest) {
        return NoRoom{margin, std::string("The ") + name +
                                  " margin leaves no room for a card: on this paper it can be "
                                  "from 0 to " +
                                  std::to_string(static_cast<long long>(highest)) + " twips."};
    };
    const NoRoom noPaper{NoRoom::Margin::Left, "This paper leaves no room for a card."};
    const auto leftFits = [&](double left) {
        PrintSettings s = settings;
        s.LeftMargin = std::to_string(left);
        for (int column = 0; column <= (s.TwoColumns ? 1 : 0); ++column) {
            const ColumnEdges edges = ColumnEdgesOf(s, column, pageWidth);
            if (edges.right - edges.left < kNarrowestColumn)
                return false;
        }
        return true;
    };
    if (!leftFits(0))
        return noPaper;
    const double left = LeftMarginTwips(settings);
    if (left < 0 || !leftFits(left)) {
        // The widest margin that still fits, in whole twips.
        double fits = 0;
        double tooWide = pageWidth;
        while (tooWide - fits > 1) {
            const double middle = std::floor((fits + tooWide) / 2);
            (leftFits(middle) ? fits : tooWide) = middle;
        }
        return within(NoRoom::Margin::Left, "left", fits);
    }
    const double highestTop = std::floor(pageHeight - kFootMargin - kLowestCard);
    if (highestTop < 0)
        return noPaper;
    if (settings.TopMargin < 0 || settings.TopMargin > highestTop)
        return within(NoRoom::Margin::Top, "top", highestTop);
    return std::nullopt;
}

CardPrinter::CardPrinter(PrintSurface& surface) : surface_(surface) {}
CardPrinter::~CardPrinter() = default;

ColumnEdges CardPrinter::Edges() const {
    return ColumnEdgesOf(settings_, column_, surface_.PageWidth());
}

double CardPrinter::TextLeft(double allowance) const {
    return Edges().left + (allowance > 0 ? allowance + kGlyphTextGap : 0);
}

double CardPrinter::Gap() const {
    // A negative spacing would lay cards over each other.
    return std::max(0.0, 1.4 * double(settings_.LineSpacing));
}

double CardPrinter::Room() const {
    return surface_.PageHeight() - kFootMargin - settings_.TopMargin;
}

void CardPrinter::LayOut(Card& card, double allowance) const {
    const ColumnEdges edges = Edges();
    card.shrink = 1;
    if (card.glyphs) {
        const double columnWidth = std::max(edges.right - edges.left, 1.0);
        if (card.naturalWidth > columnWidth)
            card.shrink = columnWidth / card.naturalWidth;
        if (card.naturalHeight * card.shrink > Room() && Room() > 0)
            card.shrink = Room() / card.naturalHeight;
    }
    card.groupWidth = card.naturalWidth * card.shrink;
    card.groupHeight = card.naturalHeight * card.shrink;

    const double textLeft = TextLeft(allowance);
    // More lines than a column holds are not needed: the card moves on or carries on anyway.
    const auto mostLines = static_cast<std::size_t>(std::max(Room(), 0.0) / fonts_->Pitch()) + 2;
    card.lines = WrapText(card.runs, edges.right - textLeft, fonts_->Measure(), mostLines);
    const double textHeight = double(card.lines.size()) * fonts_->Pitch();
    card.glyphTop = card.textTop = 0;
    if (!card.glyphs) {
        // A card with nothing to print still takes its line, as a line feed does.
        card.height = std::max(textHeight, fonts_->Pitch());
    } else if (card.groupWidth > allowance + 0.5) {
        card.textTop =
            card.lines.empty() ? card.groupHeight : card.groupHeight + kTextBelowGlyphsGap;
        card.height = card.textTop + textHeight;
    } else {
        // The first line of text and the glyph group share their middle.
        if (card.groupHeight >= fonts_->Pitch())
            card.textTop = (card.groupHeight - fonts_->Pitch()) / 2;
        else
            card.glyphTop = (fonts_->Pitch() - card.groupHeight) / 2;
        card.height = std::max(card.glyphTop + card.groupHeight, card.textTop + textHeight);
    }
}

bool CardPrinter::Relayout(std::vector<Card>& cards, double allowance) const {
    double total = 0;
    for (Card& card : cards) {
        LayOut(card, allowance);
        total += card.height;
    }
    total += Gap() * double(cards.size() - 1);
    return total <= Room();
}

void CardPrinter::Place(Card card) {
    const ColumnEdges edges = Edges();
    const double cap = (edges.right - edges.left) / 2;
    double allowance = allowance_;
    if (card.glyphs)
        allowance = std::max(allowance, std::min(card.naturalWidth, cap));
    std::vector<Card> column = cards_;
    column.push_back(card);
    if (Relayout(column, allowance)) {
        cards_ = std::move(column);
        allowance_ = allowance;
        return;
    }
    if (!cards_.empty()) {
        DrawColumn();
        NextColumn();
        Place(std::move(card));
        return;
    }
    // Alone and still taller than the column: the lines that fit stay here, the rest carries
    // on at the top of the next column. At least the glyphs or one line stay, so that every
    // column takes something.
    Card head = std::move(column.back());
    std::size_t keep = 0;
    while (keep < head.lines.size() && head.textTop + double(keep + 1) * fonts_->Pitch() <= Room())
        ++keep;
    if (keep == 0 && !head.glyphs)
        keep = 1;
    if (keep >= head.lines.size()) {
        cards_ = {std::move(head)};
        allowance_ = allowance;
        return;
    }
    Card rest;
    rest.runs = RunsFrom(head.runs, head.lines[keep]);
    head.lines.resize(keep);
    head.height =
        std::max(head.glyphTop + head.groupHeight, head.textTop + double(keep) * fonts_->Pitch());
    cards_ = {std::move(head)};
    allowance_ = allowance;
    DrawColumn();
    NextColumn();
    Place(std::move(rest));
}

void CardPrinter::DrawColumn() {
    const ColumnEdges edges = Edges();
    const double textLeft = TextLeft(allowance_);
    double y = settings_.TopMargin;
    for (const Card& card : cards_) {
        if (card.glyphs)
            for (const PrintedGlyph& glyph : card.word.glyphs) {
                const double scale = card.shrink * GlyphScale(settings_);
                surface_.DrawPicture(glyph.picture, edges.left + glyph.left * scale,
                                     y + card.glyphTop + glyph.top * scale, glyph.width * scale,
                                     glyph.height * scale);
            }
        for (std::size_t i = 0; i < card.lines.size(); ++i) {
            const double baseline =
                y + card.textTop + double(i) * fonts_->Pitch() + fonts_->Ascent();
            for (const LinePiece& piece : card.lines[i].pieces) {
                fonts_->Use(piece.font);
                surface_.DrawText(textLeft + piece.x, baseline, piece.text);
            }
        }
        y += card.height + Gap();
    }
    cards_.clear();
    allowance_ = 0;
}

void CardPrinter::NextColumn() {
    if (settings_.TwoColumns && column_ == 0) {
        column_ = 1;
        const double rule = RightColumnEdge(surface_.PageWidth(), LeftMarginTwips(settings_)) - 30;
        surface_.DrawLine(rule, 0, rule, surface_.PageHeight() - kFootMargin, kBlack);
        return;
    }
    EndPage();
    surface_.NewPage();
}

void DrawPageNumber(PrintSurface& surface, CardFonts& fonts, int page, double middle) {
    fonts.Use(CardFont::Plain);
    const std::string number = std::to_string(page);
    // In the middle of the foot band.
    const double top = surface.PageHeight() - (kFootMargin + fonts.PlainPitch()) / 2;
    surface.DrawText(middle - surface.TextWidth(number) / 2, top + fonts.PlainAscent(), number);
}

void CardPrinter::EndPage() {
    if (numbered_) {
        const double middle =
            settings_.TwoColumns
                ? RightColumnEdge(surface_.PageWidth(), LeftMarginTwips(settings_)) - 30
                : surface_.PageWidth() / 2;
        DrawPageNumber(surface_, *fonts_, page_, middle);
        ++page_;
    }
    column_ = 0;
}

void CardPrinter::Start(const PrintSettings& settings, bool numbered) {
    if (started_) {
        DrawColumn();
        EndPage();
        surface_.NewPage();
    }
    if (!fonts_)
        fonts_.emplace(surface_);
    settings_ = settings;
    numbered_ = numbered;
    page_ = 1;
    column_ = 0;
    started_ = true;
}

CardPrinter::Card CardPrinter::MakeCard(const PrintedWord& word) const {
    Card card;
    card.runs = CardRuns(word, settings_);
    card.glyphs = settings_.PrintGlyphs && !word.glyphs.empty();
    if (card.glyphs) {
        for (const PrintedGlyph& glyph : word.glyphs) {
            const double scale = GlyphScale(settings_);
            card.naturalWidth = std::max(card.naturalWidth, (glyph.left + glyph.width) * scale);
            card.naturalHeight = std::max(card.naturalHeight, (glyph.top + glyph.height) * scale);
        }
        card.word.glyphs = word.glyphs;
    }
    return card;
}

void CardPrinter::PrintWord(const PrintedWord& word, const PrintSettings& settings) {
    // Cards with other margins, columns or spacing start a page of their own.
    if (!started_ || numbered_ || !SameLayout(settings_, settings))
        Start(settings, false);
    settings_ = settings;
    Place(MakeCard(word));
}

int CardPrinter::PrintRange(int first, int last, const PrintSettings& settings,
                            const std::function<PrintedWord(int row)>& wordAt) {
    Start(settings, true);
    for (int row = first; row <= last; ++row)
        Place(MakeCard(wordAt(row)));
    Finish();
    return page_ - 1;
}

void CardPrinter::Finish() {
    if (!started_)
        return;
    const int column = column_;
    DrawColumn();
    EndPage();
    column_ = column;
    started_ = false;
}

} // namespace glyphora
