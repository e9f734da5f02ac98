// What a refused command or a failed load must leave exactly as it was, and the word files the
// reliability tests load.
#pragma once

#include <string>
#include <vector>

#include "app/MainWindow.h"

namespace glyphora::testing {

/// The dictionary in memory and what names it: rows, counters, header, flags, path, caption.
struct DictionarySnapshot {
    std::vector<WordRecord> rows; ///< rows 0 to WordCount
    int wordCount = 0;
    int currentWord = 0;
    HeaderTexts header;
    bool hasHeader = false;
    bool changed = false;
    std::string path;
    std::string name;
    std::string caption;

    static DictionarySnapshot Of(MainWindow& main);
    bool operator==(const DictionarySnapshot&) const = default;
};

/// Row `row` of a numbered word file: "L","B","G17(0,0) ","G17","t<row>","m<row>","c<row>".
WordRecord NumberedWord(int row);
/// The text of a dictionary file of `count` numbered words, rows 0 to count - 1, no header.
std::string NumberedWordsFile(int count);

} // namespace glyphora::testing
