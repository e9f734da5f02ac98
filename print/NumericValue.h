// Numbers typed into boxes: the value a text begins with, and whether a text is a number.
#pragma once

#include <optional>
#include <string_view>

namespace glyphora {

/// The value of the number with which `text` begins (after leading blanks): an optional sign,
/// digits with an optional fraction and exponent. 0 when the text begins with no number.
double NumericValue(std::string_view text);

/// The value of `text` when, apart from blanks around it, it is one number; nullopt otherwise.
std::optional<double> ParseNumber(std::string_view text);

} // namespace glyphora
