// glyphora-cli info FILE: the number of words and the header texts.
#include <cstdio>

#include "cli/CliSupport.h"

namespace glyphora::cli {

int RunInfo(const Args& args) {
    const auto options = ParseOptions("info", args, {}, 1);
    if (!options)
        return kExitUsage;
    const auto file = ScanDictionary(options->positional[0], [](const RecordView&) {});
    if (!file)
        return kExitBadInput;
    const DictionaryReadResult& r = file->read;
    std::string out = "words: " + std::to_string(r.recordCount) + "\n";
    out += r.hasHeader ? "header: yes\n" : "header: no\n";
    if (r.hasHeader)
        for (int i = 0; i < kFieldCount; ++i)
            out +=
                "header " + std::to_string(i) + ": " + r.header[static_cast<std::size_t>(i)] + "\n";
    PrintOutput(out);
    return kExitOk;
}

} // namespace glyphora::cli
