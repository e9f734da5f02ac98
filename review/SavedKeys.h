// The keys the words of an open dictionary have in its file. A word's history is kept under the
// key its file holds: a review finds it by that key while the word is edited, and the history
// moves to the new key only when the file takes the new texts (Save). A word edited and not
// saved, a copy of a word, a word that passes through another's texts: none takes a history
// that is not its own.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Dictionary.h"
#include "review/WordKey.h"

namespace glyphora::review {

class SavedKeys {
public:
    /// A new document: every word's key is its file's, and the file is `path`.
    void Reset(const std::string& path);
    /// The word of `row` was replaced; `before` is its texts until now. The first change of a
    /// word that stands in the file keeps the key the file holds.
    void Replaced(const Dictionary& dictionary, int row, const WordRecord& before);

    /// The key by which the history of the word of `row` is known: the one its file holds.
    WordKey ReviewKey(const Dictionary& dictionary, int row) const;
    /// StableKeyHash of every row's review key, 0 for a blank one (KeyHashesOfRows' rows).
    std::vector<std::uint64_t> ReviewHashes(const Dictionary& dictionary) const;

    /// What a save makes of the histories: the file the history was under until now (another
    /// one after Save As) and the words whose key changed, from the old key to the new.
    struct Save {
        std::string previousPath;
        std::vector<std::pair<WordKey, WordKey>> moves;
    };
    /// The file now holds the words as they are: every key is its file's again.
    Save Saved(const Dictionary& dictionary);

    const std::string& Path() const { return path_; }

private:
    std::unordered_map<WordId, WordKey> fileKeys_; ///< only the words edited since the file
    std::string path_;
};

} // namespace glyphora::review
