// The card fonts by name and size: the transliteration at 12 points, the rest at 10.
#include "print/CardFonts.h"

#include <algorithm>

namespace glyphora {

CardFonts::CardFonts(PrintSurface& surface) : surface_(surface) {
    Use(CardFont::Transliteration);
    const double letterPitch = surface_.LineHeight();
    const double letterAscent = surface_.Ascent();
    Use(CardFont::Plain);
    plainPitch_ = surface_.LineHeight();
    plainAscent_ = surface_.Ascent();
    pitch_ = std::max(letterPitch, plainPitch_);
    ascent_ = std::max(letterAscent, plainAscent_);
}

void CardFonts::Use(CardFont font) {
    if (font_ == font)
        return;
    font_ = font;
    if (font == CardFont::Transliteration)
        surface_.SetFont(kTransliterationFont, 12, false);
    else
        surface_.SetFont(kPlainFont, 10, font == CardFont::Comment);
}

double CardFonts::Width(CardFont font, const std::string& text) {
    Use(font);
    return surface_.TextWidth(text);
}

MeasureText CardFonts::Measure() {
    return [this](CardFont font, const std::string& text) { return Width(font, text); };
}

} // namespace glyphora
