// glyphora-cli guess FILE: the transliteration the Guess button proposes for every word, from
// the phonetic table of the program folder; one line per word: row, a tab, the guess.
#include <cstdio>

#include "cli/CliSupport.h"
#include "glyphs/EnrichedNotation.h"
#include "glyphs/TransliterationFiles.h"
#include "glyphs/TransliterationGuess.h"

namespace glyphora::cli {

int RunGuess(const Args& args) {
    const auto options = ParseOptions("guess", args, {}, 1);
    if (!options)
        return kExitUsage;
    TransliterationTables tables;
    UnattendedPrompter prompt = StderrPrompter();
    if (LoadPhonetic(tables, ProgramFolder(), prompt) == TableLoad::NotFound)
        return kExitBadInput;
    const PhoneticLookup lookup(tables);
    GlyphSlots slots;
    std::string notation;
    std::string lines;
    int row = 0;
    const auto file = ScanDictionary(options->positional[0], [&](const RecordView& record) {
        // A notation that cannot be read shows no glyphs, and so guesses nothing.
        notation.assign(record[EnrichedNotation]);
        ReadEnrichedNotation(notation, slots);
        lines += std::to_string(row++) + "\t" + GuessTransliteration(slots, lookup) + "\n";
    });
    if (!file)
        return kExitBadInput;
    PrintOutput(lines);
    return kExitOk;
}

} // namespace glyphora::cli
