// glyphora-cli flip FILE --mode left|right|invert -o OUT: Flip All, with the glyph widths read
// from the pictures in the program folder, each picture once.
#include <string_view>

#include "cli/CliSupport.h"
#include "glyphs/FlipWord.h"
#include "glyphs/GifSize.h"

namespace glyphora::cli {

namespace {

std::optional<FlipMode> ModeNamed(std::string_view name) {
    if (name == "left")
        return FlipMode::Left;
    if (name == "right")
        return FlipMode::Right;
    if (name == "invert")
        return FlipMode::Invert;
    return std::nullopt;
}

} // namespace

int RunFlip(const Args& args) {
    const auto options = ParseOptions("flip", args, {"--mode", "-o"}, 1);
    if (!options)
        return kExitUsage;
    const auto modeName = options->values.find("--mode");
    if (modeName == options->values.end())
        return UsageError("flip", "the direction (--mode) is missing");
    const auto mode = ModeNamed(modeName->second);
    if (!mode)
        return UsageError("flip",
                          "unknown mode '" + modeName->second + "' (left, right or invert)");
    const auto out = options->values.find("-o");
    if (out == options->values.end())
        return UsageError("flip", "the output file (-o OUT) is missing");

    RecordTable table;
    if (!LoadRecordTable(table, options->positional[0]))
        return kExitBadInput;
    GifSizeCache pictures(ProgramFolder());
    const FolderPictureSizeOf sizes = [&pictures](bool basic, bool left, const std::string& code) {
        return pictures.Size(basic, left, code);
    };
    // Flip All, word by word, on the rows as read.
    std::string notation;
    for (RecordView& row : table.rows) {
        notation.assign(row[EnrichedNotation]);
        auto flipped = FlipFields(row[Direction], row[Library], notation, *mode, sizes);
        if (!flipped)
            continue;
        row[Direction] = flipped->direction;
        if (flipped->enrichedNotation)
            row[EnrichedNotation] = table.Keep(std::move(*flipped->enrichedNotation));
    }
    return SaveRecordTable(table, out->second) ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
