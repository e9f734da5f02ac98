// The table of glyphora-cli's commands, built from the one list in CommandTable.h.
#include "cli/CommandTable.h"

namespace glyphora::cli {

namespace {

// A command's name is the first word of its usage, so that it may hold a "-" ("sort-gardiner"),
// which the identifier in the list cannot.
constexpr std::string_view NameOf(std::string_view usage) {
    return usage.substr(0, usage.find(' '));
}

} // namespace

const std::vector<Command>& Commands() {
#define GLYPHORA_CLI_ENTRY(name, function, usage, summary, arguments)                              \
    Command{NameOf(usage), &function, usage, summary, arguments},
    static const std::vector<Command> commands{GLYPHORA_CLI_COMMANDS(GLYPHORA_CLI_ENTRY)};
#undef GLYPHORA_CLI_ENTRY
    return commands;
}

const Command* FindCommand(std::string_view name) {
    for (const Command& command : Commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace glyphora::cli
