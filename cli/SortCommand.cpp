// glyphora-cli sort FILE --key meaning|comment|gardiner|mdc|classic [--reverse] [--ignore-case]
// -o OUT: the Sort command of the program, run to its end.
#include <cstdio>
#include <string_view>

#include "cli/CliSupport.h"
#include "glyphs/TransliterationFiles.h"
#include "search/SortWords.h"

namespace glyphora::cli {

namespace {

std::optional<SortKey> KeyNamed(std::string_view name) {
    if (name == "meaning")
        return SortKey::Meaning;
    if (name == "comment")
        return SortKey::Comment;
    if (name == "gardiner")
        return SortKey::Gardiner;
    if (name == "mdc")
        return SortKey::TransliterationMdc;
    if (name == "classic")
        return SortKey::TransliterationClassic;
    return std::nullopt;
}

} // namespace

int RunSort(const Args& args) {
    const auto options =
        ParseOptions("sort", args, {"--key", "-o"}, 1, {"--reverse", "--ignore-case"});
    if (!options)
        return kExitUsage;
    const auto key = options->values.find("--key");
    if (key == options->values.end())
        return UsageError("sort", "the sort key (--key) is missing");
    const auto out = options->values.find("-o");
    if (out == options->values.end())
        return UsageError("sort", "the output file (-o OUT) is missing");
    SortOptions sort;
    if (const auto named = KeyNamed(key->second))
        sort.key = *named;
    else
        return UsageError("sort", "unknown sort key '" + key->second +
                                      "' (meaning, comment, gardiner, mdc or classic)");
    sort.reverse = options->values.contains("--reverse");
    sort.caseSensitive = !options->values.contains("--ignore-case");
    if (!sort.caseSensitive && sort.key == SortKey::TransliterationClassic)
        std::fputs("glyphora-cli sort: --ignore-case has no effect on the classic order, in "
                   "which capitals and small letters are different letters\n",
                   stderr);

    TransliterationTables tables;
    if (sort.key == SortKey::TransliterationClassic) {
        UnattendedPrompter prompt = StderrPrompter();
        if (LoadTrans2Code(tables, ProgramFolder(), prompt) == TableLoad::NotFound)
            return kExitBadInput;
    }
    RecordTable table;
    if (!LoadRecordTable(table, options->positional[0]))
        return kExitBadInput;
    SortRecords(table.rows, table.LastRow(), sort, tables);
    return SaveRecordTable(table, out->second) ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
