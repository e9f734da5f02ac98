// Snapshots of the dictionary in memory, and numbered word files of any length.
#include "tests/reliability/KeptDictionary.h"

#include "core/DictionaryFile.h"
#include "ui/Latin1.h"

namespace glyphora::testing {

DictionarySnapshot DictionarySnapshot::Of(MainWindow& main) {
    const Dictionary& dictionary = main.Document();
    DictionarySnapshot snapshot;
    for (int row = 0; row <= dictionary.WordCount(); ++row)
        snapshot.rows.push_back(dictionary.Word(row));
    snapshot.wordCount = dictionary.WordCount();
    snapshot.currentWord = dictionary.CurrentWord();
    snapshot.header = dictionary.DictionaryHeader();
    snapshot.hasHeader = dictionary.HasHeader();
    snapshot.changed = dictionary.DictionaryChanged();
    snapshot.path = dictionary.DictionaryPath();
    snapshot.name = dictionary.DictionaryName();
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
