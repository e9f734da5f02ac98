// The commands that draw, as glyphora-cli runs them: by handing the whole command line to
// glyphora-cli-draw beside it, which has Qt's drawing libraries. Replacing this process keeps
// the exit status, the output and the messages exactly those of the command.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/CliSupport.h"

namespace glyphora::cli {

namespace {

int RunInDrawingProgram(std::string_view command, const Args& args) {
    const std::string program = ProgramFolder() + "/glyphora-cli-draw";
    std::vector<std::string> texts{"glyphora-cli", std::string(command)};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    ::execv(program.c_str(), argv.data());
    return InputError(program, std::string("cannot be started: ") + std::strerror(errno));
}

constexpr std::string_view NameOf(std::string_view usage) {
    return usage.substr(0, usage.find(' '));
}

} // namespace

#define GLYPHORA_CLI_FORWARD(name, function, usage, summary, arguments)                            \
    int function(const Args& args) {                                                               \
        return RunInDrawingProgram(NameOf(usage), args);                                           \
    }
GLYPHORA_CLI_DRAWING_COMMANDS(GLYPHORA_CLI_FORWARD)
#undef GLYPHORA_CLI_FORWARD

} // namespace glyphora::cli
