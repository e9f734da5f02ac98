// The commands of glyphora-cli: one line each in GLYPHORA_CLI_COMMANDS, one file each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/PrintCommand.h"

namespace glyphora::cli {

using Args = std::vector<std::string>;

// To add a command: write cli/<Name>Command.cpp defining `int Run<Name>(const Args& args)` in
// namespace glyphora::cli, and add ONE line below: X(name, Run<Name>, "usage after the name").
// The functions receive the arguments after the command's name and return the exit status:
// 0 success, 1 bad input or nothing found, 2 wrong usage.
#define GLYPHORA_CLI_COMMANDS(X)                                                                   \
    X(info, RunInfo, "info FILE")                                                                  \
    X(dump, RunDump, "dump FILE")                                                                  \
    X(merge, RunMerge, "merge FILE OTHER -o OUT")                                                  \
    X(validate, RunValidate, "validate FILE")                                                      \
    X(synth, RunSynth, "synth --words N --seed S -o OUT (N: 1 to 100001)")                         \
    X(sort, RunSort,                                                                               \
      "sort FILE --key meaning|comment|gardiner|mdc|classic [--reverse] "                          \
      "[--ignore-case] -o OUT")                                                                    \
    X(find, RunFind,                                                                               \
      "find FILE --field meaning|transliteration|gardiner|comment "                                \
      "[--exact-match | --exact-word] [--ignore-case] [--ignore-variants] [--all] "                \
      "PATTERN")                                                                                   \
    X(shuffle, RunShuffle, "shuffle FILE [--seed N] -o OUT")                                       \
    X(flip, RunFlip, "flip FILE --mode left|right|invert -o OUT")                                  \
    X(sort_gardiner, RunSortGardiner, "sort-gardiner FILE [--overlap PERCENT] -o OUT")             \
    X(guess, RunGuess, "guess FILE")                                                               \
    X(review, RunReview,                                                                           \
      "review due|rate|stats FILE [ROW again|hard|good|easy] [--db DB] "                           \
      "[--on YYYY-MM-DD | --at YYYY-MM-DDTHH:MM]")                                                 \
    X(export, RunExport, "export FILE --format tsv|mdc -o OUT")                                    \
    GLYPHORA_CLI_PRINT_COMMAND(X)

#define GLYPHORA_CLI_DECLARE(name, function, usage) int function(const Args& args);
GLYPHORA_CLI_COMMANDS(GLYPHORA_CLI_DECLARE)
#undef GLYPHORA_CLI_DECLARE

struct Command {
    std::string_view name;
    int (*run)(const Args& args);
    std::string_view usage; ///< the arguments, starting with the command's name
};

/// Every command, in the order of the list above.
const std::vector<Command>& Commands();
/// The command of that name, or nullptr.
const Command* FindCommand(std::string_view name);

} // namespace glyphora::cli
