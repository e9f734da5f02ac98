// Words on the system clipboard: the paste item text other programs read, and beside it the
// words exactly as the dictionary holds them, which Paste prefers, so that a "|" or a line end
// inside a field survives Cut and Paste.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/WordRecord.h"
#include "glyphs/UnicodeTables.h"

class QClipboard;
class QMimeData;

namespace glyphora {

/// The clipboard format of the exact words: their records as a dictionary file writes them.
inline constexpr const char* kWordsMimeType = "application/x-glyphora-words";

/// Empties the clipboard and puts `word` on it: as the paste item text and as the exact word.
void PutWordOnClipboard(QClipboard& clipboard, const WordRecord& word);

/// What a paste finds on the clipboard.
struct ClipboardWords {
    enum class Kind {
        Words,     ///< `words` to paste
        Nothing,   ///< no text at all: "Nothing to Paste"
        Invalid,   ///< paste items, but a line is no word: "Invalid Paste Item"
        Refused,   ///< paste items holding characters no field can hold (`refused`)
        NoRecords, ///< text without a "|": maybe hieroglyphs or a notation (`text`)
    };
    Kind kind = Kind::Nothing;
    std::vector<WordRecord> words;
    std::vector<char32_t> refused;
    QString text;
};

/// Reads the clipboard's words: the exact words when they are there, else every line of the
/// text as one paste item, its fields made storable (glyphs/StorableText.h, the transliteration
/// with `tables`, which may be nullptr).
ClipboardWords ReadClipboardWords(const QMimeData* data, const UnicodeTables* tables);

} // namespace glyphora
