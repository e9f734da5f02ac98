// The vocabulary sheet: three columns, a heading on every page, rows wrapped in their columns.
#include "print/VocabularySheet.h"

#include <algorithm>
#include <cmath>

#include "print/CardPrinter.h"

namespace glyphora {

namespace {

// Between a column's edge and what it holds.
constexpr double kCellPadding = 90;
constexpr double kSmallestRowGap = 120;
constexpr unsigned kRuleGrey = 0x999999;
// The share of the table's width each column takes: hieroglyphs, transliteration, meaning.
constexpr double kColumnShares[] = {0.30, 0.25, 0.45};
const char* const kHeadings[] = {"Hieroglyphs", "Transliteration", "Meaning"};

SheetColumn ColumnOf(std::size_t index) {
    return static_cast<SheetColumn>(int(index) + 1);
}

} // namespace

double SheetRowGap(const PrintSettings& settings) {
    return std::max(kSmallestRowGap, 1.4 * double(settings.LineSpacing));
}

struct VocabularySheet::Row {
    std::vector<PrintedGlyph> glyphs;
    double scale = 0; ///< from the glyphs' natural size to the sheet
    double groupWidth = 0;
    double groupHeight = 0;
    std::array<std::vector<TextLine>, 3> lines;
};

VocabularySheet::VocabularySheet(PrintSurface& surface) : surface_(surface), fonts_(surface) {}

VocabularySheet::Row VocabularySheet::MakeRow(const PrintedWord& word) {
    Row row;
    std::array<std::vector<TextRun>, 3> runs;
    const auto shown = [this](std::size_t column) {
        return settings_.HiddenColumn != ColumnOf(column);
    };
    if (shown(0)) {
        double naturalWidth = 0;
        double naturalHeight = 0;
        for (const PrintedGlyph& glyph : word.glyphs) {
            naturalWidth = std::max(naturalWidth, double(glyph.left + glyph.width));
            naturalHeight = std::max(naturalHeight, double(glyph.top + glyph.height));
        }
        if (naturalWidth > 0 && naturalHeight > 0) {
            const double room = columns_[0].right - columns_[0].left - 2 * kCellPadding;
            row.scale = std::min(GlyphScale(settings_), room / naturalWidth);
            row.glyphs = word.glyphs;
            row.groupWidth = naturalWidth * row.scale;
            row.groupHeight = naturalHeight * row.scale;
        } else if (!word.gardiner.empty()) {
            runs[0].push_back({CardFont::Plain, Utf8OfLatin1(word.gardiner)});
        }
    }
    if (shown(1))
        runs[1].push_back({CardFont::Transliteration, word.transliteration});
    if (shown(2)) {
        runs[2].push_back({CardFont::Plain, Utf8OfLatin1(word.meaning)});
        if (settings_.PrintComment && !word.comment.empty())
            runs[2].push_back({CardFont::Comment, "  " + Utf8OfLatin1(word.comment)});
    }
    for (std::size_t c = 0; c < runs.size(); ++c)
        row.lines[c] = WrapText(runs[c], columns_[c].right - columns_[c].left - 2 * kCellPadding,
                                fonts_.Measure());
    return row;
}

double VocabularySheet::Height(const Row& row) const {
    std::size_t lines = 0;
    for (const auto& column : row.lines)
        lines = std::max(lines, column.size());
    const double content =
        std::max({row.groupHeight, double(lines) * fonts_.Pitch(), fonts_.Pitch()});
    return content + SheetRowGap(settings_);
}

void VocabularySheet::DrawHeading() {
    fonts_.Use(CardFont::Plain);
    const double top = settings_.TopMargin;
    for (std::size_t c = 0; c < columns_.size(); ++c)
        surface_.DrawText(columns_[c].left + kCellPadding, top + fonts_.PlainAscent(),
                          kHeadings[c]);
    headingBottom_ = top + fonts_.PlainPitch() + SheetRowGap(settings_) / 4;
    surface_.DrawLine(columns_.front().left, headingBottom_, columns_.back().right, headingBottom_,
                      kBlack);
    y_ = headingBottom_;
}

void VocabularySheet::DrawRow(const Row& row) {
    const double top = y_ + SheetRowGap(settings_) / 2;
    for (const PrintedGlyph& glyph : row.glyphs)
        surface_.DrawPicture(
            glyph.picture, columns_[0].left + kCellPadding + glyph.left * row.scale,
            top + glyph.top * row.scale, glyph.width * row.scale, glyph.height * row.scale);
    for (std::size_t c = 0; c < row.lines.size(); ++c)
        for (std::size_t i = 0; i < row.lines[c].size(); ++i)
            for (const LinePiece& piece : row.lines[c][i].pieces) {
                fonts_.Use(piece.font);
                surface_.DrawText(columns_[c].left + kCellPadding + piece.x,
                                  top + double(i) * fonts_.Pitch() + fonts_.Ascent(), piece.text);
            }
    y_ += Height(row);
    surface_.DrawLine(columns_.front().left, y_, columns_.back().right, y_, kRuleGrey);
}

void VocabularySheet::EndPage() {
    DrawPageNumber(surface_, fonts_, page_, surface_.PageWidth() / 2);
    ++page_;
}

int VocabularySheet::PrintRange(int first, int last, const PrintSettings& settings,
                                const std::function<PrintedWord(int row)>& wordAt) {
    settings_ = settings;
    page_ = 1;
    const double left = LeftMarginTwips(settings);
    const double width = surface_.PageWidth() - 2 * left;
    double x = left;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        columns_[c] = {x, x + width * kColumnShares[c]};
        x = columns_[c].right;
    }
    bottom_ = surface_.PageHeight() - kFootMargin;
    DrawHeading();
    for (int r = first; r <= last; ++r) {
        Row row = MakeRow(wordAt(r));
        while (true) {
            const bool pageEmpty = y_ == headingBottom_;
            if (y_ + Height(row) <= bottom_) {
                DrawRow(row);
                break;
            }
            if (!pageEmpty) {
                EndPage();
                surface_.NewPage();
                DrawHeading();
                continue;
            }
            // Taller than a page: the lines that fit stay, the rest carries on overleaf. The
            // glyphs shrink to the page if they must; at least one line is kept.
            const double room = bottom_ - y_ - SheetRowGap(settings_);
            if (row.groupHeight > room && row.groupHeight > 0) {
                const double shrink = std::max(room, 1.0) / row.groupHeight;
                row.scale *= shrink;
                row.groupWidth *= shrink;
                row.groupHeight *= shrink;
            }
            const auto keep =
                std::max<std::size_t>(1, static_cast<std::size_t>(room / fonts_.Pitch()));
            Row rest;
            bool carries = false;
            for (std::size_t c = 0; c < row.lines.size(); ++c)
                if (row.lines[c].size() > keep) {
                    rest.lines[c].assign(row.lines[c].begin() + std::ptrdiff_t(keep),
                                         row.lines[c].end());
                    row.lines[c].resize(keep);
                    carries = true;
                }
            DrawRow(row);
            if (!carries)
                break;
            EndPage();
            surface_.NewPage();
            DrawHeading();
            row = std::move(rest);
        }
    }
    EndPage();
    return page_ - 1;
}

} // namespace glyphora
