// Where the tests find the generated program folder, and small helpers over its contents.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "glyphs/GlyphLibrary.h"
#include "glyphs/GlyphListFile.h"
#include "tests/support/ScriptedPrompter.h"

namespace glyphora::testing {

inline const std::string kAppFolder = GLYPHORA_APP_DIR;

/// The 27 transliteration letters in the classic Egyptological order.
inline const std::string kClassicLetters = "AiyjawbpfmnrhHxXzsSqokgtTdD";

/// The glyph list of a library as the program loads it.
inline GlyphLibrary LoadedLibrary(bool basic) {
    GlyphLibrary library;
    ScriptedPrompter prompt;
    LoadGlyphList(library, kAppFolder, basic, prompt);
    return library;
}

/// Every code of a library's list, once.
inline std::set<std::string> LibraryCodes(bool basic) {
    const GlyphLibrary library = LoadedLibrary(basic);
    return {library.GlyphList.begin() + 1, library.GlyphList.begin() + library.GlyphCount + 1};
}

/// The codes of a Gardiner notation in reading order ("-", ":" and "*" separate them).
inline std::vector<std::string> NotationCodes(const std::string& notation) {
    std::vector<std::string> codes(1);
    for (char c : notation) {
        if (c == '-' || c == ':' || c == '*')
            codes.emplace_back();
        else
            codes.back() += c;
    }
    return codes;
}

} // namespace glyphora::testing
