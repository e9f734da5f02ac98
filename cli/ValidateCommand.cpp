// glyphora-cli validate FILE: one line for each thing that would stop or spoil a load.
#include <cstdio>

#include "cli/CliSupport.h"

namespace glyphora::cli {
namespace {

const char* const kFieldNames[kFieldCount] = {
    "Direction",       "Library", "EnrichedNotation", "GardinerNotation",
    "Transliteration", "Meaning", "Comment"};

std::string Where(const LoadedFile& file, int row, std::size_t offset) {
    const std::string line = "line " + std::to_string(file.LineOf(offset));
    return row < 0 ? "header (" + line + ")" : "row " + std::to_string(row) + " (" + line + ")";
}

} // namespace

int RunValidate(const Args& args) {
    const auto options = ParseOptions("validate", args, {}, 1);
    if (!options)
        return kExitUsage;
    const std::string& path = options->positional[0];
    const auto file = ScanDictionary(
        path, [](const RecordView&) {}, true);
    if (!file)
        return kExitBadInput;
    const DictionaryReadResult& r = file->read;

    std::string out;
    for (const FieldLocation& q : r.strayQuotes)
        out += path + ": " + Where(*file, q.row, q.offset) + ": the " +
               (q.row < 0 ? "header's field " + std::to_string(q.field)
                          : std::string(kFieldNames[q.field])) +
               " holds a double quote; the text after it is lost on loading\n";
    if (r.stoppedAtBadDirection)
        out += path + ": " + Where(*file, r.stopRow, r.stopOffset) +
               ": loading stops here: the Direction is not \"R\" or \"L\"; this record and all "
               "after it are ignored\n";
    if (r.status == DictionaryReadResult::Status::Failed)
        out += path + ": " + Where(*file, r.errorRow, r.errorOffset) + ": " + r.errorProblem +
               "; the file cannot be loaded\n";
    PrintOutput(out);
    return out.empty() ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
