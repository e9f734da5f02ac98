// Unicode at the edge of the windows: the program's texts are 8-bit bytes, but hieroglyphs and
// Egyptological letters come and go through the clipboard, files and tool tips as Unicode.
#pragma once

#include <QString>
#include <string>

#include "core/Prompter.h"
#include "glyphs/SignInformation.h"
#include "glyphs/UnicodeTables.h"

namespace glyphora {

/// The Unicode tables of a program folder, read on first use and kept. When they cannot be read:
/// nullptr, after a message naming the file and the reason through `prompt` (none when it is
/// nullptr); the next call tries again.
const UnicodeTables* UnicodeTablesOf(const std::string& appFolder, Prompter* prompt);

/// The code points of a Qt text.
std::u32string CodePointsOf(const QString& text);
/// A UTF-8 text as a Qt text.
QString FromUtf8(const std::string& text);

/// What a sign is, as rich text: its code, code point and Unicode name (or that it has no code
/// point), its function, its values (in Egyptological letters, then as typed), the words it
/// classifies, its description and the annotations of the Unicode names list. Every line wraps
/// between words to the width it is given.
QString SignHtml(const SignInformation& info, const UnicodeTables* tables);

/// The tool tip of a sign in the lookup window: SignHtml with its first line kept whole, which
/// sets the tip's width; empty without tables.
QString SignToolTip(const SignInformation& info, const UnicodeTables* tables);

} // namespace glyphora
