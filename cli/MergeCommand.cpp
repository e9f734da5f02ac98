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

    DictionaryStore store;
    store.Merge = false;
    if (!LoadIntoStore(store, options->positional[0]))
        return kExitBadInput;
    store.Merge = true;
    if (!LoadIntoStore(store, options->positional[1]))
        return kExitBadInput;
    return SaveStore(store, out->second) ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
