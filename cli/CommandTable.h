// The commands of glyphora-cli: one entry each in GLYPHORA_CLI_COMMANDS, one file each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/PrintCommand.h"

namespace glyphora::cli {

using Args = std::vector<std::string>;

// To add a command: write cli/<Name>Command.cpp defining `int Run<Name>(const Args& args)` in
// namespace glyphora::cli, and add ONE entry below:
//   X(name, Run<Name>, "usage after the program's name", "one line: what it does",
//     "OPTION\tits meaning\n" for each argument and option)
// The functions receive the arguments after the command's name and return the exit status:
// 0 success, 1 bad input or nothing found, 2 wrong usage. `glyphora-cli NAME --help` and the
// manual page are made from the entry. A command that draws through Qt goes into
// GLYPHORA_CLI_DRAWING_COMMANDS instead (and its file into cli/CMakeLists.txt's list of them).
#define GLYPHORA_CLI_COMMANDS(X)                                                                   \
    X(info, RunInfo, "info FILE", "print the number of words and the header of a dictionary",      \
      "FILE\tthe dictionary (.gld or .csv)\n")                                                     \
    X(dump, RunDump, "dump FILE", "print each word on one line, its fields joined by \"|\"",       \
      "FILE\tthe dictionary\n")                                                                    \
    X(merge, RunMerge, "merge FILE OTHER -o OUT",                                                  \
      "append another dictionary's words, as the Merge command does",                              \
      "FILE\tthe dictionary merged into\n"                                                         \
      "OTHER\tthe dictionary whose words follow FILE's; its header replaces FILE's\n"              \
      "-o OUT\tthe dictionary written\n")                                                          \
    X(validate, RunValidate, "validate FILE",                                                      \
      "report what would stop or spoil loading a dictionary", "FILE\tthe dictionary checked\n")    \
    X(synth, RunSynth, "synth --words N --seed S -o OUT",                                          \
      "write a dictionary of made-up words, for trying out large ones",                            \
      "--words N\thow many words, from 1 to 100001\n"                                              \
      "--seed S\tthe seed of the made-up words (a whole number from 0): the same seed gives the "  \
      "same words\n"                                                                               \
      "-o OUT\tthe dictionary written\n")                                                          \
    X(sort, RunSort,                                                                               \
      "sort FILE --key meaning|comment|gardiner|mdc|classic [--reverse] [--ignore-case] -o OUT",   \
      "sort the words as the Sort command does",                                                   \
      "FILE\tthe dictionary sorted\n"                                                              \
      "--key KEY\tmeaning, comment, gardiner (Gardiner code order), mdc (transliteration in "      \
      "ASCII order) or classic (transliteration in Egyptological order)\n"                         \
      "--reverse\tfrom the last to the first\n"                                                    \
      "--ignore-case\tcapitals and small letters sort alike\n"                                     \
      "-o OUT\tthe dictionary written\n")                                                          \
    X(find, RunFind,                                                                               \
      "find FILE --field meaning|transliteration|gardiner|comment "                                \
      "[--exact-match | --exact-word] [--ignore-case] [--ignore-variants] [--all] PATTERN",        \
      "print the number of the first word matching a pattern",                                     \
      "FILE\tthe dictionary searched\n"                                                            \
      "--field NAME\tmeaning, transliteration, gardiner or comment\n"                              \
      "--exact-match\tPATTERN must match the whole field\n"                                        \
      "--exact-word\tPATTERN must match a whole word of the field\n"                               \
      "--ignore-case\tcapitals and small letters match alike\n"                                    \
      "--ignore-variants\tin the Gardiner notation, A1a matches A1\n"                              \
      "--all\tprint the number of every matching word, one a line\n"                               \
      "PATTERN\tthe text searched for, with the wildcards ? (one character), * (any run), "        \
      "# (a digit) and [a-z] (one of a list); typed in a UTF-8 terminal, it is read as such\n")    \
    X(shuffle, RunShuffle, "shuffle FILE [--seed N] -o OUT", "put the words in a random order",    \
      "FILE\tthe dictionary shuffled\n"                                                            \
      "--seed N\ta whole number from 0: the same seed gives the same order (without it, the "      \
      "clock seeds the order)\n"                                                                   \
      "-o OUT\tthe dictionary written\n")                                                          \
    X(flip, RunFlip, "flip FILE --mode left|right|invert -o OUT",                                  \
      "turn the writing direction of every word, as Flip All does",                                \
      "FILE\tthe dictionary flipped\n"                                                             \
      "--mode MODE\tleft or right (every word that way) or invert (every word the other way)\n"    \
      "-o OUT\tthe dictionary written\n")                                                          \
    X(sort_gardiner, RunSortGardiner, "sort-gardiner FILE [--overlap PERCENT] -o OUT",             \
      "put every word's glyphs in reading order (Sort Gardiner)",                                  \
      "FILE\tthe dictionary\n"                                                                     \
      "--overlap PERCENT\thow far two glyphs may overlap sideways and still stand side by side, "  \
      "from 0 to 100 (20 unless given)\n"                                                          \
      "-o OUT\tthe dictionary written\n")                                                          \
    X(guess, RunGuess, "guess FILE", "print the transliteration Guess proposes for every word",    \
      "FILE\tthe dictionary; each line of the output is a word's number, a tab and the guess\n")   \
    X(review, RunReview,                                                                           \
      "review due|rate|stats|bury|suspend|resume FILE [ROW [again|hard|good|easy]] [--db DB] "     \
      "[--on YYYY-MM-DD | --at YYYY-MM-DDTHH:MM] [--direction writing|meaning|both]",              \
      "list the words due, record a rating, print the review figures, or leave a word out",        \
      "due\tlist the words due: row, transliteration, meaning and due day, one a line (and the "   \
      "direction, with --direction both)\n"                                                        \
      "rate\trecord how well the word of row ROW was recalled, and print its next due day\n"       \
      "stats\tprint the counts of new, learning and mature words, the retention and the answer "   \
      "time\n"                                                                                     \
      "bury\tleave the word of row ROW out of today's reviews\n"                                   \
      "suspend\tleave the word of row ROW out of every review until it is resumed\n"               \
      "resume\ttake a suspended word back into the reviews\n"                                      \
      "FILE\tthe dictionary reviewed\n"                                                            \
      "ROW\tfor rate, bury, suspend and resume: the word's number\n"                               \
      "again|hard|good|easy\tfor rate: how well it was recalled\n"                                 \
      "--db DB\tthe review database (the user's own unless given)\n"                               \
      "--on YYYY-MM-DD\tfor due and stats: the day looked at (today unless given)\n"               \
      "--at YYYY-MM-DDTHH:MM\tfor rate, bury, suspend and resume: the time (now unless given); "   \
      "a rating earlier than the word's last one is refused\n"                                     \
      "--direction D\twriting (from the glyphs to the meaning, unless given), meaning (from the "  \
      "meaning to the writing), or for due and stats both\n")                                      \
    X(export, RunExport,                                                                           \
      "export FILE --format tsv|tsv-plain|anki|mdc -o OUT [--no-joiners] [--yod "                  \
      "hook|glottal|ring] "                                                                        \
      "[--name NAME]",                                                                             \
      "write the dictionary for other programs, as File > Export does",                            \
      "FILE\tthe dictionary\n"                                                                     \
      "--format FORMAT\ttsv (for spreadsheets: a header line, then a line per word: number, "      \
      "Unicode hieroglyphs, MdC, Unicode transliteration, meaning and comment, separated by "      \
      "tabs, "                                                                                     \
      "in UTF-8; a cell with a tab, a line break or a double quote is put in double quotes, and "  \
      "a "                                                                                         \
      "cell that starts with = + - @, a tab or a carriage return starts with an apostrophe, so "   \
      "that no "                                                                                   \
      "spreadsheet runs it as a formula), tsv-plain (the same cells as they are, a backslash, "    \
      "tab "                                                                                       \
      "and line break written as \\\\ \\t \\r \\n), anki (with the header lines Anki reads, for "  \
      "its "                                                                                       \
      "note type Glyphora) or mdc (the Manuel de Codage text of every word)\n"                     \
      "-o OUT\tthe file written\n"                                                                 \
      "--no-joiners\tthe hieroglyphs of a group side by side and groups apart by blanks, for "     \
      "fonts that show the joiners as boxes\n"                                                     \
      "--yod LETTER\tthe yod of the transliteration: hook (U+1EC9, unless given), glottal "        \
      "(U+A7BD) or ring (i and U+0357)\n"                                                          \
      "--name NAME\tfor anki: the deck and tag of the cards (the dictionary's file name unless "   \
      "given)\n")                                                                                  \
    GLYPHORA_CLI_DRAWING_COMMANDS(X)

// The commands that draw through Qt. Loading Qt's drawing libraries takes longer than reading a
// whole dictionary, so glyphora-cli leaves them out and hands these commands to the program
// glyphora-cli-draw beside it, which is this same table with Qt.
#define GLYPHORA_CLI_DRAWING_COMMANDS(X) GLYPHORA_CLI_PRINT_COMMAND(X)

#define GLYPHORA_CLI_DECLARE(name, function, usage, summary, arguments)                            \
    int function(const Args& args);
GLYPHORA_CLI_COMMANDS(GLYPHORA_CLI_DECLARE)
#undef GLYPHORA_CLI_DECLARE

struct Command {
    std::string_view name;
    int (*run)(const Args& args);
    std::string_view usage;     ///< the arguments, starting with the command's name
    std::string_view summary;   ///< one line: what the command does
    std::string_view arguments; ///< "ARGUMENT\tmeaning\n" for each argument and option
};

/// Every command, in the order of the list above.
const std::vector<Command>& Commands();
/// The command of that name, or nullptr.
const Command* FindCommand(std::string_view name);

} // namespace glyphora::cli
