// Texts that the logic makes for the user to read (messages, titles, counts), in the user's
// language. The logic knows no Qt: the windows install the translator that Qt's translation
// files feed, and the translation tools read every Translated call with literal texts as they
// read Qt's own translate(), so that a text is marked where it is written.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace glyphora {

/// Translates a text of `context` (the name of the job of the file that holds it, as the
/// translation files group texts) into Latin-1 bytes, as the program's texts are;
/// `disambiguation` (or nullptr) tells two equal texts apart; `count` chooses the plural form
/// of a text with "%n" and fills it in (-1: no count).
using TextTranslator = std::function<std::string(const char* context, const char* text,
                                                 const char* disambiguation, int count)>;

/// Installs the translator (an empty one: every text stays as written, in English). The
/// program installs one at start, before any text is made.
void SetTextTranslator(TextTranslator translator);

/// `text` in the user's language. `context` and `text` must be string literals, so that the
/// translation tools find them.
std::string Translated(const char* context, const char* text);
/// The plural form of `text` for `count`, with "%n" replaced by the count; `disambiguation` is
/// nullptr or a note that tells two equal texts apart.
std::string Translated(const char* context, const char* text, const char* disambiguation,
                       int count);

/// `pattern` with "%1" to "%9" replaced by the values in order. The pattern is translated
/// before it is filled, so that a translation may put the values where its language wants
/// them; a value is never read as a pattern itself.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace glyphora
