// Running the built glyphora-cli from a test, with its output and messages captured.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/core/TempFolder.h"

namespace glyphora::testing {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

/// `arg` quoted for the shell.
inline std::string ShellQuote(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// Runs `binary` with `args`; standard output and error pass through files in `scratch`.
inline CliRun RunCli(const std::string& binary, const std::vector<std::string>& args,
                     const TempFolder& scratch) {
    std::string command = ShellQuote(binary);
    for (const auto& a : args)
        command += " " + ShellQuote(a);
    command += " >" + ShellQuote(scratch.Path("out")) + " 2>" + ShellQuote(scratch.Path("err"));
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, TempFolder::Read(scratch.Path("out")),
            TempFolder::Read(scratch.Path("err"))};
}

/// RunCli with a scratch folder of its own.
inline CliRun RunCli(const std::string& binary, const std::vector<std::string>& args) {
    const TempFolder capture;
    return RunCli(binary, args, capture);
}

} // namespace glyphora::testing
