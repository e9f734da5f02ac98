// glyphora-cli export FILE --format tsv|tsv-plain|anki|mdc -o OUT: the dictionary for other
// programs, as File > Export writes it.
#include <filesystem>

#include "cli/CliSupport.h"
#include "core/AtomicFile.h"
#include "core/ExportTarget.h"
#include "export/DictionaryExport.h"
#include "glyphs/GifSize.h"

namespace glyphora::cli {

namespace {

constexpr std::string_view kCommand = "export";

} // namespace

int RunExport(const Args& args) {
    const auto options =
        ParseOptions(kCommand, args, {"--format", "-o", "--yod", "--name"}, 1, {"--no-joiners"});
    if (!options)
        return kExitUsage;
    const auto value = [&](std::string_view name) -> const std::string* {
        const auto found = options->values.find(name);
        return found == options->values.end() ? nullptr : &found->second;
    };
    const std::string* formatName = value("--format");
    if (!formatName)
        return UsageError(kCommand, "the format (--format tsv, tsv-plain, anki or mdc) is missing");
    const std::string* out = value("-o");
    if (!out)
        return UsageError(kCommand, "the output file (-o OUT) is missing");
    ExportOptions chosen;
    const auto format = ExportFormatNamed(*formatName);
    if (!format)
        return UsageError(kCommand,
                          "unknown format '" + *formatName + "' (tsv, tsv-plain, anki or mdc)");
    chosen.format = *format;
    if (value("--no-joiners"))
        chosen.joining = GroupJoining::Blanks;
    if (const std::string* yod = value("--yod")) {
        const auto letter = YodNamed(*yod);
        if (!letter)
            return UsageError(kCommand, "unknown yod '" + *yod + "' (hook, glottal or ring)");
        chosen.yod = *letter;
    }
    const std::string& path = options->positional[0];
    if (const std::string* name = value("--name")) {
        const auto text = TextArgument(*name);
        if (!text)
            return UsageError(kCommand, "--name holds a character no dictionary text can hold");
        chosen.name = *text;
    } else {
        chosen.name = std::filesystem::path(path).stem().string();
    }

    if (const auto problem = ExportTargetProblem(*out, path)) {
        std::fprintf(stderr, "glyphora-cli: %s\n", problem->c_str());
        return kExitBadInput;
    }

    const std::string folder = ProgramFolder();
    UnicodeTables tables;
    std::string error;
    if (!LoadUnicodeTables(tables, folder, error)) {
        std::fprintf(stderr, "glyphora-cli: %s\n", error.c_str());
        return kExitBadInput;
    }
    GifSizeCache pictures(folder);
    DictionaryExport exported(chosen, tables,
                              [&pictures](bool basic, bool left, const std::string& code) {
                                  return pictures.Size(basic, left, code);
                              });
    // The text goes out as it is made: however large the dictionary, a megabyte at a time.
    AtomicFile file;
    if (const WriteResult opened = file.Open(*out); opened.status != WriteResult::Status::Ok) {
        ReportWriteFailure(*out, opened);
        return kExitBadInput;
    }
    constexpr std::size_t kChunk = std::size_t(1) << 20;
    const auto drain = [&] {
        file.Write(exported.Text());
        exported.ClearText();
    };
    int row = 0;
    const auto scanned = ScanDictionary(path, [&](const RecordView& record) {
        exported.Add(row++, record);
        if (exported.Text().size() >= kChunk)
            drain();
    });
    if (!scanned)
        return kExitBadInput; // the unfinished file is discarded: nothing changed at OUT
    drain();
    for (const std::string& problem : exported.Problems())
        std::fprintf(stderr, "glyphora-cli: %s: %s; its hieroglyphs are left empty\n", path.c_str(),
                     problem.c_str());
    if (const WriteResult written = file.Commit(); written.status != WriteResult::Status::Ok) {
        ReportWriteFailure(*out, written);
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace glyphora::cli
