// glyphora-cli flip FILE --mode left|right|invert -o OUT: Flip All, with the glyph widths read
// from the pictures in the program folder, each picture once.
#include <string_view>
#include <utility>
#include <vector>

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
    // Flip All, word by word, on the rows as read. The new notations are gathered in one block,
    // which the rows point into once it has stopped growing.
    std::string block;
    // The numbers gain a leading blank each.
    block.reserve(table.FieldBytes(EnrichedNotation) * 5 / 4);
    std::vector<std::pair<std::size_t, std::size_t>> written; // row, start in block
    written.reserve(table.rows.size());
    GlyphSlots slots;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        RecordView& row = table.rows[r];
        const auto turned = FlippedDirection(row[Direction], *mode);
        if (!turned)
            continue;
        const std::size_t start = block.size();
        if (AppendFlippedNotation(block, row[Direction], row[Library], row[EnrichedNotation], sizes,
                                  slots))
            written.emplace_back(r, start);
        row[Direction] = *turned;
    }
    const std::string_view kept = table.Keep(std::move(block));
    for (std::size_t k = 0; k < written.size(); ++k) {
        const std::size_t end = k + 1 < written.size() ? written[k + 1].second : kept.size();
        table.rows[written[k].first][EnrichedNotation] =
            kept.substr(written[k].second, end - written[k].second);
    }
    return SaveRecordTable(table, out->second) ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
