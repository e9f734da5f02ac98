// The shipped lexicons (Lexicon.gld and its core deck) from the tables that tools/corpus_lexicon.py
// makes of the Egyptian text corpus.
#pragma once

#include <string>
#include <vector>

namespace glyphora::tools {

/// The main window's display area at the window's smallest width (6960 less 500) and its height,
/// in twips: a lexicon word is laid out to fit it, so that no word widens the window.
inline constexpr int kLexiconAreaWidth = 6460;
inline constexpr int kLexiconAreaHeight = 2532;

/// The dictionary file's text of a lexicon table: its [header] section and one left-to-right
/// Basic-library word per row of its [words] section ("spellings | transliteration | meaning |
/// word class | attestations | lemma", UTF-8 text that Latin-1 can hold). Each word is the first
/// of its spellings that, grouped into quadrats from the pictures of `appFolder`, fits the display
/// area; its comment gives the word class, the attestations, the other spellings grouped alike
/// and the lemma's number. A word none of whose spellings fits is left out and named in `notes`.
/// "" with `error` (naming the table's line) for a code without an entry in the Basic list or
/// without a picture, a text Latin-1 cannot hold or with a double quote, a malformed row, a lemma
/// listed twice, or a table without words.
std::string LexiconDictionaryText(const std::string& sourcePath, const std::string& appFolder,
                                  std::vector<std::string>& notes, std::string& error);

} // namespace glyphora::tools
