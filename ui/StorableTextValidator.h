// Field boxes that take only what a dictionary can hold (glyphs/StorableText.h), whatever way
// the text comes in: typed, pasted, dropped or from an input method.
#pragma once

#include <QValidator>
#include <functional>
#include <string>
#include <vector>

#include "core/Prompter.h"
#include "glyphs/UnicodeTables.h"

class QLineEdit;

namespace glyphora {

/// A double quote typed becomes a single quote, the Egyptological letters of Unicode in a
/// transliteration box become the program's letters, and an edit bringing a character no field
/// can hold is not taken: the box keeps the text it had, and `refused` is told the characters
/// once the edit is over (from the event loop, so that it may show a message).
class StorableTextValidator final : public QValidator {
    Q_OBJECT

public:
    using Refused = std::function<void(const std::vector<char32_t>& characters)>;
    StorableTextValidator(bool transliteration, const UnicodeTables* tables, Refused refused,
                          QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    bool transliteration_;
    const UnicodeTables* tables_;
    Refused refused_;
};

/// "U+03A9 GREEK CAPITAL LETTER OMEGA": a character as a Latin-1 message can name it.
std::string CharacterName(char32_t point);

/// The message for characters no field can hold: "The dictionary cannot hold U+03A9 GREEK
/// CAPITAL LETTER OMEGA: ..." and what was done, `outcome` ("The text was left as it was.").
std::string UnstorableMessage(const std::vector<char32_t>& characters, const std::string& outcome);

/// Gives `box` a StorableTextValidator whose refusals are said through `prompt`, with the
/// letter tables of `appFolder` (when they can be read) for a transliteration box.
void KeepStorable(QLineEdit* box, bool transliteration, const std::string& appFolder,
                  Prompter& prompt);

} // namespace glyphora
