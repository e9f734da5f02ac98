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
    // A dictionary holds a few thousand words: past that many, all are forgotten at once.
    constexpr std::size_t kWidthsKept = 200000;
    auto& widths = widths_[std::size_t(font)];
    if (const auto found = widths.find(text); found != widths.end())
        return found->second;
    if (widths.size() >= kWidthsKept)
        widths.clear();
    Use(font);
    return widths.emplace(text, surface_.TextWidth(text)).first->second;
}

MeasureText CardFonts::Measure() {
    return [this](CardFont font, const std::string& text) { return Width(font, text); };
}

} // namespace glyphora
