// Word identities (WordId) against the keys of the file, for the words edited since.
#include "review/SavedKeys.h"

namespace glyphora::review {

void SavedKeys::Reset(const std::string& path) {
    fileKeys_.clear();
    path_ = path;
}

void SavedKeys::Replaced(const Dictionary& dictionary, int row, const WordRecord& before) {
    const WordId id = dictionary.IdOf(row);
    // A word new since the file has no history under another key.
    if (id == 0 || fileKeys_.contains(id) || !dictionary.InFile(id))
        return;
    fileKeys_.emplace(id, KeyOf(before));
}

WordKey SavedKeys::ReviewKey(const Dictionary& dictionary, int row) const {
    if (const auto found = fileKeys_.find(dictionary.IdOf(row)); found != fileKeys_.end())
        return found->second;
    return KeyOf(dictionary.Word(row));
}

std::vector<std::uint64_t> SavedKeys::ReviewHashes(const Dictionary& dictionary) const {
    std::vector<std::uint64_t> hashes = KeyHashesOfRows(dictionary);
    for (const auto& [id, key] : fileKeys_)
        if (const auto row = dictionary.RowOf(id); row && *row < static_cast<int>(hashes.size()))
            hashes[static_cast<std::size_t>(*row)] = key.Empty() ? 0 : StableKeyHash(key);
    return hashes;
}

SavedKeys::Save SavedKeys::Saved(const Dictionary& dictionary) {
    Save save;
    save.previousPath = path_;
    // In the order of the rows, so that of two words saved with one key the first takes the
    // history there. A word deleted is not among them: its history waits under its key.
    if (!fileKeys_.empty())
        for (int row = 0; row <= dictionary.WordCount(); ++row) {
            const auto found = fileKeys_.find(dictionary.IdOf(row));
            if (found == fileKeys_.end())
                continue;
            WordKey now = KeyOf(dictionary.Word(row));
            if (now != found->second && !now.Empty() && !found->second.Empty())
                save.moves.emplace_back(found->second, std::move(now));
        }
    fileKeys_.clear();
    path_ = dictionary.DictionaryPath();
    return save;
}

} // namespace glyphora::review
