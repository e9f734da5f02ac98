// Snapshots of the dictionary in memory, and numbered word files of any length.
#include "tests/reliability/KeptDictionary.h"

#include "core/DictionaryFile.h"
#include "ui/Latin1.h"

namespace glyphora::testing {

DictionarySnapshot DictionarySnapshot::Of(MainWindow& main) {
    const DictionaryStore& store = main.Context().store;
    DictionarySnapshot snapshot;
    const auto used = static_cast<std::ptrdiff_t>(std::max(store.WordCount + 1, 0));
    snapshot.rows.assign(store.Words.begin(), store.Words.begin() + used);
    snapshot.wordCount = store.WordCount;
    snapshot.currentWord = store.CurrentWord;
    snapshot.header = store.DictionaryHeader;
    snapshot.hasHeader = store.HasHeader;
    snapshot.changed = store.DictionaryChanged;
    snapshot.path = store.DictionaryPath;
    snapshot.name = store.DictionaryName;
    snapshot.caption = FromQt(main.windowTitle());
    return snapshot;
}

WordRecord NumberedWord(int row) {
    const std::string n = std::to_string(row);
    return {"L", "B", "G17(0,0) ", "G17", "t" + n, "m" + n, "c" + n};
}

std::string NumberedWordsFile(int count) {
    std::vector<WordRecord> words;
    words.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        words.push_back(NumberedWord(row));
    return SerializeDictionary(nullptr, words, count - 1);
}

} // namespace glyphora::testing
