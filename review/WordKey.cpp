// Word keys: the codes of a notation gathered and sorted; the texts trimmed.
#include "review/WordKey.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace glyphora::review {

namespace {

bool IsCodeCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string SortedCodes(std::string_view notation) {
    std::vector<std::string_view> codes;
    std::size_t i = 0;
    while (i < notation.size()) {
        if (!IsCodeCharacter(notation[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < notation.size() && IsCodeCharacter(notation[i]))
            ++i;
        codes.push_back(notation.substr(start, i - start));
    }
    std::sort(codes.begin(), codes.end());
    std::string joined;
    for (std::string_view code : codes) {
        if (!joined.empty())
            joined += ' ';
        joined += code;
    }
    return joined;
}

std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

WordKey KeyOf(std::string_view gardinerNotation, std::string_view transliteration,
              std::string_view meaning) {
    return {SortedCodes(gardinerNotation), Trimmed(transliteration), Trimmed(meaning)};
}

WordKey KeyOf(const WordRecord& word) {
    return KeyOf(word[GardinerNotation], word[Transliteration], word[Meaning]);
}

std::vector<WordKey> KeysOfRows(const Dictionary& dictionary) {
    std::vector<WordKey> keys;
    keys.reserve(static_cast<std::size_t>(dictionary.Words()));
    for (int row = 0; row < dictionary.Words(); ++row)
        keys.push_back(KeyOf(dictionary.Word(row)));
    return keys;
}

std::size_t WordKeyHash::operator()(const WordKey& key) const {
    const std::hash<std::string> hash;
    std::size_t h = hash(key.gardiner);
    h = h * 1000003 ^ hash(key.transliteration);
    return h * 1000003 ^ hash(key.meaning);
}

} // namespace glyphora::review
