// A dictionary loaded into the word table by LoadWords, as the program loads it at start-up, and
// nothing else: the yardstick of a real load for the speed ratios of bench/ratios.
// Usage: bench_load_dictionary DICTIONARY    (prints the number of words)
#include <cstdio>
#include <optional>
#include <string>

#include "core/Clock.h"
#include "core/DictionaryCommands.h"
#include "core/DictionaryStore.h"
#include "core/Prompter.h"

namespace {

// Messages go to stderr; every question is answered Cancel, so a missing file ends the load.
class StderrPrompter final : public glyphora::Prompter {
public:
    glyphora::Answer Message(const std::string& text, const std::string& title, glyphora::Buttons,
                             glyphora::Icon) override {
        std::fprintf(stderr, "bench_load_dictionary: %s: %s\n", title.c_str(), text.c_str());
        return glyphora::Answer::Cancel;
    }
    std::optional<std::string> Input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> OpenFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFile(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void Beep() override {}
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_load_dictionary DICTIONARY\n");
        return 2;
    }
    glyphora::DictionaryStore store;
    store.DictionaryPath = argv[1];
    StderrPrompter prompt;
    glyphora::SystemClock clock;
    glyphora::DictionaryCommandContext context{store, prompt, clock, {}, "1.0.0", {}};
    // Without windows the hooks are empty: no information window, no word drawn.
    if (glyphora::LoadWords(context, glyphora::LoadTime::Startup) != glyphora::CommandOutcome::Done)
        return 1;
    std::printf("words: %d\n", store.WordCount + 1);
    return 0;
}
