// Counts in messages: "1 word", "224 words".
#pragma once

#include <string>
#include <string_view>

#include "core/Dictionary.h"

namespace glyphora {

/// The count followed by its noun, singular for 1 and plural ("s" added unless given) otherwise.
inline std::string Counted(long long count, std::string_view noun, std::string_view plural = {}) {
    std::string text = std::to_string(count) + " ";
    if (count == 1)
        return text.append(noun);
    return plural.empty() ? text.append(noun).append("s") : text.append(plural);
}

/// "224 words": the words of the dictionary in memory (none when it is empty).
inline std::string CountedWords(const Dictionary& dictionary) {
    return Counted(dictionary.Words(), "word");
}

} // namespace glyphora
