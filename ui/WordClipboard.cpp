// Copy puts a word on the clipboard twice; Paste takes the exact form first.
#include "ui/WordClipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QMimeData>

#include "core/DictionaryFile.h"
#include "core/WordEditing.h"
#include "glyphs/StorableText.h"
#include "ui/Latin1.h"
#include "ui/UnicodeSupport.h"

namespace glyphora {

void PutWordOnClipboard(QClipboard& clipboard, const WordRecord& word) {
    auto* data = new QMimeData;
    data->setText(ToQt(PasteItemText(word)));
    const std::string exact = SerializeDictionary(nullptr, std::vector<WordRecord>{word}, 0);
    data->setData(kWordsMimeType, QByteArray(exact.data(), static_cast<qsizetype>(exact.size())));
    clipboard.clear();
    clipboard.setMimeData(data);
}

ClipboardWords ReadClipboardWords(const QMimeData* data, const UnicodeTables* tables) {
    ClipboardWords found;
    if (!data)
        return found;
    if (data->hasFormat(kWordsMimeType)) {
        const QByteArray bytes = data->data(kWordsMimeType);
        DictionaryReadResult read = ParseDictionaryText(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            kTableRows);
        // Our own words read as a dictionary of words without a header; anything else is not
        // what Copy put there, and the text beside it is taken instead.
        if (read.status == DictionaryReadResult::Status::Ok && !read.hasHeader &&
            !read.records.empty() && !read.stoppedAtBadDirection) {
            found.kind = ClipboardWords::Kind::Words;
            found.words = std::move(read.records);
            return found;
        }
    }
    found.text = data->text();
    if (found.text.isEmpty())
        return found;
    if (!found.text.contains('|')) {
        found.kind = ClipboardWords::Kind::NoRecords;
        return found;
    }
    PastedLines lines =
        ReadPastedLines(CodePointsOf(found.text.normalized(QString::NormalizationForm_C)), tables);
    if (!lines.refused.empty()) {
        found.kind = ClipboardWords::Kind::Refused;
        found.refused = std::move(lines.refused);
        return found;
    }
    std::string joined;
    for (const std::string& item : lines.items)
        joined += item + "\n";
    std::optional<std::vector<WordRecord>> words = ParsePasteItems(joined);
    found.kind = words ? ClipboardWords::Kind::Words : ClipboardWords::Kind::Invalid;
    if (words)
        found.words = std::move(*words);
    return found;
}

} // namespace glyphora
