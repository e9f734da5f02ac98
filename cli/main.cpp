// glyphora-cli: dictionary maintenance from the command line; dispatches to the command table.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdio_ext.h>
#include <string>
#include <vector>

#include "cli/CliSupport.h"
#include "cli/CommandTable.h"

namespace {

bool IsHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

int Run(const std::vector<std::string>& all) {
    using namespace glyphora::cli;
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

} // namespace

int main(int argc, char** argv) {
    using namespace glyphora::cli;
    const int status = Run(std::vector<std::string>(argv + 1, argv + argc));
    // Output that did not reach its file (a full disk, /dev/full) is a failure, whatever the
    // command made of it: a truncated dump must not pass for a whole one. The error shows only
    // once the buffer is flushed, and on some file systems only when the file is closed. A
    // standard output closed from the start is no failure of a command that wrote nothing.
    const bool pending = __fpending(stdout) != 0;
    const bool failedBefore = std::ferror(stdout) != 0;
    errno = 0;
    const bool closed = std::fclose(stdout) == 0;
    const int error = OutputFailure() != 0 ? OutputFailure() : errno;
    if (!failedBefore && (closed || (!pending && error == EBADF)))
        return status;
    std::fprintf(stderr, "glyphora-cli: the output could not be written: %s\n",
                 error != 0 ? std::strerror(error) : "a write failed");
    return kExitBadInput;
}
