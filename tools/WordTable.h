// The word tables of data/ ([header] rows, then [words] rows) turned into dictionary files.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/WordRecord.h"
#include "tools/SourceTable.h"

namespace glyphora::tools {

/// The header texts being read from a table, in the order of the file's header.
struct HeaderRows {
    HeaderTexts texts;
    int nextLine = 4; ///< the header text the next "Line" row fills
};

/// Takes one "label | text" row: "Dictionary Name", "Author", "Modified", "e-mail", or up to
/// three "Line" rows. False with `message` for any other label or shape.
bool ReadHeaderRow(const SourceRow& row, HeaderRows& header, std::string& message);

/// What a table's rows mean.
struct WordTableRules {
    /// Run on every row before it is read (a change of the text's encoding, say); false with
    /// a message refuses the row. May be empty.
    std::function<bool(SourceRow& row, std::string& message)> prepare;
    /// One row of [words]: true with the word, or true with none for a word left out (named in
    /// the notes); false with a message for a fault of the table.
    std::function<bool(const SourceRow& row, std::optional<WordRecord>& word, std::string& message)>
        readWord;
    /// The key that no two words may share, and what the message calls it ("the word", say).
    std::function<std::string(const SourceRow& row, const WordRecord& word)> key;
    std::string keyName;
};

/// The dictionary file's text of the table at `path`: `header` (its date, say) completed by the
/// [header] rows, then every word. "" with `error` ("path:line: message") at the first fault, a
/// key listed twice, a row outside the two sections, or a table without words. Words left out
/// are named in `notes`.
std::string WordTableText(const std::string& path, HeaderRows header, const WordTableRules& rules,
                          std::vector<std::string>& notes, std::string& error);

} // namespace glyphora::tools
