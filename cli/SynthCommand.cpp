// glyphora-cli synth --words N --seed S -o OUT: a deterministic dictionary of plausible words
// for benchmarks and tests.
#include <array>
#include <climits>
#include <cstdint>
#include <random>
#include <string_view>

#include "cli/CliSupport.h"

namespace glyphora::cli {
namespace {

// Gardiner's sign categories with the number of signs in each.
struct Category {
    std::string_view letter;
    int signs;
};
constexpr std::array<Category, 26> kCategories{{
    {"A", 59}, {"B", 9},  {"C", 24}, {"D", 63}, {"E", 38},  {"F", 52}, {"G", 54},
    {"H", 8},  {"I", 15}, {"K", 8},  {"L", 8},  {"M", 44},  {"N", 42}, {"O", 51},
    {"P", 11}, {"Q", 7},  {"R", 29}, {"S", 46}, {"T", 36},  {"U", 42}, {"V", 40},
    {"W", 25}, {"X", 8},  {"Y", 8},  {"Z", 11}, {"Aa", 32},
}};

// The letters of the Manuel de Codage transliteration.
constexpr std::string_view kLetters = "AiyawbpfmnrhHxXzsSqkgtTdD";

constexpr std::array<std::string_view, 40> kWords{
    "to see", "to look", "house", "water",  "bread",  "beer",     "king",     "god",
    "mouth",  "eye",     "hand",  "sun",    "moon",   "star",     "river",    "field",
    "to go",  "to come", "great", "small",  "good",   "evil",     "heaven",   "earth",
    "name",   "life",    "truth", "temple", "priest", "scribe",   "to write", "to speak",
    "owl",    "vulture", "reed",  "boat",   "desert", "offering", "the west", "festival"};

// Chance from the generator itself: its output is fixed by the standard, unlike the
// distributions', so a seed gives the same file everywhere.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : engine_(seed) {}
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }

private:
    std::mt19937_64 engine_;
};

std::string Code(Chance& chance) {
    const Category& c = kCategories[chance.Below(kCategories.size())];
    return std::string(c.letter) +
           std::to_string(1 + chance.Below(static_cast<std::size_t>(c.signs)));
}

// The glyphs side by side, some stacked in pairs; both notations of the same arrangement.
void Glyphs(Chance& chance, WordRecord& word) {
    const std::size_t count = 1 + chance.Below(6);
    int left = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string code = Code(chance);
        const bool stacked = i > 0 && chance.OneIn(4);
        if (stacked)
            left -= 600;
        if (i > 0)
            word[EnrichedNotation] += ") - ";
        word[EnrichedNotation] +=
            code + "(" + std::to_string(left) + "," + std::to_string(stacked ? 420 : 0);
        if (i > 0)
            word[GardinerNotation] += stacked ? ":" : (chance.OneIn(8) ? "*" : "-");
        word[GardinerNotation] += code;
        left += 540 + static_cast<int>(chance.Below(150));
    }
    word[EnrichedNotation] += ") ";
}

std::string Letters(Chance& chance) {
    std::string text;
    for (std::size_t n = 2 + chance.Below(7); n > 0; --n)
        text += kLetters[chance.Below(kLetters.size())];
    return text;
}

std::string Phrase(Chance& chance, std::size_t words) {
    std::string text;
    for (std::size_t i = 0; i < words; ++i) {
        if (i > 0)
            text += chance.OneIn(3) ? ", " : " ";
        text += kWords[chance.Below(kWords.size())];
    }
    return text;
}

WordRecord Word(Chance& chance) {
    WordRecord word;
    word[Direction] = chance.Below(10) < 6 ? "R" : "L";
    word[Library] = chance.Below(10) < 8 ? "B" : "E";
    Glyphs(chance, word);
    word[Transliteration] = Letters(chance);
    word[Meaning] = Phrase(chance, 1 + chance.Below(4));
    if (!chance.OneIn(3))
        word[Comment] = Phrase(chance, 1 + chance.Below(16));
    return word;
}

} // namespace

int RunSynth(const Args& args) {
    const auto options = ParseOptions("synth", args, {"--words", "--seed", "-o"}, 0);
    if (!options)
        return kExitUsage;
    const auto& values = options->values;
    if (!values.contains("--words") || !values.contains("--seed") || !values.contains("-o"))
        return UsageError("synth", "--words, --seed and -o are all needed");
    // More words than the table holds would make a file the program refuses to load.
    const auto words = ParseNumber(values.find("--words")->second, 1, kTableRows);
    if (!words)
        return UsageError("synth",
                          "--words must be a whole number from 1 to " + std::to_string(kTableRows));
    const auto seed = ParseNumber(values.find("--seed")->second, 0, INT64_MAX);
    if (!seed)
        return UsageError("synth", "--seed must be a whole number from 0");

    Chance chance(static_cast<std::uint64_t>(*seed));
    std::vector<WordRecord> records;
    records.reserve(static_cast<std::size_t>(*words));
    for (long long i = 0; i < *words; ++i)
        records.push_back(Word(chance));
    const HeaderTexts header{
        "Synthetic words, seed " + std::to_string(*seed), "glyphora-cli synth", "", "", "", "", ""};
    const std::string& out = values.find("-o")->second;
    return WriteDictionaryFile(
               out, SerializeDictionary(&header, records, static_cast<int>(records.size()) - 1))
               ? kExitOk
               : kExitBadInput;
}

} // namespace glyphora::cli
