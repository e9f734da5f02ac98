// glyphora-cli sort-gardiner FILE [--overlap PERCENT] -o OUT: every word's glyphs put into
// reading order, with the overlap the program offers (20) unless another is given.
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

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
    // The program takes any answer by the number it begins with; a script gets its typing
    // mistakes back instead: a plain number from 0 (glyphs whose boxes overlap sideways stand in
    // one column) to 100 (no glyphs do: every word is read by its Lefts alone).
    double percent = 0;
    const auto [end, error] =
        std::from_chars(overlap.data(), overlap.data() + overlap.size(), percent);
    if (overlap.empty() || error != std::errc() || end != overlap.data() + overlap.size() ||
        !(percent >= 0 && percent <= 100))
        return UsageError("sort-gardiner",
                          "--overlap must be a number from 0 to 100, not '" + overlap + "'");

    RecordTable table;
    if (!LoadRecordTable(table, options->positional[0]))
        return kExitBadInput;
    GifSizeCache pictures(ProgramFolder());
    const FolderPictureSizeOf sizes = [&pictures](bool basic, bool left, const std::string& code) {
        return pictures.Size(basic, left, code);
    };
    const float f = OverlapFactor(overlap);
    // The new texts are gathered in two blocks, which the rows point into once they have stopped
    // growing; rows without glyphs keep their texts where they lie.
    std::string enriched;
    std::string gardiner;
    struct Written {
        std::size_t row, enrichedStart, gardinerStart;
    };
    // The numbers gain a leading blank each, and the codes blanks around their hyphens.
    enriched.reserve(table.FieldBytes(EnrichedNotation) * 5 / 4);
    gardiner.reserve(table.FieldBytes(GardinerNotation) * 2);
    std::vector<Written> written;
    written.reserve(table.rows.size());
    GlyphSlots slots;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const RecordView& row = table.rows[r];
        const Written w{r, enriched.size(), gardiner.size()};
        if (AppendSortGardinerTexts(enriched, gardiner, row[Direction], row[Library],
                                    row[EnrichedNotation], f, sizes, slots))
            written.push_back(w);
    }
    const std::string_view keptEnriched = table.Keep(std::move(enriched));
    const std::string_view keptGardiner = table.Keep(std::move(gardiner));
    for (std::size_t k = 0; k < written.size(); ++k) {
        const bool lastOne = k + 1 == written.size();
        const std::size_t enrichedEnd =
            lastOne ? keptEnriched.size() : written[k + 1].enrichedStart;
        const std::size_t gardinerEnd =
            lastOne ? keptGardiner.size() : written[k + 1].gardinerStart;
        RecordView& row = table.rows[written[k].row];
        row[EnrichedNotation] =
            keptEnriched.substr(written[k].enrichedStart, enrichedEnd - written[k].enrichedStart);
        row[GardinerNotation] =
            keptGardiner.substr(written[k].gardinerStart, gardinerEnd - written[k].gardinerStart);
    }
    return SaveRecordTable(table, out->second) ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
