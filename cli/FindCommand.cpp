// glyphora-cli find FILE --field meaning|transliteration|gardiner|comment [--exact-match |
// --exact-word] [--ignore-case] [--ignore-variants] [--all] PATTERN: a new search from the first
// word, as the Search window starts it; prints the row of the first match, or of every match.
#include <cstdio>
#include <string_view>

#include "cli/CliSupport.h"
#include "search/FindWord.h"

namespace glyphora::cli {

namespace {

std::optional<int> FieldNamed(std::string_view name) {
    if (name == "meaning")
        return Meaning;
    if (name == "transliteration")
        return Transliteration;
    if (name == "gardiner")
        return GardinerNotation;
    if (name == "comment")
        return Comment;
    return std::nullopt;
}

} // namespace

int RunFind(const Args& args) {
    const auto options = ParseOptions(
        "find", args, {"--field"}, {"dictionary file", "pattern"},
        {"--exact-match", "--exact-word", "--ignore-case", "--ignore-variants", "--all"});
    if (!options)
        return kExitUsage;
    const auto fieldName = options->values.find("--field");
    if (fieldName == options->values.end())
        return UsageError("find", "the field to search (--field) is missing");
    const auto field = FieldNamed(fieldName->second);
    if (!field)
        return UsageError("find", "unknown field '" + fieldName->second +
                                      "' (meaning, transliteration, gardiner or comment)");
    const auto pattern = TextArgument(options->positional[1]);
    if (!pattern)
        return UsageError("find", "the pattern holds a character that no dictionary text holds "
                                  "(they are Latin-1)");
    SearchOptions search;
    search.text = *pattern;
    search.exactMatch = options->values.contains("--exact-match");
    search.exactWord = options->values.contains("--exact-word");
    search.caseSensitive = !options->values.contains("--ignore-case");
    search.ignoreVariants = options->values.contains("--ignore-variants");
    // The Search window ticks at most one of the two boxes.
    if (search.exactMatch && search.exactWord)
        return UsageError("find", "--exact-match and --exact-word exclude each other");
    if (search.text.empty())
        return UsageError("find", "You must write something in the search box");

    // A new search from row 0 examines the rows in file order: they are matched as they are
    // read, with the matcher FindWord uses.
    const SearchState state = PrepareSearch(search);
    SearchMatcher matcher(state);
    const bool all = options->values.contains("--all");
    std::string rows;
    int row = 0;
    bool found = false;
    const auto file = ScanDictionary(options->positional[0], [&](const RecordView& record) {
        if ((all || !found) && matcher.Matches(record[*field])) {
            rows += std::to_string(row) + "\n";
            found = true;
        }
        ++row;
    });
    if (!file)
        return kExitBadInput;
    if (rows.empty()) {
        std::fprintf(stderr, "Not Found!\n");
        return kExitBadInput;
    }
    PrintOutput(rows);
    return kExitOk;
}

} // namespace glyphora::cli
