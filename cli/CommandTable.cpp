// The table of glyphora-cli's commands, built from the one list in CommandTable.h.
#include "cli/CommandTable.h"

namespace glyphora::cli {

const std::vector<Command>& Commands() {
#define GLYPHORA_CLI_ENTRY(name, function, usage) Command{#name, &function, usage},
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
