// The translator of the logic's texts and the filling of translated patterns.
#include "core/Translation.h"

#include <utility>

namespace glyphora {

namespace {

TextTranslator& Installed() {
    static TextTranslator translator;
    return translator;
}

std::string WithCount(std::string text, int count) {
    const std::string number = std::to_string(count);
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

} // namespace

void SetTextTranslator(TextTranslator translator) {
    Installed() = std::move(translator);
}

std::string Translated(const char* context, const char* text) {
    const TextTranslator& translator = Installed();
    return translator ? translator(context, text, nullptr, -1) : std::string(text);
}

std::string Translated(const char* context, const char* text, const char* disambiguation,
                       int count) {
    const TextTranslator& translator = Installed();
    return translator ? translator(context, text, disambiguation, count) : WithCount(text, count);
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                out += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace glyphora
