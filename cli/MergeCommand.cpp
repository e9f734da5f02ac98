// glyphora-cli merge FILE OTHER -o OUT: loads FILE, merges OTHER as the Merge command does,
// saves the result to OUT.
#include "cli/CliSupport.h"

namespace glyphora::cli {

int RunMerge(const Args& args) {
    const auto options =
        ParseOptions("merge", args, {"-o"}, {"dictionary file", "dictionary to merge"});
    if (!options)
        return kExitUsage;
    const auto out = options->values.find("-o");
    if (out == options->values.end())
        return UsageError("merge", "the output file (-o OUT) is missing");

    Dictionary dictionary;
    if (!LoadIntoDictionary(dictionary, options->positional[0]) ||
        !LoadIntoDictionary(dictionary, options->positional[1], LoadMode::Merge))
        return kExitBadInput;
    return SaveDictionaryTo(dictionary, out->second) ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
