// glyphora-cli dump FILE: every word on one line, its seven fields joined by "|" as on the
// clipboard.
#include <cstdio>

#include "cli/CliSupport.h"

namespace glyphora::cli {

int RunDump(const Args& args) {
    const auto options = ParseOptions("dump", args, {}, 1);
    if (!options)
        return kExitUsage;
    std::string out;
    const auto file = ScanDictionary(options->positional[0], [&out](const RecordView& record) {
        for (int i = 0; i < kFieldCount; ++i) {
            if (i > 0)
                out += '|';
            out += record[static_cast<std::size_t>(i)];
        }
        out += '\n';
    });
    if (!file)
        return kExitBadInput;
    PrintOutput(out);
    return kExitOk;
}

} // namespace glyphora::cli
