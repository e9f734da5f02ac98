// Counts in messages: "1 word", "224 words".
#pragma once

#include <string>
#include <string_view>
#include <utility>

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

/// "2 words added, 1 changed, 3 removed": the words that differ from the file, the noun with the
/// first count; "no word changed" when none does.
inline std::string ChangeSummary(const Dictionary::ChangeCount& changes) {
    std::string text;
    const std::pair<int, const char*> parts[] = {
        {changes.added, " added"}, {changes.changed, " changed"}, {changes.removed, " removed"}};
    for (const auto& [count, what] : parts) {
        if (count == 0)
            continue;
        text += text.empty() ? Counted(count, "word") : ", " + std::to_string(count);
        text += what;
    }
    return text.empty() ? "no word changed" : text;
}

} // namespace glyphora
