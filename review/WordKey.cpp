// Word keys: the codes of a notation gathered and sorted; the texts trimmed.
#include "review/WordKey.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "review/LoadBalance.h"

namespace glyphora::review {

namespace {

bool IsCodeCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The codes of a notation, sorted, into `codes` (cleared first).
void SortCodes(std::string_view notation, std::vector<std::string_view>& codes) {
    codes.clear();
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
}

std::string SortedCodes(std::string_view notation) {
    std::vector<std::string_view> codes;
    SortCodes(notation, codes);
    std::string joined;
    for (std::string_view code : codes) {
        if (!joined.empty())
            joined += ' ';
        joined += code;
    }
    return joined;
}

std::string_view TrimmedView(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Trimmed(std::string_view text) {
    return std::string(TrimmedView(text));
}

// The fields of a key, each ended by a NUL byte (which no dictionary text holds), hashed.
std::uint64_t HashOfParts(std::uint64_t codesHash, std::string_view transliteration,
                          std::string_view meaning) {
    std::uint64_t hash = StableHash(std::string_view("\0", 1), codesHash);
    hash = StableHash(transliteration, hash);
    hash = StableHash(std::string_view("\0", 1), hash);
    hash = StableHash(meaning, hash);
    hash = StableHash(std::string_view("\0", 1), hash);
    return hash == 0 ? 1 : hash;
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

std::uint64_t StableKeyHash(const WordKey& key) {
    return HashOfParts(StableHash(key.gardiner), key.transliteration, key.meaning);
}

std::uint64_t StableKeyHash(std::string_view gardinerNotation, std::string_view transliteration,
                            std::string_view meaning) {
    // One list of codes for every call: the hashes of a whole dictionary allocate nothing.
    thread_local std::vector<std::string_view> codes;
    SortCodes(gardinerNotation, codes);
    std::uint64_t hash = StableHash({});
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0)
            hash = StableHash(" ", hash);
        hash = StableHash(codes[i], hash);
    }
    return HashOfParts(hash, TrimmedView(transliteration), TrimmedView(meaning));
}

std::uint64_t RowKeyHash(std::string_view gardinerNotation, std::string_view transliteration,
                         std::string_view meaning) {
    const bool blank =
        TrimmedView(transliteration).empty() && TrimmedView(meaning).empty() &&
        std::none_of(gardinerNotation.begin(), gardinerNotation.end(), IsCodeCharacter);
    return blank ? 0 : StableKeyHash(gardinerNotation, transliteration, meaning);
}

std::vector<std::uint64_t> KeyHashesOfRows(const Dictionary& dictionary) {
    std::vector<std::uint64_t> hashes(static_cast<std::size_t>(dictionary.Words()));
    for (std::size_t row = 0; row < hashes.size(); ++row) {
        const WordRecord& word = dictionary.Word(static_cast<int>(row));
        hashes[row] = RowKeyHash(word[GardinerNotation], word[Transliteration], word[Meaning]);
    }
    return hashes;
}

std::uint64_t CardSeed(std::uint64_t keyHash, CardDirection direction) {
    return keyHash ^ (static_cast<std::uint64_t>(direction) * 0x9e3779b97f4a7c15ull);
}

std::size_t WordKeyHash::operator()(const WordKey& key) const {
    const std::hash<std::string> hash;
    std::size_t h = hash(key.gardiner);
    h = h * 1000003 ^ hash(key.transliteration);
    return h * 1000003 ^ hash(key.meaning);
}

} // namespace glyphora::review
