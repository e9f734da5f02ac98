// glyphora-cli shuffle FILE [--seed N] -o OUT: the words in a random order, seeded from the
// clock as the program does unless a seed is given.
#include <cstdint>
#include <limits>

#include "cli/CliSupport.h"
#include "core/Clock.h"
#include "search/ShuffleWords.h"

namespace glyphora::cli {

int RunShuffle(const Args& args) {
    const auto options = ParseOptions("shuffle", args, {"--seed", "-o"}, 1);
    if (!options)
        return kExitUsage;
    const auto out = options->values.find("-o");
    if (out == options->values.end())
        return UsageError("shuffle", "the output file (-o OUT) is missing");
    std::uint64_t seed = 0;
    if (const auto given = options->values.find("--seed"); given != options->values.end()) {
        const auto number = ParseNumber(given->second, 0, std::numeric_limits<long long>::max());
        if (!number)
            return UsageError("shuffle", "the seed must be a whole number from 0 up");
        seed = static_cast<std::uint64_t>(*number);
    } else {
        SystemClock clock;
        seed = ClockSeed(clock);
    }

    RecordTable table;
    if (!LoadRecordTable(table, options->positional[0]))
        return kExitBadInput;
    StandardRandom random(seed);
    ShuffleRecords(table.rows, table.LastRow(), random);
    return SaveRecordTable(table, out->second) ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
