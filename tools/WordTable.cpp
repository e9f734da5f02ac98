// Reading a word table row by row into dictionary records.
#include "tools/WordTable.h"

#include <set>

#include "core/DictionaryFile.h"

namespace glyphora::tools {

bool ReadHeaderRow(const SourceRow& row, HeaderRows& header, std::string& message) {
    if (row.cells.size() != 2) {
        message = "expected label | text";
        return false;
    }
    const std::string& label = row.cells[0];
    int index = -1;
    if (label == "Dictionary Name")
        index = 0;
    else if (label == "Author")
        index = 1;
    else if (label == "Modified")
        index = 2;
    else if (label == "e-mail")
        index = 3;
    else if (label == "Line" && header.nextLine < kFieldCount)
        index = header.nextLine++;
    if (index < 0) {
        message = "unknown header label \"" + label +
                  "\" (Dictionary Name, Author, Modified, e-mail, or up to three Line rows)";
        return false;
    }
    header.texts[index] = row.cells[1];
    return true;
}

std::string WordTableText(const std::string& path, HeaderRows header, const WordTableRules& rules,
                          std::vector<std::string>& notes, std::string& error) {
    std::vector<SourceRow> rows;
    if (!ReadSourceTable(path, rows, error))
        return "";
    std::vector<WordRecord> words;
    std::set<std::string> keys;
    for (SourceRow& row : rows) {
        std::string message;
        bool ok = !rules.prepare || rules.prepare(row, message);
        if (ok && row.section == "header") {
            ok = ReadHeaderRow(row, header, message);
        } else if (ok && row.section == "words") {
            std::optional<WordRecord> word;
            ok = rules.readWord(row, word, message);
            if (ok && word && !keys.insert(rules.key(row, *word)).second) {
                ok = false;
                message = rules.keyName + " is listed twice";
            }
            if (ok && word)
                words.push_back(std::move(*word));
            else if (ok)
                notes.push_back(RowError(path, row, "left out: " + message));
        } else if (ok) {
            ok = false;
            message = "rows belong under [header] or [words]";
        }
        if (!ok) {
            error = RowError(path, row, message);
            return "";
        }
    }
    if (words.empty()) {
        error = path + ": no words";
        return "";
    }
    return SerializeDictionary(&header.texts, words, static_cast<int>(words.size()) - 1);
}

} // namespace glyphora::tools
