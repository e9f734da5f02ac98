// glyphora-cli: dictionary maintenance from the command line; dispatches to the command table.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/CommandTable.h"

int main(int argc, char** argv) {
    using namespace glyphora::cli;
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty() || all[0] == "--help" || all[0] == "-h" || all[0] == "help") {
        PrintUsage(all.empty() ? stderr : stdout);
        return all.empty() ? kExitUsage : kExitOk;
    }
    const Command* command = FindCommand(all[0]);
    if (!command) {
        std::fprintf(stderr, "glyphora-cli: unknown command '%s'\n", all[0].c_str());
        PrintUsage(stderr);
        return kExitUsage;
    }
    try {
        return command->run(Args(all.begin() + 1, all.end()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glyphora-cli %s: %s\n", all[0].c_str(), e.what());
        return kExitBadInput;
    }
}
