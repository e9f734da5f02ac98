// The texts of a word card broken into lines that fit a width, in two fonts.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphora {

/// The fonts of a card: the transliteration in its own font, the comment in italics, set apart
/// from the meaning, everything else plain.
enum class CardFont { Transliteration, Plain, Comment };

/// A text of a card in one font, with the blanks that set it off from the text before it.
struct TextRun {
    CardFont font = CardFont::Plain;
    std::string text;
};

/// A piece of a line in one font, `x` twips from the line's start.
struct LinePiece {
    CardFont font = CardFont::Plain;
    std::string text;
    double x = 0;
    bool operator==(const LinePiece&) const = default;
};

struct TextLine {
    std::vector<LinePiece> pieces;
    /// Where the line starts in the runs: the run and the byte within it.
    std::size_t firstRun = 0;
    std::size_t firstByte = 0;
};

/// The width in twips of a text in a font.
using MeasureText = std::function<double(CardFont font, const std::string& text)>;

/// Breaks the runs (UTF-8) into lines no wider than `width`: at blanks where it can, inside a
/// word that is wider than a whole line where it must, never inside a character. Blanks at the
/// start of a line and at a break are dropped; pieces of one font that follow each other on a line
/// are one piece. Every other byte of the runs is on exactly one line, in order. Runs of blanks
/// only give no line. Breaking stops once `maxLines` lines are made: the lines of a very long text
/// that fit a column.
std::vector<TextLine> WrapText(const std::vector<TextRun>& runs, double width,
                               const MeasureText& measure,
                               std::size_t maxLines = static_cast<std::size_t>(-1));

/// An 8-bit text of the dictionary (Latin-1) in UTF-8, as the print surfaces take texts.
std::string Utf8OfLatin1(std::string_view latin1);

/// The runs from the start of `line` to the end: the text still to print when a card carries
/// on into another column from that line.
std::vector<TextRun> RunsFrom(const std::vector<TextRun>& runs, const TextLine& line);

} // namespace glyphora
