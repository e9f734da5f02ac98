// Reading the leading number of a typed text without locale, hexadecimal or "inf" surprises.
#include "print/NumericValue.h"

#include <cctype>
#include <charconv>

namespace glyphora {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Length of the number at the start of `text` (0 when there is none).
std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// from_chars ignores the locale (a Qt program runs under the user's LC_NUMERIC) and takes no "+".
// A number too large for a double has no value.
std::optional<double> ValueOf(std::string_view number) {
    const bool negative = number.front() == '-';
    if (number.front() == '+' || negative)
        number.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

double NumericValue(std::string_view text) {
    text = SkipBlanks(text);
    const std::size_t length = NumberLength(text);
    return length == 0 ? 0.0 : ValueOf(text.substr(0, length)).value_or(0.0);
}

std::optional<double> ParseNumber(std::string_view text) {
    text = SkipBlanks(text);
    const std::size_t length = NumberLength(text);
    if (length == 0 || !SkipBlanks(text.substr(length)).empty())
        return std::nullopt;
    return ValueOf(text.substr(0, length));
}

} // namespace glyphora
