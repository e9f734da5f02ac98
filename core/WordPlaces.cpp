// The word places of the dictionaries opened last.
#include "core/WordPlaces.h"

#include <algorithm>
#include <charconv>

#include "core/Dictionary.h"
#include "core/ProgramSettings.h"

namespace glyphora {

std::uint64_t WordFingerprint(const WordRecord& word) {
    // FNV-1a, each field ended by a byte no field holds at its end in the same way: its length.
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const Field field : {GardinerNotation, Transliteration, Meaning}) {
        const std::string& text = word[static_cast<std::size_t>(field)];
        for (const char c : text)
            add(static_cast<unsigned char>(c));
        for (std::size_t size = text.size(), i = 0; i < sizeof(size); ++i, size >>= 8)
            add(static_cast<unsigned char>(size & 0xFF));
    }
    return hash;
}

void RememberWordPlace(std::vector<WordPlace>& places, WordPlace place) {
    std::erase_if(places, [&](const WordPlace& p) { return p.dictionary == place.dictionary; });
    places.insert(places.begin(), std::move(place));
    if (places.size() > static_cast<std::size_t>(kRecentDictionaries))
        places.resize(static_cast<std::size_t>(kRecentDictionaries));
}

std::optional<WordPlace> WordPlaceOf(const std::vector<WordPlace>& places,
                                     const std::string& dictionary) {
    const auto found = std::find_if(places.begin(), places.end(),
                                    [&](const WordPlace& p) { return p.dictionary == dictionary; });
    if (found == places.end())
        return std::nullopt;
    return *found;
}

std::optional<int> RowToStartOn(const Dictionary& dictionary, const WordPlace& place) {
    if (dictionary.IsEmpty())
        return std::nullopt;
    const int last = dictionary.WordCount();
    if (place.row >= 0 && place.row <= last &&
        WordFingerprint(dictionary.Word(place.row)) == place.word)
        return place.row;
    for (int row = 0; row <= last; ++row)
        if (WordFingerprint(dictionary.Word(row)) == place.word)
            return row;
    return std::clamp(place.row, 0, last);
}

std::string WordPlaceText(const WordPlace& place) {
    char hex[17] = {};
    const auto end = std::to_chars(hex, hex + 16, place.word, 16).ptr;
    return std::to_string(place.row) + " " + std::string(hex, end) + " " + place.dictionary;
}

std::optional<WordPlace> WordPlaceFromText(const std::string& text) {
    WordPlace place;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto row = std::from_chars(begin, end, place.row);
    if (row.ec != std::errc() || row.ptr == end || *row.ptr != ' ')
        return std::nullopt;
    const auto word = std::from_chars(row.ptr + 1, end, place.word, 16);
    if (word.ec != std::errc() || word.ptr == end || *word.ptr != ' ' || word.ptr + 1 == end)
        return std::nullopt;
    place.dictionary.assign(word.ptr + 1, end);
    return place;
}

} // namespace glyphora
