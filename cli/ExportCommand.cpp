// glyphora-cli export FILE --format tsv|mdc -o OUT: the dictionary for other programs, as
// File > Export writes it.
#include "cli/CliSupport.h"
#include "core/ExportTarget.h"
#include "export/DictionaryExport.h"
#include "glyphs/GifSize.h"

namespace glyphora::cli {

int RunExport(const Args& args) {
    const auto options = ParseOptions("export", args, {"--format", "-o"}, 1);
    if (!options)
        return kExitUsage;
    const auto formatName = options->values.find("--format");
    if (formatName == options->values.end())
        return UsageError("export", "the format (--format tsv or mdc) is missing");
    const auto out = options->values.find("-o");
    if (out == options->values.end())
        return UsageError("export", "the output file (-o OUT) is missing");
    const auto format = ExportFormatNamed(formatName->second);
    if (!format)
        return UsageError("export", "unknown format '" + formatName->second + "' (tsv or mdc)");

    if (const auto problem = ExportTargetProblem(out->second, options->positional[0])) {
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
    DictionaryExport exported(*format, tables,
                              [&pictures](bool basic, bool left, const std::string& code) {
                                  return pictures.Size(basic, left, code);
                              });
    int row = 0;
    const auto file = ScanDictionary(
        options->positional[0], [&](const RecordView& record) { exported.Add(row++, record); });
    if (!file)
        return kExitBadInput;
    for (const std::string& problem : exported.Problems())
        std::fprintf(stderr, "glyphora-cli: %s: %s; its hieroglyphs are left empty\n",
                     options->positional[0].c_str(), problem.c_str());
    return WriteOutputFile(out->second, exported.Text()) ? kExitOk : kExitBadInput;
}

} // namespace glyphora::cli
