// Where the user was in each dictionary opened last, so that the start shows the word they last
// looked at in the dictionary it opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/WordRecord.h"

namespace glyphora {

class Dictionary;

/// The word shown in one dictionary.
struct WordPlace {
    std::string dictionary; ///< the dictionary's full path
    int row = 0;            ///< the row shown
    std::uint64_t word = 0; ///< WordFingerprint of the word there
    bool operator==(const WordPlace&) const = default;
};

/// What tells a word from the others when its row may have moved (the file sorted elsewhere):
/// its Gardiner notation, transliteration and meaning. The same in every run and build.
std::uint64_t WordFingerprint(const WordRecord& word);

/// Puts `place` first (replacing the dictionary's earlier one), keeping at most
/// kRecentDictionaries places.
void RememberWordPlace(std::vector<WordPlace>& places, WordPlace place);

/// The place remembered for `dictionary`, if any.
std::optional<WordPlace> WordPlaceOf(const std::vector<WordPlace>& places,
                                     const std::string& dictionary);

/// The row to start on in `dictionary` (loaded): the remembered row while it still holds the
/// word, else the row the word has moved to, else the remembered row brought within the rows in
/// use; nullopt for a dictionary without words.
std::optional<int> RowToStartOn(const Dictionary& dictionary, const WordPlace& place);

/// The settings line's value: "row fingerprint path", the fingerprint in hexadecimal.
std::string WordPlaceText(const WordPlace& place);
/// The place a settings line's value names; nullopt for one that does not read.
std::optional<WordPlace> WordPlaceFromText(const std::string& text);

} // namespace glyphora
