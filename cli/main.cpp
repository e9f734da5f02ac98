// glyphora-cli: dictionary maintenance from the command line; dispatches to the command table.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/CommandTable.h"

namespace {

bool IsHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

} // namespace

int main(int argc, char** argv) {
    using namespace glyphora::cli;
    const std::vector<std::string> all(argv + 1, argv + argc);
    if (all.empty()) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    if (IsHelp(all[0]) || all[0] == "help") {
        // "help COMMAND" as "COMMAND --help".
        if (all.size() > 1)
            if (const Command* command = FindCommand(all[1])) {
                PrintCommandHelp(stdout, *command);
                return kExitOk;
            }
        PrintUsage(stdout);
        return kExitOk;
    }
    if (all[0] == "--version") {
        std::printf("glyphora-cli %.*s\n", static_cast<int>(ProgramVersion().size()),
                    ProgramVersion().data());
        return kExitOk;
    }
    const Command* command = FindCommand(all[0]);
    if (!command) {
        std::fprintf(stderr, "glyphora-cli: unknown command '%s'\n", all[0].c_str());
        PrintUsage(stderr);
        return kExitUsage;
    }
    // No command takes "--help" as a value or a file: an option's name cannot be either.
    if (std::any_of(all.begin() + 1, all.end(), IsHelp)) {
        PrintCommandHelp(stdout, *command);
        return kExitOk;
    }
    try {
        return command->run(Args(all.begin() + 1, all.end()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glyphora-cli %s: %s\n", all[0].c_str(), e.what());
        return kExitBadInput;
    }
}
