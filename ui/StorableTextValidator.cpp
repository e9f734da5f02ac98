// The validator of the field boxes, and the names of the characters it refuses.
#include "ui/StorableTextValidator.h"

#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <unicode/uchar.h>

#include "glyphs/StorableText.h"
#include "glyphs/UnicodeText.h"
#include "ui/Latin1.h"
#include "ui/UnicodeSupport.h"

namespace glyphora {

StorableTextValidator::StorableTextValidator(bool transliteration, const UnicodeTables* tables,
                                             Refused refused, QObject* parent)
    : QValidator(parent), transliteration_(transliteration), tables_(tables),
      refused_(std::move(refused)) {}

QValidator::State StorableTextValidator::validate(QString& input, int& pos) const {
    // Composed first: a letter and its combining mark pasted from another program are one
    // character, which may have a Latin-1 form of its own (e and U+0301 is é).
    const QString composed = input.normalized(QString::NormalizationForm_C);
    const StorableText text = ToStorableText(CodePointsOf(composed), transliteration_, tables_);
    if (!text.refused.empty()) {
        if (refused_) {
            // After the edit: a message shown from inside the line edit's own handling would
            // come in the middle of its change.
            QTimer::singleShot(
                0, const_cast<StorableTextValidator*>(this),
                [refused = refused_, characters = text.refused] { refused(characters); });
        }
        return Invalid;
    }
    const QString stored = ToQt(text.bytes);
    if (stored != input) {
        // The cursor stays after the same characters.
        const QString before = input.left(pos).normalized(QString::NormalizationForm_C);
        const int at = static_cast<int>(
            ToStorableText(CodePointsOf(before), transliteration_, tables_).bytes.size());
        input = stored;
        pos = std::clamp(at, 0, static_cast<int>(stored.size()));
    }
    return Acceptable;
}

std::string CharacterName(char32_t point) {
    char name[256] = {};
    UErrorCode error = U_ZERO_ERROR;
    u_charName(static_cast<UChar32>(point), U_UNICODE_CHAR_NAME, name, sizeof name, &error);
    std::string text = CodePointName(point);
    if (U_SUCCESS(error) && name[0] != '\0')
        text += std::string(" ") + name;
    return text;
}

std::string UnstorableMessage(const std::vector<char32_t>& characters, const std::string& outcome) {
    std::string names;
    for (std::size_t i = 0; i < characters.size(); ++i)
        names += (i == 0                       ? ""
                  : i + 1 == characters.size() ? " and "
                                               : ", ") +
                 CharacterName(characters[i]);
    return "The dictionary cannot hold " + names +
           ": its texts have only the characters of Western European languages (Latin-1), "
           "and in the transliteration the Egyptological letters. " +
           outcome;
}

void KeepStorable(QLineEdit* box, bool transliteration, const std::string& appFolder,
                  Prompter& prompt) {
    const UnicodeTables* tables = transliteration ? UnicodeTablesOf(appFolder, nullptr) : nullptr;
    box->setValidator(new StorableTextValidator(
        transliteration, tables,
        [&prompt](const std::vector<char32_t>& characters) {
            prompt.Message(UnstorableMessage(characters, "The text was left as it was."), "",
                           Buttons::OK, Icon::Exclamation);
        },
        box));
}

} // namespace glyphora
