// glyphora-cli sort-gardiner FILE [--overlap PERCENT] -o OUT: every word's glyphs put into
// reading order, with the overlap the program offers (20) unless another is given.
#include "cli/CliSupport.h"
#include "glyphs/GifSize.h"
#include "search/SortGardiner.h"

namespace glyphora::cli {

int RunSortGardiner(const Args& args) {
    const auto options = ParseOptions("sort-gardiner", args, {"--overlap", "-o"}, 1);
    if (!options)
        return kExitUsage;
    const auto out = options->values.find("-o");
    if (out == options->values.end())
        return UsageError("sort-gardiner", "the output file (-o OUT) is missing");
    std::string overlap = "20";
    if (const auto given = options->values.find("--overlap"); given != options->values.end())
        overlap = given->second;
    // The program ends the command on an empty answer; any other text counts by the number it
    // begins with.
    if (overlap.empty())
        return UsageError("sort-gardiner", "the overlap (--overlap PERCENT) is empty");

    RecordTable table;
    if (!LoadRecordTable(table, options->positional[0]))
        return kExitBadInput;
    GifSizeCache pictures(ProgramFolder());
    const FolderPictureSizeOf sizes = [&pictures](bool basic, bool left, const std::string& code) {
        return pictures.Size(basic, left, code);
    };
    const float f = OverlapFactor(overlap);
    std::string notation;
    for (RecordView& row : table.rows) {
        notation.assign(row[EnrichedNotation]);
        auto texts = SortGardinerFields(row[Direction], row[Library], notation, f, sizes);
        if (!texts)
            continue;
        row[EnrichedNotation] = table.Keep(std::move(texts->enrichedNotation));
        row[GardinerNotation] = table.Keep(std::move(texts->gardinerNotation));
    }
    return SaveRecordTable(table, out->second) ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
