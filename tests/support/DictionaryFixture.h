// Small dictionaries for tests: words put into a Dictionary as a load would, and read back.
#pragma once

#include <string>
#include <vector>

#include "core/Dictionary.h"

namespace glyphora::testing {

/// Makes `words` the dictionary's words, as a load of a file holding them would (nothing
/// unsaved, an empty history), and shows row `current`.
inline void Fill(Dictionary& dictionary, std::vector<WordRecord> words, int current = 0,
                 const std::string& path = "") {
    dictionary.Load(path, HeaderTexts{}, false, std::move(words));
    dictionary.SetCurrentWord(current);
}

/// The words of rows 0 to WordCount.
inline std::vector<WordRecord> WordsOf(const Dictionary& dictionary) {
    std::vector<WordRecord> words;
    for (int row = 0; row <= dictionary.WordCount(); ++row)
        words.push_back(dictionary.Word(row));
    return words;
}

/// One field of rows 0 to WordCount.
inline std::vector<std::string> FieldOf(const Dictionary& dictionary, Field field) {
    std::vector<std::string> texts;
    for (int row = 0; row <= dictionary.WordCount(); ++row)
        texts.push_back(dictionary.Word(row)[field]);
    return texts;
}

} // namespace glyphora::testing
