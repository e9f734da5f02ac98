// A dictionary loaded into the word table by LoadWords, as the program loads it at start-up, and
// nothing else: the yardstick of a real load for the speed ratios of bench/ratios.
// Usage: bench_load_dictionary DICTIONARY    (prints the number of words)
#include <cstdio>
#include <string>

#include "core/Clock.h"
#include "core/Dictionary.h"
#include "core/DictionaryCommands.h"
#include "core/ProgramSettings.h"
#include "core/UnattendedPrompter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_load_dictionary DICTIONARY\n");
        return 2;
    }
    glyphora::Dictionary dictionary;
    glyphora::ProgramSettings settings;
    // Messages go to stderr; a missing file's question is answered Cancel, which ends the load.
    glyphora::UnattendedPrompter prompt([](const std::string& title, const std::string& text) {
        std::fprintf(stderr, "bench_load_dictionary: %s: %s\n", title.c_str(), text.c_str());
    });
    glyphora::SystemClock clock;
    glyphora::DictionaryCommandContext context{dictionary, settings, prompt, clock,
                                               {},         "1.0.0",  {}};
    // Without windows the hooks are empty: no information window, no word drawn.
    if (glyphora::LoadWords(context, argv[1], glyphora::LoadTime::Startup) !=
        glyphora::CommandOutcome::Done)
        return 1;
    std::printf("words: %d\n", dictionary.WordCount() + 1);
    return 0;
}
