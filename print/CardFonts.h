// The fonts a print's texts stand in, on one surface: the font set only when it changes, and the
// metrics of a line that holds them all on one baseline.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "print/CardText.h"
#include "print/PrintSurface.h"

namespace glyphora {

/// The transliteration's letters at their Unicode code points (Fonts/TransliterationLetters.ttf).
inline constexpr const char* kTransliterationFont = "Transliteration Letters";
inline constexpr const char* kPlainFont = "MS Sans Serif";

class CardFonts {
public:
    explicit CardFonts(PrintSurface& surface);

    /// Makes `font` the surface's font.
    void Use(CardFont font);
    /// The width of a text (UTF-8) in `font`. Widths are kept: a print measures the same words
    /// again and again.
    double Width(CardFont font, const std::string& text);
    /// A MeasureText of these fonts, for WrapText.
    MeasureText Measure();

    /// From one baseline to the next, and from a line's top to its baseline, for a line that
    /// holds the transliteration and the plain texts.
    double Pitch() const { return pitch_; }
    double Ascent() const { return ascent_; }
    /// The same for a line of plain text alone (page numbers, headings).
    double PlainPitch() const { return plainPitch_; }
    double PlainAscent() const { return plainAscent_; }

private:
    PrintSurface& surface_;
    std::optional<CardFont> font_;
    std::array<std::unordered_map<std::string, double>, 3> widths_; ///< by CardFont
    double pitch_ = 0;
    double ascent_ = 0;
    double plainPitch_ = 0;
    double plainAscent_ = 0;
};

} // namespace glyphora
